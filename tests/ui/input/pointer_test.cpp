/*
 * Taps cells of the map and checks where the heroes end up and which words float up. A cell passes
 * through the camera to a screen point and through the viewport to a display point, which is what
 * the tap takes. Each test first sets up what the taps will meet: a path already shown, a target
 * being asked for, or a menu.
 */
#include "game/action/action.h"
#include "game/base/cells.h"
#include "game/base/prototypes.h"
#include "game/character/pather.h"
#include "host/light/light.h"
#include "host/view/camera.h"
#include "host/view/floating_text.h"
#include "ui/input/input.h"
#include "ui/input/targeting.h"
#include "ui/panes/pane_rig.h"
#include "ui/widgets/menu.h"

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
  // Bram's first tap only shows him a path, although Ada's tap chose the same cell, so he stays on
  // {4, 3}.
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
  // Lets the task reach its question, so that the taps below answer it instead of ordering a walk.
  host.run_until_idle();
  const auto said = [&] {
    int times = 0;
    // The comparison adds 1 or 0, so lines with other words don't count.
    for (const FloatingText::Line& line : host.floating_text.lines()) times += line.text == "too dark to aim there";
    return times;
  };
  tap_cell({7, 3});
  tap_cell({6, 3});
  EXPECT_EQ(said(), 1);
}

// Beside a well hemmed in by trees, the menu holds the well's name, which would have the hero step onto it.
TEST_F(Taps, TheNameOfAWellBesideTheHeroSaysHeCannotStepThere) {
  place(game, game.objects.make("well"), {5, 5});
  // Seven of the well's eight neighbours; the eighth, {4, 4}, is left for Ada.
  for (const Point cell : std::vector<Point>{{4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}) {
    place(game, game.terrain.make("treesmixed01"), cell);
  }
  place(game, ada, {4, 4});
  host.run_until_idle();
  // ElementsAre below wants exactly one line, so earlier ones have to go.
  host.floating_text.clear();
  tap_cell({5, 5});
  ASSERT_TRUE(ui.menu->visible());
  choose("well");
  std::vector<std::string> floated;
  for (const FloatingText::Line& line : host.floating_text.lines()) floated.push_back(line.text);
  EXPECT_THAT(floated, testing::ElementsAre("can't step there"));
  EXPECT_FALSE(ui.menu->visible());
  EXPECT_EQ(ada->cell(), (Point{4, 4}));
}

}  // namespace
}  // namespace tarnwick
