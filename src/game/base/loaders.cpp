/*
 * Builds prototype entities from a definition and a list of image names. LoadEntity creates the
 * entity and copies the shared fields; the other loaders reach it with their own image folder,
 * then set the layer, the item or the character data on the result. Each call makes a new entity.
 */
#include "game/base/loaders.h"

#include "game/base/game.h"
#include "host/host.h"
#include "host/view/sprites.h"

namespace tarnwick {

EntityRef LoadEntity(Game& game, const Definition& definition, const SpriteNames& sprites, std::string_view folder) {
  const auto entity = std::make_shared<Entity>();
  for (const std::string& name : sprites) {
    // A name without an image leaves no gap: if the second of three is not found, the third moves
    // up to index 1.
    if (const SpriteId sprite = game.host.sprites.image(folder, name)) entity->sprites.push_back(sprite);
  }
  entity->name = definition.name;
  entity->opacity = definition.opacity;
  entity->cover = definition.cover;
  entity->material = definition.material;
  entity->state = definition.state;
  // Tests whether a value was given, not what it is, so the 0 from LoadCharacter is applied.
  if (definition.passable) entity->set_passable(*definition.passable);
  if (definition.layer) entity->set_layer(*definition.layer);
  if (definition.is_stairs) entity->set_tag(Tag::Stairs);
  return entity;
}

EntityRef LoadTerrain(Game& game, const Definition& definition, const SpriteNames& sprites) {
  return LoadObject(game, definition, sprites);
}

EntityRef LoadObject(Game& game, const Definition& definition, const SpriteNames& sprites) {
  EntityRef entity = LoadEntity(game, definition, sprites, "terrain/");
  // LoadEntity leaves the layer alone when none is named, so the default has to be filled in here.
  entity->set_layer(definition.layer.value_or(Layer::Object));
  return entity;
}

EntityRef LoadWallObject(Game& game, const Definition& definition, const SpriteNames& sprites) {
  EntityRef entity = LoadEntity(game, definition, sprites, "terrain/");
  entity->set_layer(definition.layer.value_or(Layer::WallObject));
  return entity;
}

EntityRef LoadItem(Game& game, std::string name, Item item, std::string sprite) {
  EntityRef entity = LoadEntity(game, {.name = std::move(name), .layer = Layer::Item}, {std::move(sprite)}, "items/");
  entity->item = std::move(item);
  return entity;
}

EntityRef LoadCharacter(Game& game, std::string name, Character record, const SpriteNames& sprites) {
  const Definition definition{.name = std::move(name), .passable = 0, .layer = Layer::Creature};
  EntityRef entity = LoadEntity(game, definition, sprites, "creatures/");
  entity->character = std::move(record);
  entity->container = {.space = pack_size};
  return entity;
}

}  // namespace tarnwick
