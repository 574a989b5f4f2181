#include "host/growers/forest/woodland.h"
#include "host/growers/shaping/shapes.h"
#include "util/random.h"

namespace tarnwick {
namespace {

/// The underground is seven square slots along two sides of the forest. Caves and dungeons take turns in them.
constexpr int slot_side = 64;
constexpr Point cave_slots[] = {{3, 0}, {0, 3}, {3, 3}};
constexpr Point dungeon_slots[] = {{3, 1}, {3, 2}, {1, 3}, {2, 3}};
constexpr std::size_t dungeon_vault_count = 7;

/// A rect of random size in the middle of one quarter of a slot.
Rect rect_in(Random& random, Point slot, Point quarter, int least_side, int most_side) {
  constexpr int room = slot_side / 2;
  const Point corner = slot * slot_side + quarter * room;
  const int w = random.between(least_side, most_side);
  const int h = random.between(least_side, most_side);
  return {corner.x + (room - w) / 2, corner.y + (room - h) / 2, w, h};
}

}  // namespace

void lay_out_underground(Woodland& wood) {
  Random& random = wood.ground.random;
  GrownForest& grown = wood.grown;
  for (const Point slot : cave_slots) {
    grown.dungeons.push_back(RectInset(Rect{0, 0, slot_side, slot_side}.moved(slot * slot_side), 1, 1));
  }
  for (const Point slot : dungeon_slots) {
    for (const Point quarter : {Point{0, 0}, Point{1, 1}})
      grown.dungeons.push_back(rect_in(random, slot, quarter, 20, 28));
    for (const Point quarter : {Point{1, 0}, Point{0, 1}}) {
      grown.dungeon_vaults.push_back(rect_in(random, slot, quarter, 12, 20));
    }
  }
  grown.dungeon_vaults.resize(dungeon_vault_count);
}

}  // namespace tarnwick
