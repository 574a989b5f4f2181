#include "ui/input/picking.h"

#include "game/action/action.h"
#include "game/base/prototypes.h"
#include "game/character/pather.h"
#include "host/light/light.h"
#include "host/view/camera.h"
#include "host/view/picture.h"
#include "host/view/sprites.h"
#include "ui/input/input.h"
#include "ui/input/targeting.h"
#include "ui/panes/pane_rig.h"
#include "ui/widgets/menu.h"

namespace tarnwick {
namespace {

/// The game's own pictures, whose shapes are what the player taps.
Platform with_art() {
  Platform platform;
  platform.resource_folder = TARNWICK_TEST_ART;
  return platform;
}

struct Picking : testing::Test, PaneRig {
  Picking() : PaneRig{with_art()} {
    ui.input->mode = InputMode::Tap;
    host.camera.center_on({4, 4});
    host.run_until_idle();
  }

  EntityRef put(Registry& registry, std::string_view ident, Point cell) {
    EntityRef made = registry.make(ident);
    place(game, made, cell);
    return made;
  }

  /// Just below the top of what the entity's picture shows, over its middle: its head, or the lid of a crate.
  Point top_of(const Entity& entity) {
    const Picture& picture = host.sprites.picture(host.sprites.frame(entity.shown_sprite(), 0),
                                                  host.camera.pixels_per_unit(), Anchor::Ground);
    const Rect bounds = picture.bounds();
    for (int y = bounds.y; y < bounds.bottom(); ++y) {
      for (const int x : {0, -1, 1, -2, 2, -3, 3}) {
        const Point below{x, y + 4};
        if (bounds.contains(below) && picture.pixels()[below - bounds.origin()].a == 255) {
          return host.camera.screen_point(entity.cell()) + below;
        }
      }
    }
    ADD_FAILURE() << entity.name << " shows nothing";
    return {};
  }

