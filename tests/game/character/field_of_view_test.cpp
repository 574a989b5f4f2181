#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/base/cells.h"
#include "game/base/loaders.h"
#include "game/base/tiles.h"
#include "game/character/map_checks.h"
#include "game/support/scene.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/search/sight.h"
#include "util/lists.h"
#include "util/numbers.h"
#include "util/random.h"

namespace tarnwick {
namespace {

/// The shadow caster written as plainly as it can be, asking the rules about every cell each time it looks at it.
/// Sight must answer what this answers, cell for cell and in the same order, however it gets there.
std::vector<Point> plain_view(const Game& game, Point origin, double radius) {
  const Map& map = game.map;
  if (!map.contains(origin)) return {};
  const int reach = floor_int(std::clamp<double>(radius, 0, std::max(map.size().w, map.size().h)));
  enum class Kind { Clear, Blocked, Void };
  const auto kind_of = [&](Point offset) {
    const Point cell = origin + offset;
    if (offset.x * offset.x + offset.y * offset.y > radius * radius || !map.has_ground(cell)) return Kind::Void;
    return CheckOpacity(game, cell).blocks() ? Kind::Blocked : Kind::Clear;
  };
  // Slopes are columns over depth; a cell's sides fall on odd halves, so both are doubled.
  struct Slope {
    int columns;
    int depth;
  };
  std::set<Point> seen;
  std::function<void(Point, int, Slope, Slope)> sweep = [&](Point outward, int depth, Slope from, Slope to) {
    if (depth > reach) return;
    const Point across{outward.y, outward.x};
    const int first = floor_div(2 * depth * from.columns + from.depth, 2 * from.depth);
    const int last = -floor_div(to.depth - 2 * depth * to.columns, 2 * to.depth);
    bool in_opening = false;
    for (int column = first; column <= last; ++column) {
      const Point offset = outward * depth + across * column;
      const Kind kind = kind_of(offset);
      if (kind == Kind::Clear) {
        if (!in_opening && column > first) from = {2 * column - 1, 2 * depth};
        if (column * from.depth >= depth * from.columns && column * to.depth <= depth * to.columns) {
          seen.insert(origin + offset);
        }
      } else {
        if (in_opening) sweep(outward, depth + 1, from, {2 * column - 1, 2 * depth});
        if (kind == Kind::Blocked) seen.insert(origin + offset);
      }
      in_opening = kind == Kind::Clear;
    }
    if (in_opening) sweep(outward, depth + 1, from, to);
  };
  for (const Point outward : side_steps) sweep(outward, 1, {-1, 1}, {1, 1});

  std::vector<Point> rings;
  if (map.has_ground(origin)) rings.push_back(origin);
  for (int ring = 1; ring <= reach; ++ring) {
    for (const Point outward : side_steps) {
      for (int column = 1 - ring; column <= ring; ++column) {
        const Point cell = origin + outward * ring + Point{-outward.y, outward.x} * column;
        if (seen.contains(cell)) rings.push_back(cell);
      }
    }
  }
  return rings;
}

/// Two corners of the world, so that views run off its edges, strewn with all that stops sight or lets it through.
class Strewn {
 public:
  static constexpr int side = 34;

  Strewn() {
    scene.host.light.set_ambient(0);
    for (const Rect corner : corners()) {
      for (const Point cell : corner) lay(cell);
    }
  }

  static std::vector<Rect> corners() {
    const Size world = Map::world_size;
    return {{0, 0, side, side}, {world.w - side, world.h - side, side, side}};
  }

  Point any_cell() {
    const Rect corner = corners()[random.roll(2) - 1];
    return {corner.x + random.roll(side) - 1, corner.y + random.roll(side) - 1};
  }

