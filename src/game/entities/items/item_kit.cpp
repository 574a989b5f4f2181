/*
 * Turns one description of an item into registered prototypes. item_prototype makes the bare
 * entity, and the weapon and armor versions add a summary and a long description. pictured then
 * clones the result for each key, and add_items passes the group on to game.items.
 */
#include "game/entities/items/item_kit.h"

#include "game/base/entity_info.h"
#include "game/base/game.h"
#include "game/entities/item_info.h"
#include "host/host.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

std::string equipment_help(const Game& game, const Entity& item) {
  // Either part may be missing: without a short info the text starts with the blank line, and
  // without abilities a stock sentence takes their place.
  return short_info(game, item).value_or("") + "\n\n" + abilities_info(game, item).value_or("No special attributes.");
}

EntityRef equipment_prototype(std::string name, Item fields, Summary summary) {
  EntityRef equipment = item_prototype(std::move(name), std::move(fields));
  equipment->short_info = summary;
  equipment->own_behaviour().describe_long = equipment_help;
  return equipment;
}

}  // namespace

ItemKeys numbered(std::string_view stem, int count) {
  ItemKeys keys;
  // Pads to two digits, so 7 gives "07" and 12 stays "12". A count of zero or less gives an empty
  // list.
  for (int number = 1; number <= count; ++number) keys.push_back({fmt::format("{}{:02}", stem, number)});
  return keys;
}

EntityRef item_prototype(std::string name, Item fields) {
  auto entity = std::make_shared<Entity>();
  entity->name = std::move(name);
  entity->item = std::move(fields);
  entity->set_layer(Layer::Item);
  return entity;
}

EntityRef weapon_prototype(std::string name, Item fields) {
  return equipment_prototype(std::move(name), std::move(fields), Summary::Weapon);
}

EntityRef armor_prototype(std::string name, Item fields) {
  return equipment_prototype(std::move(name), std::move(fields), Summary::Armor);
}

ProtoGroup pictured(Game& game, const EntityRef& kind, const ItemKeys& keys) {
  ProtoGroup group;
  for (const auto& [ident, sprite] : keys) {
    // Each key needs its own clone, or the pictures pushed below would pile up on one shared
    // entity.
    const EntityRef look = kind->clone();
    const SpriteId image = game.host.sprites.image("items/", sprite.empty() ? ident : sprite);
    // A key whose picture isn't found is still registered, just without that sprite.
    if (image) look->sprites.push_back(image);
    group.push_back({ident, look});
  }
  return group;
}

void add_items(Game& game, const EntityRef& kind, const ItemKeys& keys) {
  ProtosAddList(game.items, pictured(game, kind, keys));
}

}  // namespace tarnwick
