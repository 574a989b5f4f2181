#include "game/base/cells.h"

#include "game/base/game.h"
#include "host/map/map.h"

namespace tarnwick {

EntityRef entity_at(const Game& game, Point cell, Layer layer) { return as_entity(game.map.entity_at(cell, layer)); }

EntityRef standing_creature_at(const Game& game, Point cell) { return entity_at(game, cell, Layer::Creature); }

EntityRef creature_at(const Game& game, Point cell) {
  EntityRef standing = standing_creature_at(game, cell);
  return standing ? standing : entity_at(game, cell, Layer::Lying);
}

std::vector<EntityRef> entities_at(const Game& game, Point cell) {
  std::vector<EntityRef> entities;
  for (MapEntity& entity : game.map.entities(cell)) {
    if (game.map.entity_at(cell, entity.layer()) == &entity) entities.push_back(as_entity(&entity));
  }
  return entities;
}

void place(Game& game, const EntityRef& entity, Point cell) {
  entity->set_cell(cell);
  game.map.insert(entity);
  // A creature that carries a light of its own, such as a fire elemental, lights it wherever it appears, and not
  // only when a save brings it back.
  if (const auto& sync = entity->behaviour().sync; entity->character && sync) sync(game, *entity);
}

}  // namespace tarnwick
