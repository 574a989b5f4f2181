/*
 * Checks light and sight on maps of a single row, where the level of each cell can be written as
 * one digit. Sources, ambient light and walls feed the levels, and update works them out anew.
 * What the player sees then depends on those levels, the view point and the walls between. Cells
 * once seen stay explored on the minimap.
 */
#include <gmock/gmock.h>

#include "host/drawn_map.h"

namespace tarnwick {
namespace {

struct Corridor : DrawnMap {
  explicit Corridor(std::string row) : DrawnMap{{std::move(row)}} { light.set_ambient(0); }

  // The caller has to keep the returned pointer, because the light goes out at the next update
  // once it is released.
  std::shared_ptr<LightSource> torch(int x, double intensity) {
    auto source = light.add_source({x, 0}, intensity);
    source->lit = true;
    return source;
  }
  // Reads the levels as they stand, without an update, which lets a test show what is still stale.
  // Levels above 9 would not print as digits.
  std::string levels() const {
    return drawn([this](Point cell) { return '0' + light.level(cell); }).front();
  }
  std::string updated_levels() {
    light.update();
    return levels();
  }
  /// 's' for seen now, 'e' for only explored.
  std::string view() const {
    return drawn([this](Point cell) { return light.player_can_see(cell) ? 's'
                                             : minimap.explored(cell)   ? 'e'
                                                                        : '?'; })
        .front();
  }
};

TEST(Light, WallsAreLitAndStopItUntilTheyGo) {
  Corridor world{"......#..."};
  const auto torch = world.torch(4, 3);
  // A cell gets the intensity plus one, less its distance: 3 gives 4 at the torch and 2 at the
  // wall two cells away. The wall takes light but passes none on, so the cell behind it gets its 1
  // once the wall is gone and an update has run.
  EXPECT_EQ(world.updated_levels(), "0123432000");
  world.map.remove(*world.map.entity_at({6, 0}, Layer::Wall));
  EXPECT_EQ(world.levels(), "0123432000");
  EXPECT_EQ(world.updated_levels(), "0123432100");
}

TEST(Light, ASourceThatGoesLeavesItsNeighboursLight) {
  Corridor world{"........"};
  auto dropped = world.torch(1, 3);
  const auto kept = world.torch(5, 3);
  // The stronger light counts where two meet, not their sum: cell 3 gets 2 from each torch and
  // shows 2.
  EXPECT_EQ(world.updated_levels(), "34323432");
  dropped.reset();
  EXPECT_EQ(world.updated_levels(), "00123432");
  // A reset alone leaves the levels in place. Removing all sources darkens the map even though the
  // test still holds one of them.
  world.light.reset();
  EXPECT_EQ(world.levels(), "00123432");
  world.light.remove_all_sources();
  EXPECT_EQ(world.updated_levels(), "00000000");
}

TEST(Light, FollowsItsCarrierWhileThatIsOnTheMap) {
  Corridor world{"......"};
  const auto carrier = put(world.map, {0, 0}, Layer::Creature);
  const auto torch = world.torch(0, 1);
  torch->follow(*carrier);
  carrier->set_cell({4, 0});
  EXPECT_EQ(world.updated_levels(), "000121");
  // The torch and its carrier both still exist here. Being off the map is enough to put the light
  // out.
  world.map.remove(*carrier);
  EXPECT_EQ(world.updated_levels(), "000000");
}

TEST(Light, AmbientReachesOnlyTheOpenAirAndASetLevelLastsUntilTheNextUpdate) {
  Corridor world{"...."};
  world.map.set_environment({3, 0}, Environment::Indoors);
  world.light.set_ambient(4);
  world.light.set_level({0, 0}, 7);
  // The ambient light shows without an update, and the level set by hand stands above it until the
  // next one.
  EXPECT_EQ(world.levels(), "7440");
  EXPECT_EQ(world.updated_levels(), "4440");
}

TEST(Light, ThePlayerSeesLitCellsInSightEvenByAVirtualLight) {
  Corridor world{"....#..."};
  const auto sneaking = world.torch(0, 1);
  sneaking->is_virtual = true;
  const auto behind_the_wall = world.torch(6, 1);
  world.light.set_view_point({0, 0});
  // The virtual torch adds nothing to the levels, yet it lets the player see cells 0 and 1. The
  // real torch lights cells 5 to 7, which stay unseen behind the wall.
  EXPECT_EQ(world.updated_levels(), "00000121");
  EXPECT_EQ(world.view(), "ss??????");
  EXPECT_FALSE(world.light.player_can_see({1, 0}, 2));

  // Moving the view point changes the view without an update. Cells 0 and 1 fall back to explored,
  // and with the light switched off every cell counts as seen.
  world.light.set_view_point({7, 0});
  EXPECT_EQ(world.view(), "ee???sss");
  world.light.set_enabled(false);
  EXPECT_EQ(world.view(), "ssssssss");
}

TEST(Light, AViewThatStaysSeesChangesAnywhereInItsReachAndAResetAsksAfresh) {
  Corridor world{std::string(40, '.')};
  world.light.set_ambient(5);
  // The light hears of a wall's opacity only when the wall is touched, or when it is reset.
  world.light.set_opacity_test([&](Point cell) {
    const MapEntity* wall = world.map.entity_at(cell, Layer::Wall);
    return wall && wall->opacity.value_or(0) >= 50 ? Passage::Blocked : Passage::Clear;
  });
  world.light.set_view_point({22, 0});
  world.light.update();
  // The view reaches ten cells to each side of 22, that is from 12 to 32, which makes 21 cells.
  const std::string open = std::string(12, '?') + std::string(21, 's') + std::string(7, '?');
  ASSERT_EQ(world.view(), open);

  // Far from the viewer, where the map keeps its changes apart from those near it.
  const auto wall = put(world.map, {13, 0}, Layer::Wall);
  wall->opacity = 100;
  wall->touch();
  world.light.update();
  // The wall at 13 is seen itself but hides cell 12, which was seen earlier and so stays explored.
  EXPECT_EQ(world.view(), "????????????e" + std::string(20, 's') + std::string(7, '?'));

  wall->opacity = 0;
  world.light.reset();
  EXPECT_EQ(world.view(), open);
}

}  // namespace
}  // namespace tarnwick
