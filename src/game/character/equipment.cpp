/*
 * Moves items between the world, a character's pack and the slots where it wears them. On the way
 * in, equip_item takes the item from its holder, unequips what fills the slot, finds a place for
 * that and then wears the new one. A worn item has a wielder and a packed one a holder, and the
 * old link is cleared before the new one is made. Keys of the main party and mushrooms stay
 * outside this scheme: they go to a shared ring and a shared pool.
 */
#include "game/character/equipment.h"

#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/attributes.h"
#include "game/character/containers.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "game/magic/mushrooms.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

std::string_view name_in_log(const Entity& item) { return item.name.empty() ? "?" : std::string_view{item.name}; }

// The light has a field of its own outside `equip`; this reference lets the same code read, fill
// or empty either.
EntityRef& worn_in(Character& record, Slot slot) {
  return slot == Slot::Light ? record.light_item : record.equip[slot];
}

// Needs an item with a slot, which equip_item checks first. The name of the slot or that of the
// category is enough to forbid it.
bool is_forbidden(const Character& record, const Item& item) {
  const auto forbids = [&](std::string_view what) { return record.no_equip.contains(std::string{what}); };
  return forbids(name_of(*item.slot)) || (item.category && forbids(name_of(*item.category)));
}

/// With both ring hands full, the right ring makes way.
Slot destination_of(const Character& record, const Item& item) {
  // The offhand flag outranks the item's own slot.
  if (item.offhand) return Slot::HandLeft;
  if (item.slot != Slot::Ring) return *item.slot;
  return record.equip[Slot::RingRight] && !record.equip[Slot::RingLeft] ? Slot::RingLeft : Slot::RingRight;
}

/// The pack is never overfilled: with no room there, the displaced item goes where the new one came from.
void put_away(Game& game, Entity& character, const EntityRef& displaced, Entity* source, Point vacated) {
  // An item from the character's own pack trades places: if the new one lay at (3, 1), the old one
  // goes there and no free cell is needed. With gear from a chest, the old item goes to the pack,
  // or into the chest if the pack is full. With gear that had no holder, a full pack means the
  // ground.
  if (source != &character && ContainerStow(character, displaced)) return;
  if (source) {
    displaced->set_cell(vacated);
    ContainerInsert(*source, displaced);
  } else {
    place(game, displaced, character.cell());
  }
}

void relight(Game& game, Entity& character) {
  update_light(game, character);
  game.host.light.update();
}

void wear(Game& game, Entity& character, const EntityRef& item, Slot slot) {
  Character& record = *character.character;
  worn_in(record, slot) = item;
  item->item->wielder = character.ref();

  const auto stop_sneaking = [&] { return game.skills.make("stop_sneaking", character.ref(), character); };
  // A light ends sneaking at once, while body armor that forbids it puts the end of it last in the
  // queue.
  if (slot == Slot::Light) {
    item->state = State::Lit;
    if (record.is_sneaking) {
      stop_sneaking()->perform();
    } else {
      relight(game, character);
    }
  } else if (slot == Slot::Body && record.is_sneaking && item->item->mods && item->item->mods->contains("cant_sneak")) {
    queue_last(game, stop_sneaking());
  }
}

}  // namespace

bool insert_item(Game& game, Entity& character, const EntityRef& item) {
  const Item& fields = item->item.view();
  // For someone outside the main party a key gets no special treatment and goes on to the checks
  // below.
  if (item->lock.view().keycode && in_main_party(character)) {
    float_text(game, character, fields.type.empty() ? "got a key" : "got a " + fields.type + " key", palette::green);
    game.main_party.keys.push_back(item);
    return true;
  }
  if (fields.flavor) {
    // An item without a stack counts as one mushroom.
    game.mushrooms.insert(*fields.flavor, fields.stack.value_or(1));
    return true;
  }
  if (!ContainerStow(character, item)) return false;
  if (!fields.stack) item->show_info = false;
  return true;
}

bool has_key(const Entity& character, int code) {
  return any_of(party_of(character).keys, [&](const EntityRef& key) { return key->lock.view().keycode == code; });
}

// Adds to the history and leaves the key on the ring, so has_key still holds after use.
void use_key(Entity& character, int code) { party_of(character).key_history.push_back(code); }

bool is_key_used(const Entity& character, int code) { return has_item(party_of(character).key_history, code); }

Equipped equip_item(Game& game, Entity& character, const EntityRef& wanted) {
  const EntityRef item = wanted;  // `wanted` may be an element of the list that the item is about to leave.
  Character& record = *character.character;
  if (!item->item.view().slot) {
    game.log.line("Can't equip item '{}' with no slot.", name_in_log(*item));
    return Equipped::No;
  }
  // A light that is already worn answers `Yes` here, so it gets no second fanfare.
  if (item->wielder().get() == &character) return Equipped::Yes;
  if (is_forbidden(record, *item->item)) {
    game.log.line("This character is not allowed to equip item '{}'.", name_in_log(*item));
    return Equipped::No;
  }

  const Slot slot = destination_of(record, *item->item);
  // Kept now, because ContainerRemove clears the holder. The item's cell outlasts the removal and
  // tells put_away where the gap is.
  const EntityRef source = item->holder();
  if (source) ContainerRemove(*source, *item);
  if (worn_in(record, slot)) put_away(game, character, unequip_item(game, character, slot), source.get(), item->cell());

  const int darkvision = skill(character, Skill::Darkvision);
  wear(game, character, item, slot);
  if (skill(character, Skill::Darkvision) != darkvision) update_light(game, character);
  character.changed();
  game.frontend().refresh_inventory();
  return slot == Slot::Light ? Equipped::Fanfare : Equipped::Yes;
}

EntityRef unequip_item(Game& game, Entity& character, Slot slot, const Entity* ring) {
  // Given a ring, slot_of finds the hand it is on. As equip_item puts nothing in `Ring` itself, a
  // ring that is not worn leads to the empty-slot answer below.
  const Slot from = slot == Slot::Ring && ring ? slot_of(character, *ring).value_or(slot) : slot;
  // The slot is emptied first, so the item is no longer in it when the light is worked out again.
  EntityRef item = std::exchange(worn_in(*character.character, from), nullptr);
  if (!item) {
    game.log.line("NO item to unequip in slot {}", name_of(slot));
    return nullptr;
  }

  if (from == Slot::Light) {
    item->state = State::Unlit;
    if (character.light_source) relight(game, character);
  }
  item->item->wielder.reset();
  // Left set, this flag would send the item to the left hand again the next time it is worn.
  item->item->offhand = false;
  character.changed();
  game.frontend().refresh_inventory();
  return item;
}

std::optional<Slot> slot_of(const Entity& character, const Entity& item) {
  // Compares the entities themselves, so another item of the same name is not taken for the worn
  // one.
  const Character& record = *character.character;
  if (record.light_item.get() == &item) return Slot::Light;
  for (const Slot slot : every<Slot>()) {
    if (record.equip[slot].get() == &item) return slot;
  }
  return std::nullopt;
}

}  // namespace tarnwick
