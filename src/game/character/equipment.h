#pragma once

#include "game/base/entity.h"

namespace tarnwick {

/// Takes an item that is nowhere: keys go to the party's ring, mushrooms to the pool, the rest into the pack.
/// False when there is no room.
bool insert_item(Game& game, Entity& character, const EntityRef& item);

bool has_key(const Entity& character, int code);
void use_key(Entity& character, int code);
bool is_key_used(const Entity& character, int code);

/// `Fanfare` is a new light being lit.
enum class Equipped { No, Yes, Fanfare };

/// Wears the item, taking it out of its holder and putting what it displaces into the pack. Knows no rules of hands.
Equipped equip_item(Game& game, Entity& character, const EntityRef& item);

/// Answers what came off, which is now nowhere, or null. For `Ring`, `ring` says which.
EntityRef unequip_item(Game& game, Entity& character, Slot slot, const Entity* ring = nullptr);

/// Where the character wears the item: `Light` for its light, and never `Ring`.
std::optional<Slot> slot_of(const Entity& character, const Entity& item);

}  // namespace tarnwick