  void tap_at(Point point) { tap_on(host.viewport().to_display(point)); }
};

TEST_F(Picking, TheLidOfACrateBeforeAWallMeansTheCrateAndOnlyAWallBeforeTheHeroIsLookedThrough) {
  for (int x = 2; x <= 7; ++x) put(game.objects, "wall1brickNS", {x, 2});
  const EntityRef crate = put(game.objects, "crate01", {5, 3});
  place(game, ada, {4, 6});
  place(game, bram, {7, 7});
  host.run_until_idle();
  const Point lid = top_of(*crate);
  ASSERT_NE(host.camera.cell_at(lid), crate->cell()) << "the lid lies over the ground behind the crate";

  tap_at(lid);
  EXPECT_EQ(ada->cell(), (Point{5, 4})) << "to the crate's side";

  tap_at(top_of(*entity_at(game, {4, 2}, Layer::Wall)));
  EXPECT_EQ(ada->cell(), (Point{5, 4})) << "round the wall to the cell behind it";

  tap_at(host.camera.screen_point({2, 4}));
  EXPECT_EQ(ada->cell(), (Point{2, 4})) << "open ground beside the crate";

  // A wall before her is looked through to the room that she is in.
  for (int x = 2; x <= 7; ++x) put(game.objects, "wall1brickNS", {x, 7});
  const Point over_the_wall = top_of(*entity_at(game, {4, 7}, Layer::Wall));
  const Point behind = host.camera.cell_at(over_the_wall);
  ASSERT_LT(behind.y, 7);
  tap_at(over_the_wall);
  EXPECT_EQ(ada->cell(), behind);
}

/// Which side of the hero a wall stands on goes by the way the wall runs, not by how near the camera each piece is: at
/// the far end of a long room the back wall lies nearer the camera than the hero does, and the front wall farther.
TEST_F(Picking, TheFarEndsOfARoomsWallsAreTappedAsTheNearOnes) {
  for (int x = 1; x <= 7; ++x) {
    put(game.objects, "wall1brickNS", {x, 1});
    put(game.objects, "wall1brickNS", {x, 7});
  }
  struct Case {
    Point hero;
    Point wall;
    bool taken;
  };
  for (const auto& [hero, wall, taken] : {Case{{2, 4}, {7, 1}, true}, Case{{2, 4}, {2, 1}, true},
                                          Case{{6, 5}, {2, 7}, false}, Case{{6, 5}, {6, 7}, false}}) {
    place(game, ada, hero);
    host.camera.center_on(hero);
    host.run_until_idle();
    const Point top = top_of(*entity_at(game, wall, Layer::Wall));
    const Point behind = host.camera.cell_at(top);
    ASSERT_LT(behind.y, wall.y);
    EXPECT_EQ(tapped_cell(game, top), taken ? wall : behind)
        << "the wall at " << wall.x << "," << wall.y << " seen from " << hero.x << "," << hero.y;
  }
}

/// A picture on a wall faces the floor on one side of it, and is drawn only once that floor has been seen. From far
/// along the wall's run the wall is in sight but that floor is not yet, so a tap there picks nothing.
TEST_F(Picking, APictureIsPickedOnlyWhileItIsDrawnAndFromTheSideThatItFaces) {
  for (const Point cell : Rect{20, 20, 25, 20}) game.map.set_tile(cell, game.tiles.at("grass01"));
  const Point wall{30, 30};
  put(game.objects, "wall1brickNS", wall);
  const EntityRef picture = put(game.objects, "pic01W", wall);
  host.camera.center_on(wall);
  struct Case {
    Point hero;
    bool picked;
    std::string_view where;
  };
  for (const auto& [hero, picked, where] :
       {Case{{40, 30}, false, "too far off to see the floor before it"}, Case{{32, 33}, true, "before it"},
        Case{{40, 30}, true, "far off, with the floor before it remembered"}, Case{{31, 27}, false, "behind it"}}) {
    place(game, ada, hero);
    host.light.set_view_point(hero);
    host.light.update();
    ASSERT_TRUE(host.light.player_can_see(wall)) << where;
    EXPECT_EQ(select_entity(game, tapped_cell(game, top_of(*picture))).get(), picked ? picture.get() : nullptr)
        << where;
  }
}

TEST_F(Picking, TheUpperRungsOfALadderBeforeRuinsMeanTheLadder) {
  put(game.terrain, "ruins01", {5, 3});
  const EntityRef ladder = put(game.objects, "ladder", {6, 4});
  const Point rung = top_of(*ladder);
  EXPECT_EQ(tapped_cell(game, rung), ladder->cell());
  EXPECT_EQ(select_entity(game, tapped_cell(game, rung)), ladder);
}

/// Bram the dwarf stands before Ada the lizardman, a little to her left, so that his head lies over the empty ground
/// behind them both.
struct HeroBeforeAHero : Picking {
  HeroBeforeAHero() {
    ada->sprites = {host.sprites.image("creatures/lizardman")};
    bram->sprites = {host.sprites.image("creatures/dwarf01")};
    place(game, ada, {5, 4});
    place(game, bram, {5, 5});
    host.run_until_idle();
    head = top_of(*bram);
  }
  Point head;
};

TEST_F(HeroBeforeAHero, HisHeadMeansHimForASpellAndInHelpMode) {
  ASSERT_FALSE(entity_at(game, host.camera.cell_at(head), Layer::Creature));
  EXPECT_EQ(tapped_cell(game, head), bram->cell());

  std::optional<TargetChoice> answer;
  queue_first(game, make_task(game, {.name = "quicken", .ident = "aim"}, [&] {
                answer = ui.targeting->get_target({.message = "target a creature"});
                return done;
              }));
  host.run_until_idle();
  tap_at(head);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->cell, bram->cell());

  ui.help_enabled = true;
  tap_at(head);
  EXPECT_TRUE(ui.menu->visible());
  EXPECT_EQ(ui.menu->entity(), bram);
}

TEST_F(HeroBeforeAHero, TapsOnTheHeroInControlInAFightPlotNoPath) {
  ui.input->mode = InputMode::ConfirmCombat;
  game.env.combat = true;
  game.env.set_actor(*bram);
  host.run_until_idle();
  head = top_of(*bram);
  ASSERT_FALSE(entity_at(game, host.camera.cell_at(head), Layer::Creature));
  for (int tap = 0; tap < 2; ++tap) {
    press(host.viewport().to_display(head));
    EXPECT_FALSE(game.pather.is_path_prepared());
    release(host.viewport().to_display(head));
    host.run_until_idle();
  }
  EXPECT_EQ(bram->cell(), (Point{5, 5}));
}

}  // namespace
}  // namespace tarnwick
