#include "ui/input/picking.h"

#include <optional>

#include "game/base/cells.h"
#include "game/base/entity_info.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/perception.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

bool can_be_picked(const Game& game, const Entity& entity) {
  if (entity.layer() == Layer::Portal && entity.spot_dc) return true;
  return !entity.walkover && (!entity.name.empty() || short_info(game, entity));
}

bool is_tree(const Entity& entity) { return entity.tag() == Tag::Tree || entity.tag() == Tag::OtherTree; }

/// What hangs on a wall faces the floor before it, and is drawn only while that floor is, in sight or
/// remembered. From the wall's other side, or while it is not drawn, it is hidden.
bool wall_hides(const Game& game, Point cell, Point viewer) {
  const std::optional<Point> front = game.map.front_of_wall(cell);
  if (!front) return false;
  const Point facing = *front - cell;
  const Point towards_viewer = viewer - cell;
  return towards_viewer.x * facing.x + towards_viewer.y * facing.y < 0 || !game.host.light.is_shown(*front);
}

/// Whether the piece of wall on that cell stands between the camera and the hero there. That goes by the way the wall
/// runs, as it is one wall from end to end: at the far end of a long room the back wall lies nearer the camera than the
/// hero does, yet it is still the wall behind him, and the ground behind it lies out of doors.
bool stands_before(const Game& game, Point cell, Point hero) {
  const auto walled = [&](Point next) {
    const EntityRef wall = entity_at(game, next, Layer::Wall);
    return (wall && !is_tree(*wall)) || entity_at(game, next, Layer::Portal);
  };
  const bool along_x = walled(cell + Point{1, 0}) || walled(cell - Point{1, 0});
  const bool along_y = walled(cell + Point{0, 1}) || walled(cell - Point{0, 1});
  if (along_x && along_y) return cell.x > hero.x && cell.y > hero.y;
  if (along_x) return cell.y > hero.y;
  if (along_y) return cell.x > hero.x;
  return cell.x + cell.y > hero.x + hero.y;
}

/// A wall hides what stands behind it, and a tap on one means the wall, not the ground behind it, which may lie out of
/// doors; one on the wall that a secret door looks like means the door's cell alike. But a wall that stands before the
/// hero in control is looked through, as the room that he is in is seen over it, and so are trees, so that the woods
/// are walked as before, and what is walked over and what has no name, as the floor under them is.
bool takes_taps(const Game& game, const MapEntity& drawn) {
  const auto& entity = static_cast<const Entity&>(drawn);
  if (is_tree(entity)) return false;
  const bool walling =
      entity.layer() == Layer::Wall || entity.layer() == Layer::WallObject || entity.tag() == Tag::SecretDoor;
  if (!walling) return can_be_picked(game, entity);
  const EntityRef& actor = game.env.actor;
  return !actor || !stands_before(game, entity.cell(), actor->cell());
}

EntityRef vague_shadow(const Entity& hidden) {
  const auto shadow = std::make_shared<Entity>();
  shadow->name = "vague shadow";
  shadow->force_label = true;
  shadow->stuck = true;
  shadow->set_cell(hidden.cell());
  shadow->set_layer(hidden.layer());
  return shadow;
}

}  // namespace

EntityRef select_entity(const Game& game, Point cell) {
  const Entity& actor = game.env.current_actor();
  for (const Layer layer :
       {Layer::Creature, Layer::Lying, Layer::Item, Layer::Object, Layer::WallObject, Layer::Portal}) {
    EntityRef entity = entity_at(game, cell, layer);
    if (!entity || !can_be_picked(game, *entity)) continue;
    if (layer == Layer::WallObject && wall_hides(game, cell, actor.cell())) return nullptr;
    if (can_see(game, actor, *entity)) return entity;
    if (game.host.light.player_can_see(cell, 0)) return vague_shadow(*entity);
  }
  return nullptr;
}

Point tapped_cell(const Game& game, Point screen) {
  return game.host.cell_at(screen, [&](const MapEntity& entity) { return takes_taps(game, entity); });
}

}  // namespace tarnwick
