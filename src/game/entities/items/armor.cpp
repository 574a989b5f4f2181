/*
 * Registers body armor and shields as item prototypes. Four small builders turn a bonus into the
 * fields of a weight class, and load_armor joins each result to a name and its item keys through
 * one local helper.
 */
#include "game/entities/items/item_kit.h"
#include "game/entities/items/items.h"

namespace tarnwick {
namespace {

Item light(int bonus) { return {.slot = Slot::Body, .category = Category::Light, .bonus = bonus}; }

// The drawbacks belong to the class and do not grow with the bonus: chainmail at 5 and godly mail
// at 10 both carry -1 dex and -4 sneak.
Item medium(int bonus) {
  const Mods mods{{"dex", -1}, {"init", -1}, {"magic", -1}, {"er", 1}, {"sneak", -4}};
  return {.slot = Slot::Body, .category = Category::Medium, .bonus = bonus, .mods = mods};
}

Item heavy(int bonus) {
  // Here cant_sneak is a flag, taking the place of the numeric sneak penalty that medium armor
  // has.
  const Mods mods{{"dex", -2}, {"init", -2}, {"magic", -2}, {"move", -1}, {"er", 2}, {"cant_sneak", true}};
  return {.slot = Slot::Body, .category = Category::Heavy, .bonus = bonus, .mods = mods};
}

// The bonus also decides er: a buckler with bonus 1 gets 1, a heavy shield with bonus 2 gets 2.
// Cover is 2 for both.
Item shield(int bonus) {
  return {.slot = Slot::HandLeft,
          .category = Category::Light,
          .proficiency = Proficiency::Shield,
          .bonus = bonus,
          .mods = Mods{{"cover", 2}, {"er", bonus == 1 ? 1 : 2}}};
}

}  // namespace

void load_armor(Game& game) {
  const auto add = [&](std::string name, Item fields, const ItemKeys& keys) {
    add_items(game, armor_prototype(std::move(name), std::move(fields)), keys);
  };
  add("leather armor", light(2), numbered("leather", 2));
  add("studded leather armor", light(3), numbered("studdedleather", 2));
  add("chain shirt", light(4), numbered("chainshirt", 2));
  // Where a pair is given, the first string is the item's key and the second its picture.
  add("mithril shirt", light(6), {{"mithrilshirt", "mithrilchain"}});
  add("scale mail", medium(4), {{"scalemail01"}});
  add("chainmail", medium(5), {{"chainmail01"}});
  add("breastplate", medium(5), {{"breastplate01"}});
  // Shares its name with the next entry, so the key and the bonus are what tell the two apart.
  add("dragon mail", medium(7), {{"dragonmail01"}});
  add("dragon mail", medium(10), {{"dragonmail02"}});
  add("godly mail", medium(10), {{"godlymail"}});
  add("half plate", heavy(7), {{"halfplate01"}});
  add("full plate", heavy(8), {{"fullplate01"}});

  add("buckler", shield(1), {{"buckler01"}});
  add("light wooden shield", shield(1), {{"smallwoodenshield01"}});
  add("light steel shield", shield(1), {{"smallsteelshield01"}});
  add("heavy wooden shield", shield(2), {{"largewoodenshield01"}});
  add("heavy steel shield", shield(2),
      {{"largesteelshield01"},
       {"kiteshield01", "shieldkite01"},
       {"kiteshield02", "shieldkite02"},
       {"kiteshield03", "shieldkite03"},
       {"kiteshield04", "shieldkite04"},
       {"kiteshield05", "shieldkite05"}});
}

}  // namespace tarnwick
