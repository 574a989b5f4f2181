/*
 * Traces straight lines over the map to tell how far a missile gets and how much opacity lies in
 * its way, and starts its flight on the screen. Entities on layers above Layer::Object count as
 * fully transparent here.
 */
#include "game/character/missile.h"

#include <cmath>
#include <numbers>

#include "game/base/game.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/view/camera.h"
#include "host/view/sprites.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int stops_missiles = 95;

std::vector<Point> line_from(Point from, Point to) {
  std::vector<Point> cells = BresenhamLine(from, to);
  // BresenhamLine may run from either end. line_of_fire cuts away everything from the first block
  // onwards, so the list has to begin at from.
  if (cells.front() != from) std::reverse(cells.begin(), cells.end());
  return cells;
}

int opacity_of(const MapEntity& entity) { return entity.layer() <= Layer::Object ? entity.opacity.value_or(0) : 0; }

bool blocks(const Map& map, Point cell) {
  for (const MapEntity& entity : map.entities(cell)) {
    if (opacity_of(entity) > stops_missiles) return true;
  }
  return !map.has_ground(cell);
}

}  // namespace

Heading direction(Point from, Point to) {
  require(from != to, "a direction needs two different points");
  // Screen y grows downwards, hence from.y - to.y. Straight right gives 2, Heading::SE; straight
  // left gives -2, which floor_mod turns into 6, Heading::NW.
  const double eighths = std::atan2(to.x - from.x, from.y - to.y) / (std::numbers::pi / 4);
  return static_cast<Heading>(floor_mod(round_int(eighths), 8));
}

std::vector<Point> line_of_fire(const Game& game, Point from, Point to) {
  std::vector<Point> cells = line_from(from, to);
  cells.erase(std::find_if(cells.begin(), cells.end(), [&](Point cell) { return blocks(game.map, cell); }),
              cells.end());
  return cells;
}

std::optional<int> path_penalty(const Game& game, Point from, Point to) {
  int penalty = 0;
  for (const Point cell : BresenhamLine(from, to)) {
    if (!game.map.has_ground(cell)) return std::nullopt;
    for (const MapEntity& entity : game.map.entities(cell)) penalty += opacity_of(entity);
  }
  return penalty;
}

void fire_raw(Game& game, MissileKind kind, Point from, Point to, Playback playback, double speed) {
  require(from != to, "Can't fire a missile at yourself!");
  // Headings count from 0 and images from 1: SE is 2, so its image name ends in 03.
  const int image = static_cast<int>(direction(flat_point(from), flat_point(to))) + 1;
  const SpriteId sprite = game.host.sprites.image(fmt::format("missiles/{}{:02}", name_of(kind), image));
  game.host.animations.fly(sprite, from, to, speed, playback);
}

}  // namespace tarnwick
