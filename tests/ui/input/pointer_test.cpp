#include "game/action/action.h"
#include "game/character/pather.h"
#include "host/light/light.h"
#include "host/view/camera.h"
#include "host/view/floating_text.h"
#include "ui/input/input.h"
#include "ui/input/targeting.h"
#include "ui/panes/pane_rig.h"

namespace tarnwick {
namespace {

struct Taps : testing::Test, PaneRig {
  void tap_cell(Point cell) { tap_on(host.viewport().to_display(host.camera.screen_point(cell))); }
};

TEST_F(Taps, OnlyTheSecondTapOnAPathShownToTheSameHeroWalks) {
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

TEST_F(Taps, AimingAtACellTooDarkToSeeSaysWhyOnce) {
  host.light.set_enabled(true);
  host.light.set_ambient(0);
  host.light.set_view_point(ada->cell());
  host.light.update();
  queue_first(game, make_task(game, {.ident = "aim", .lock_input = true}, [this] {
                ui.targeting->get_target({.message = "select a target"});
                return done;
              }));
  host.run_until_idle();
  const auto said = [&] {
    int times = 0;
    for (const FloatingText::Line& line : host.floating_text.lines()) times += line.text == "too dark to aim there";
    return times;
  };
  tap_cell({7, 3});
  tap_cell({6, 3});
  EXPECT_EQ(said(), 1);
}

}  // namespace
}  // namespace tarnwick
