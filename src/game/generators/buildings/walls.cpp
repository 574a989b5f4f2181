/*
 * Turns the codes of a building's map into wall pieces and doors on the live map. In a ruin, walls
 * are first knocked out of the whole map; then each cell gets what its code asks for, and is worn
 * down if it is no door. Shapes, door axes and double door halves are read from the codes, not
 * from entities already laid, so the order of cells does not change them. Secret doors are placed
 * like others and also returned to the caller.
 */
#include "game/generators/buildings/walls.h"

#include <array>

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/orientation.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/generators/buildings/ruins.h"
#include "game/generators/built_cells.h"
#include "game/generators/rim.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using namespace cells;

constexpr Point along_x{1, 0};
constexpr Point along_y{0, 1};

/// What a d20 must beat.
constexpr int secret_door_roll = 18;
constexpr int base_spot_dc = 20;

/// By the neighbours that carry the wall on: 1 for x - 1, 2 for x + 1, 4 for y - 1 and 8 for y + 1.
constexpr std::array<std::string_view, 16> shapes{"",  "S",  "N",  "NS",  "W",  "NE",  "ES",  "NES",
                                                  "E", "NW", "SW", "NSW", "EW", "NEW", "ESW", "NESW"};

/// In shabby buildings, only these come down with the wall beside them.
constexpr std::array<std::string_view, 5> hangings{"fireplace", "portrait", "picture", "curtain", "drain"};

bool is_shabby(WallType type) { return type != WallType::LightBrick && type != WallType::DarkStone; }

// The wall piece itself becomes the door by moving to the portal layer, with a `spot_dc` from 21
// to 28. Its container is set up before the lever is inserted, as the lever is kept inside the
// wall.
EntityRef make_secret_door(Game& game, EntityRef wall) {
  wall->set_layer(Layer::Portal);
  wall->set_tag(Tag::SecretDoor);
  wall->name = "secret door";
  wall->spot_dc = base_spot_dc + game.random.roll(8);
  wall->container.ensure() = {.space = {1, 1}, .stay_open = true};

  const EntityRef lever = game.objects.make("switchS");
  lever->stuck = true;
  lever->fixture.ensure().secret_door = true;
  lever->set_layer(Layer::Item);
  lever->set_cell({1, 1});
  ContainerInsert(*wall, lever);
  return wall;
}

/// Takes cells of the building's map, which lie at `origin_` of the live one.
class Mason {
 public:
  // A ruin is of dark brick whatever the style asks for, and only a ruin has a `decay_`.
  Mason(Game& game, Grid<int> map, Point origin, const WallStyle& style)
      : game_{game},
        map_{std::move(map)},
        origin_{origin},
        wall_type_{style.ruins_rate ? WallType::DarkBrick : style.wall_type},
        secret_doors_allowed_{!style.no_secret_doors} {
    if (style.ruins_rate) decay_.emplace(game, *style.ruins_rate, style.biome);
  }

  std::vector<EntityRef> lay() {
    // All walls fall before the first piece is laid, because a piece takes its shape from
    // neighbours on every side, also those not yet visited.
    if (decay_) decay_->knock_out_walls(map_, origin_);
    for (const Point cell : map_.bounds()) {
      if (is_door(cell)) {
        lay_door(cell);
      } else {
        if (carries_wall(cell)) lay_piece(cell);
        if (decay_) decay_->rot(origin_ + cell, carries_wall(cell));
      }
      take_down_loose_hanging(cell);
    }
    return secret_doors_;
  }

 private:
  // Cells off the map count as DUNGEON, so neighbours can be asked for at the edge without a
  // bounds check.
  int code(Point cell) const { return map_.value_or(cell, DUNGEON); }
  bool is_door(Point cell) const { return code(cell) == DOOR; }
  bool carries_wall(Point cell) const { return code(cell) == DUNGEON_WALL || code(cell) == BLOCKED || is_door(cell); }

