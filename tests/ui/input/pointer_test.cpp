#include "game/character/pather.h"
#include "host/view/camera.h"
#include "ui/input/input.h"
#include "ui/panes/pane_rig.h"

namespace tarnwick {
namespace {

struct Pointer : testing::Test, PaneRig {
  void tap_cell(Point cell) { tap_on(host.viewport().to_display(host.camera.screen_point(cell))); }
};

TEST_F(Pointer, OnlyTheSecondTapOnAPathShownToTheSameHeroWalks) {
  ui.input->mode = InputMode::Confirm;
  tap_cell({7, 3});
  EXPECT_EQ(ada->cell(), (Point{3, 3}));

  // The hero in control changed between the taps: the path shown now is another's.
  game.main_party.set_leader(*bram);
  game.env.set_actor(*bram);
  host.run_until_idle();
  tap_cell({7, 3});
  EXPECT_EQ(bram->cell(), (Point{4, 3}));

  tap_cell({7, 3});
  EXPECT_EQ(bram->cell(), (Point{7, 3}));
}

}  // namespace
}  // namespace tarnwick
