/*
 * Paints the map as an image, one flat square to a cell. The first match decides a cell's colour:
 * a starting point, then the entity on top, then the ground, and black where there is neither.
 * Only bare ground is shaded by height, so an entity's colour means the same at any level.
 */
#include "overhead_view.h"

#include <algorithm>

#include "game/base/entity.h"
#include "game/base/game.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int cell_pixels = 5;

Color ground_color(GroundKind kind) {
  switch (kind) {
    case GroundKind::Grass: return rgb(0x5c8a48);
    case GroundKind::Dirt: return rgb(0x70804a);
    case GroundKind::Hard: return rgb(0x8a867e);
    case GroundKind::Soft: return rgb(0x946a60);
    case GroundKind::Water: return rgb(0x5088b8);
    case GroundKind::DeepWater: return rgb(0x28508c);
  }
  return palette::black;
}

// Level 0 scales by 0.85, level 6 by about 1, and from level 18 up the factor stays at 1.3. The
// brightest channel in ground_color(), 184, then becomes 239; one above 196 would no longer fit in
// 8 bits.
Color lit_by_height(Color color, double level) {
  const double light = std::clamp(0.85 + 0.025 * level, 0.6, 1.3);
  for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) *channel = static_cast<std::uint8_t>(*channel * light);
  return color;
}

// The order of the tests matters: a locked door shows as locked rather than as a door, and
// anything with contents is yellow even if it is an item itself.
Color entity_color(const Entity& entity) {
  if (entity.character) return rgb(0xff0000);
  if (entity.route) return palette::white;
  if (entity.state == State::Locked) return rgb(0xff30e0);
  if (entity.tag() == Tag::Door || entity.tag() == Tag::SecretDoor) return palette::orange;
  if (!entity.container.view().inventory.empty()) return palette::yellow;
  if (entity.item) return palette::purple;
  if (entity.tag() == Tag::Tree || entity.tag() == Tag::OtherTree) return rgb(0x1c3820);
  return entity.layer() == Layer::Wall ? rgb(0x38302c) : palette::brown;
}

Color cell_color(const Map& map, Point cell) {
  if (const EntityRef entity = as_entity(map.top_entity(cell))) return entity_color(*entity);
  const auto kind = map.ground_kind(cell);
  return kind ? lit_by_height(ground_color(*kind), map.level(cell)) : palette::black;
}

}  // namespace

Image overhead_view(const Game& game, const std::vector<Point>& starts) {
  const Map& map = game.map;
  Image image{{map.size().w * cell_pixels, map.size().h * cell_pixels}};
  for (const Point cell : map.bounds()) {
    const Color color = has_item(starts, cell) ? palette::link : cell_color(map, cell);
    for (const Point pixel : Rect{cell.x * cell_pixels, cell.y * cell_pixels, cell_pixels, cell_pixels})
      image[pixel] = color;
  }
  return image;
}

}  // namespace tarnwick
