#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/entity.h"
#include "game/base/prototypes.h"

namespace tarnwick {

// What the item tables share. One kind of item is made once, and then registered under a key for each of its looks.

struct ItemKey {
  std::string ident;
  /// Empty for the picture that is named like the key.
  std::string sprite;
};

using ItemKeys = std::vector<ItemKey>;

/// "ring01" to "ring09" for the stem "ring" and 9.
ItemKeys numbered(std::string_view stem, int count);

/// These three still lack a key and a picture.
EntityRef item_prototype(std::string name, Item fields = {});
EntityRef weapon_prototype(std::string name, Item fields);
EntityRef armor_prototype(std::string name, Item fields);

/// A copy of `kind` for each key.
ProtoGroup pictured(Game& game, const EntityRef& kind, const ItemKeys& keys);
/// Registers those copies as one group.
void add_items(Game& game, const EntityRef& kind, const ItemKeys& keys);

}  // namespace tarnwick
