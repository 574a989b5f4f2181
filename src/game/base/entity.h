#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "game/ai/ai_actor.h"
#include "game/base/behaviour.h"
#include "game/base/component.h"
#include "game/base/components.h"
#include "game/base/fwd.h"
#include "game/character/character.h"
#include "host/map/map_entity.h"

namespace tarnwick {

struct LightSource;

/// The summaries that are worked out from an item's numbers, and saved by name.
enum class Summary { Weapon, Armor, ItemPowers };
constexpr auto enum_names(Summary) { return names("Weapon", "Armor", "ItemPowers"); }

using ShortInfo = std::variant<std::monostate, std::string, Summary>;

/// Every creature, item, object, wall piece and marker. Always owned by an EntityRef.
class Entity : public MapEntity {
 public:
  /// The key of its prototype.
  std::string ident;
  /// Empty for what is never labelled.
  std::string name;
  ShortInfo short_info;
  /// Of a creature, or the one that a weapon is the bane of.
  std::string race;
  std::string material;
  std::optional<State> state;
  std::optional<int> step_cost;
  std::optional<int> spot_dc;
  /// Uses left of an item's powers or of an obelisk.
  std::optional<int> charges;
  /// The run of a straight wall piece.
  std::optional<Axis> dir;
  /// The round in which each power that it grants was last used.
  Counts last_use;
  std::shared_ptr<LightSource> light_source;

  bool nosave = false;
  bool show_info = false;
  bool force_label = false;
  /// Cannot be taken.
  bool stuck = false;
  /// A tap on its cell does not select it.
  bool walkover = false;
  bool is_plant = false;

  Component<Character> character;
  Component<AiActor> ai;
  Component<Item> item;
  Component<Book> book;
  Component<Chart> chart;
  Component<Inventory> container;
  Component<Lock> lock;
  Component<Lamp> lamp;
  Component<Route> route;
  Component<Trigger> trigger;
  Component<Fixture> fixture;
  Component<Talker> talker;

  EntityRef ref() { return std::static_pointer_cast<Entity>(shared_from_this()); }

  /// A copy that is off the map, in no party and nobody's possession, with copies of all that it holds and wears.
  EntityRef clone() const;

  const Behaviour& behaviour() const;
  /// For building a prototype: a Behaviour that this entity no longer shares with others.
  Behaviour& own_behaviour();

  /// Null for anything but a character in a party.
  Party* party() const;
  EntityRef holder() const { return item ? item->holder.lock() : nullptr; }
  EntityRef wielder() const { return item ? item->wielder.lock() : nullptr; }

  /// Makes the next save write it, by marking the block or the party in which it, or whatever holds it, is saved.
  void changed();

 private:
  std::shared_ptr<Behaviour> behaviour_;
};

/// Everything on the map is an Entity.
inline EntityRef as_entity(MapEntity* entity) { return entity ? static_cast<Entity*>(entity)->ref() : nullptr; }
inline EntityRef as_entity(const std::shared_ptr<MapEntity>& entity) {
  return std::static_pointer_cast<Entity>(entity);
}

}  // namespace tarnwick
