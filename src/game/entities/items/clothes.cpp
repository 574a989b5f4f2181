/*
 * Registers the plain wearables. Each row gives one name and one slot to a prototype, and
 * add_items then makes a copy of it for each key in the row.
 */
#include "game/entities/items/item_kit.h"
#include "game/entities/items/items.h"

namespace tarnwick {

void load_clothes(Game& game) {
  const auto add = [&](std::string name, Slot slot, const ItemKeys& keys) {
    add_items(game, item_prototype(std::move(name), {.slot = slot}), keys);
  };
  add("belt", Slot::Belt, numbered("belt", 4));
  add("boots", Slot::Boots, numbered("boots", 5));
  add("cloak", Slot::Cloak,
      {{"cloak01", "cloakwhite"},
       {"cloak02", "cloakblue"},
       {"cloak03", "cloakgrey"},
       {"cloak04", "cloakgreen"},
       {"cloak05", "cloakred"}});
  add("gloves", Slot::Gloves, {{"gloves01", "glovesgreen"}, {"gloves02", "glovesbrown"}});
  // Gauntlets share the glove slot, and their idents carry on from gloves02, so the two rows never
  // use the same ident.
  add("gauntlets", Slot::Gloves, {{"gloves03", "glovessteel"}, {"gloves04", "glovesbluesteel"}});
  add("cap", Slot::Head, numbered("cap", 4));
  add("helm", Slot::Head, numbered("helm", 2));
  add("hat", Slot::Head, {{"hat01", "hatblue"}, {"hat02", "hatred"}, {"hat03", "hatwhite"}});
  add("robe", Slot::Robe, {{"robe01", "robeblue"}, {"robe02", "robegreen"}, {"robe03", "robered"}});
}

}  // namespace tarnwick