  /// Makes the cell over anew, as the brush does: ground or a cave's void, and perhaps something on it.
  void lay(Point cell) {
    for (const auto& entity : game().map.snapshot(cell)) game().map.remove(*entity);
    const int roll = random.roll(100);
    if (roll <= 12) {
      game().map.set_tile(cell, std::nullopt);
      return;
    }
    game().map.set_tile(cell, game().tiles.at("grass01"));
    if (roll <= 45) return;
    static const std::vector<std::string> shapes{"EW", "NS", "N",   "E",   "S",   "W",   "ES",  "NE",
                                                 "SW", "NW", "ESW", "NES", "NEW", "NSW", "NESW"};
    static const std::vector<std::string> things{
        "treepine",   "treespine",        "treeacacia",       "treestump01", "treesmixed01", "cactus",
        "doorironEW", "door2brickwoodNS", "doorway1brickEW",  "window01W",   "window03S",    "crypt01",
        "well",       "ladder",           "stairsirondownEW", "rocks01",     "menhir01",     "treemaple"};
    if (roll <= 70) {
      const EntityRef wall =
          scene.put(fmt::format("wall{}brick{}", random.roll(5), shapes[random.roll(length(shapes)) - 1]), cell);
      if (random.roll(4) == 1 && wall->behaviour().open) {
        wall->state = State::Open;
        wall->behaviour().sync(game(), *wall);
      }
      return;
    }
    const EntityRef thing = scene.put(things[random.roll(length(things)) - 1], cell);
    if (thing->tag() == Tag::Door && random.roll(2) == 1) {
      thing->state = State::Open;
      thing->behaviour().sync(game(), *thing);
    }
    // A doorway or window with a wall piece of its own.
    if (thing->layer() == Layer::Portal && random.roll(3) == 1) scene.put("wall1brickNESW", cell);
  }

  /// One of the changes that play makes: a door swings, a wall slides, a tree moves, ground falls away.
  void change_something() {
    const Point cell = any_cell();
    switch (random.roll(4)) {
      case 1:
        for (MapEntity& each : game().map.entities(cell)) {
          auto& entity = static_cast<Entity&>(each);
          if (!entity.behaviour().open || !entity.behaviour().sync) continue;
          entity.state = entity.state == State::Open ? State::Closed : State::Open;
          entity.behaviour().sync(game(), entity);
          break;
        }
        break;
      case 2:
        if (MapEntity* top = game().map.top_entity(cell)) {
          const Point to = any_cell();
          if (game().map.has_ground(to)) top->set_cell(to);
        }
        break;
      case 3:
        game().map.set_tile(cell,
                            game().map.has_ground(cell) ? std::nullopt : std::optional{game().tiles.at("grass01")});
        break;
      default: lay(cell);
    }
  }

  Game& game() { return scene.game; }

  Scene scene{""};
  Random random{28};
};

TEST(FieldOfView, SightAndLightSeeWhatThePlainCasterSeesWhileTheMapChanges) {
  Strewn strewn;
  Game& game = strewn.game();
  int cells_seen = 0;
  for (int round = 0; round < 60; ++round) {
    for (int look = 0; look < 12; ++look) {
      const Point origin = strewn.any_cell();
      const double radius = std::vector<double>{0, 1, 1.5, 2.3, 4, 6.5, 10, 13}[strewn.random.roll(8) - 1];
      const std::vector<Point> plain = plain_view(game, origin, radius);
      ASSERT_EQ(cells_of(game.host.sight.visible(origin, radius)), plain)
          << "round " << round << " from " << origin.x << "," << origin.y << " within " << radius;
      cells_seen += length(plain);
    }
    // A lamp lights exactly the cells in its sight, and the player's view is the same, also when the map changes
    // around them and they stay.
    const Point lamp_cell = strewn.any_cell();
    const double intensity = 1 + strewn.random.roll(9);
    const auto lamp = game.host.light.add_source(lamp_cell, intensity);
    lamp->lit = true;
    game.host.light.set_view_point(lamp_cell);
    for (int stay = 0; stay < 2; ++stay) {
      game.host.light.update();
      const std::vector<Point> plain = plain_view(game, lamp_cell, intensity);
      const std::set<Point> lit_plain{plain.begin(), plain.end()};
      const std::vector<Point> view = plain_view(game, lamp_cell, Light::view_radius);
      const std::set<Point> in_view{view.begin(), view.end()};
      std::set<Point> lit;
      for (const Point cell : overlap(square_around(lamp_cell, 11), game.map.bounds())) {
        if (game.host.light.level(cell) > 0) lit.insert(cell);
        ASSERT_EQ(game.host.light.player_can_see(cell), lit_plain.contains(cell) && in_view.contains(cell))
            << "round " << round;
      }
      ASSERT_EQ(lit, lit_plain) << "round " << round;
      for (int change = strewn.random.roll(40); change > 0; --change) strewn.change_something();
    }
  }
  EXPECT_GT(cells_seen, 10000);
}

}  // namespace
}  // namespace tarnwick