  std::string_view shape_at(Point cell) const {
    // Walls at x - 1 and x + 1 give 1 + 2 = 3, which is NS; walls at y - 1 and y + 1 give 4 + 8 =
    // 12, which is EW.
    return shapes[(carries_wall(cell - along_x) ? 1U : 0U) + (carries_wall(cell + along_x) ? 2U : 0U) +
                  (carries_wall(cell - along_y) ? 4U : 0U) + (carries_wall(cell + along_y) ? 8U : 0U)];
  }

  EntityRef make_piece(std::string_view shape) const {
    return game_.objects.make(fmt::format("wall{}brick{}", static_cast<int>(wall_type_), shape));
  }

  void lay_piece(Point cell) const {
    // A wall cell with no neighbour that carries the wall on has an empty shape and gets no piece.
    if (const std::string_view shape = shape_at(cell); !shape.empty()) place(game_, make_piece(shape), origin_ + cell);
  }

  void lay_door(Point cell) {
    if (const EntityRef object = entity_at(game_, origin_ + cell, Layer::WallObject)) {
      game_.map.remove(*object);
      game_.log.line("Warning! Found and removed a wall object blocking a door. {}", object->ident);
    }
    if (entity_at(game_, origin_ + cell, Layer::Portal)) return;

    // Only a straight shape names an axis. At a corner or junction, with a shape such as NES, the
    // door's cell is laid as wall.
    if (const auto axis = enum_named<Axis>(shape_at(cell))) {
      place(game_, make_door(cell, *axis), origin_ + cell);
    } else {
      lay_piece(cell);
    }
  }

  EntityRef make_door(Point cell, Axis axis) {
    const auto half = double_door_half(cell, axis);
    // Halves are ruled out first, so a double door is never secret and costs no roll.
    if (!half && is_to_be_secret(cell)) {
      return secret_doors_.emplace_back(make_secret_door(game_, make_piece(name_of(axis))));
    }
    const std::string single = fmt::format("door{}brickwood{}", static_cast<int>(wall_type_), name_of(axis));
    EntityRef door = game_.objects.make(half.value_or(single));
    if (decay_) decay_->maybe_break(*door);
    return door;
  }

  /// Double doors are named for the way through them, and single ones for their wall.
  std::optional<std::string> double_door_half(Point cell, Axis axis) const {
    // With axis NS and doors at x 4 and 5, the cell at 4 finds a door at x + 1 and is the Left
    // half, while the one at 5 finds a door at x - 1 and is the Right.
    const Point to_left_half = axis == Axis::EW ? along_y : Point{} - along_x;
    const std::string pair = axis == Axis::EW ? "doordoubleNS" : "doordoubleEW";
    if (is_door(cell + to_left_half)) return pair + "Right";
    if (is_door(cell - to_left_half)) return pair + "Left";
    return std::nullopt;
  }

  bool is_to_be_secret(Point cell) const {
    // Only 19 and 20 pass, which is one roll in ten.
    if (!secret_doors_allowed_ || game_.random.roll(20) <= secret_door_roll) return false;
    const bool is_external = is_on_rim(map_.bounds(), cell);
    if (is_external) game_.log.line("Skipping secret external door.");
    return !is_external;
  }

  void take_down_loose_hanging(Point cell) const {
    const EntityRef object = entity_at(game_, origin_ + cell, Layer::WallObject);
    const auto facing = object ? get_orientation(*object) : std::nullopt;
    if (!facing || (is_shabby(wall_type_) && !has_item(hangings, object->name))) return;
    const Point along = facing == Axis::EW ? along_x : along_y;
    if (!map_.contains(cell - along) || !map_.contains(cell + along)) return;
    // Only an opened passage counts here. A neighbour that fell to decay is DUNGEON, not OPEN, and
    // does not bring the object down.
    if (code(cell - along) == OPEN || code(cell + along) == OPEN) game_.map.remove(*object);
  }

  Game& game_;
  Grid<int> map_;
  Point origin_;
  WallType wall_type_;
  bool secret_doors_allowed_;
  std::optional<Decay> decay_;
  std::vector<EntityRef> secret_doors_;
};

}  // namespace

std::vector<EntityRef> place_wall_entities(Game& game, Grid<int> map, Point origin, const WallStyle& style) {
  return Mason{game, std::move(map), origin, style}.lay();
}

}  // namespace tarnwick
