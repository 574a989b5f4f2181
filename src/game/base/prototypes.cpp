/*
 * Keeps prototypes by ident and makes entities from them. Registration fills a Registry, where the
 * first prototype of an ident wins; ProtosInstantiateAll then feeds the game's registries into
 * Protos, where the last one wins. It has to run after registration, since Protos does not see
 * prototypes that are added to a registry later.
 */
#include "game/base/prototypes.h"

#include "game/base/entity.h"
#include "game/base/game.h"

namespace tarnwick {
namespace {

template <class ByIdent>
EntityRef lookup(const ByIdent& prototypes, std::string_view ident) {
  const auto found = prototypes.find(ident);
  return found == prototypes.end() ? nullptr : found->second;
}

}  // namespace

EntityRef Registry::find(std::string_view ident) const { return lookup(first_, ident); }

EntityRef Registry::clone(std::string_view ident) const {
  const EntityRef prototype = find(ident);
  return prototype ? prototype->clone() : nullptr;
}

EntityRef Registry::make(std::string_view ident) const {
  EntityRef instance = clone(ident);
  if (!instance) fail(fmt::format("no prototype '{}'", ident));
  return instance;
}

void ProtosAdd(Registry& registry, std::string ident, EntityRef prototype) {
  ProtosAddList(registry, {{std::move(ident), std::move(prototype)}});
}

void ProtosAddList(Registry& registry, ProtoGroup group) {
  for (const auto& [ident, entity] : group) {
    entity->ident = ident;
    // try_emplace keeps an existing entry, but a repeated ident still goes into its group and so
    // reaches Protos.
    registry.first_.try_emplace(ident, entity);
  }
  registry.groups_.push_back(std::move(group));
}

void Protos::ProtosInstantiate(const Registry& registry) {
  for (const ProtoGroup& group : registry.groups()) {
    for (const auto& [ident, entity] : group) {
      last_[ident] = entity;
      // Keeps an object findable after an item of the same ident has replaced it in last_.
      if (entity->layer() != Layer::Item) last_but_items_[ident] = entity;
    }
  }
}

EntityRef Protos::find(std::string_view ident) const { return lookup(last_, ident); }

EntityRef Protos::find(std::string_view ident, Layer layer) const {
  const EntityRef other = layer == Layer::Item ? nullptr : lookup(last_but_items_, ident);
  return other ? other : find(ident);
}

void ProtosInstantiateAll(Game& game) {
  // Items come after objects, so that for an ident they share last_ holds the item.
  for (const Registry* registry :
       {&game.terrain, &game.objects, &game.items, &game.creatures, &game.corpses, &game.triggers}) {
    game.protos.ProtosInstantiate(*registry);
  }
}

EntityRef generate_creature(Game& game, std::string_view ident) {
  EntityRef creature = game.creatures.clone(ident);
  // A creature without a generate function is answered as the plain clone.
  if (creature && creature->behaviour().generate) creature->behaviour().generate(game, *creature);
  return creature;
}

}  // namespace tarnwick
