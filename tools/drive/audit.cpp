/*
 * Walks the whole map once, noting the address of every item, container and creature it meets, and
 * logs a fault for whatever turns up twice or disagrees with its holder or party. The parties are
 * checked afterwards against the addresses gathered, so the map walk has to come first. Nothing in
 * the game is changed but its log.
 */
#include "audit.h"

#include <unordered_set>

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

class Auditor {
 public:
  explicit Auditor(Game& game) : game_{game} {}

  void run() {
    for (const Point cell : game_.map.bounds()) {
      for (const MapEntity& entity : game_.map.entities(cell)) check_on_map(static_cast<const Entity&>(entity));
    }
    check_members(game_.main_party);
    for (const auto& [key, party] : game_.npc.parties) check_members(*party);
  }

 private:
  // The last argument finishes a sentence that begins with the entity's name and cell, so it must
  // read on from there.
  void expect(bool sound, const Entity& entity, std::string_view otherwise) const {
    if (!sound) game_.log.fault("Audit: {} at ({}, {}) {}", entity.ident, entity.cell().x, entity.cell().y, otherwise);
  }

  // The second insertion of one address fails, so an item both worn and lying on a cell is
  // reported when it is met again.
  void count(const Entity& entity) { expect(seen_.insert(&entity).second, entity, "is in two places"); }

  void check_on_map(const Entity& entity) {
    if (!entity.item && !entity.container && !entity.character) return;
    count(entity);
    expect(!entity.holder() && !entity.wielder(), entity, "lies on the map and is carried");
    if (can_be_harmed(entity)) expect(entity.party() && entity.party()->is_member(entity), entity, "is in no party");
    for (const EntityRef& item : entity.container.view().inventory) {
      count(*item);
      expect(item->holder().get() == &entity, *item, "does not know its holder");
    }
    if (!entity.character) return;
    for (const EntityRef& item : worn_items(entity)) count(*item);
  }

  void check_members(const Party& party) const {
    for (const EntityRef& member : party.members) {
      if (can_be_harmed(*member)) expect(seen_.contains(member.get()), *member, "is alive but not on the map");
    }
  }

  Game& game_;
  // Never emptied, so an Auditor is good for one run; a second would report everything as doubled.
  std::unordered_set<const Entity*> seen_;
};

}  // namespace

void audit(Game& game) {
  if (game.IsInGame) Auditor{game}.run();
}

}  // namespace tarnwick
