/*
 * Holds the weapon table and registers it. weapons() builds the rows, and load_weapons copies each
 * row into an Item, makes one prototype from it and has a copy registered for each of the row's
 * keys. The loop treats all rows alike except for the slot, which follows from the category, so
 * tuning a weapon means editing its row and nothing else.
 */
#include "game/entities/items/item_kit.h"
#include "game/entities/items/items.h"

namespace tarnwick {
namespace {

using enum Category;
using enum Proficiency;

// Using these names in the rows lets the compiler catch a misspelling. A mistyped literal would
// compile and quietly become a damage type of its own.
constexpr auto slashing = "slashing";
constexpr auto piercing = "piercing";
constexpr auto bludgeon = "bludgeon";

// One row of the table. The rows fill the members by position, so the order here has to match the
// order in the table, and a new member in the middle would shift the values after it. Range comes
// last because it has a default: a row that stops after its keys, such as the club's, gets 5.
struct Weapon {
  // Shared by all looks of the weapon. The three longswords are each called "longsword", and only
  // their keys and pictures tell them apart.
  std::string name;
  Proficiency proficiency;
  // Decides the slot in load_weapons. Ranged is the only category that is tested; Light, OneHanded
  // and TwoHanded all end up in the right hand.
  Category category;
  // Dice written as text, the number of dice before the "d" and their sides after it. The
  // greatsword's "2d6" rolls 2 to 12 and the greataxe's "1d12" rolls 1 to 12, so they share a
  // maximum but not a minimum.
  std::string damage;
  // A list, because a weapon may deal more than one type: the dagger has piercing and slashing,
  // the halberd slashing and piercing.
  std::vector<std::string> damage_type;
  Critical critical;
  // Bonuses and penalties by name, passed to the item as they stand. Most values are whole numbers
  // and may be negative, such as flurry -4 on the greataxe, but a flag fits as well: the light
  // crossbow has archer set to true. A name that is left out simply has no entry.
  Mods mods;
  // Ident first, then picture, and their numbers need not agree. The ident flail01 shows the
  // picture flail02, while the picture flail01 belongs to heavyflail01. Where a row gives the
  // ident alone, as for greataxe01, the picture has the same name.
  ItemKeys keys;
  /// In cells; it counts only for bows and crossbows.
  double range = 5;
};

// Treasure looks for the words "sword", "rapier" and "pick" in these names.
std::vector<Weapon> weapons() {
  // clang-format off
  return {
      {"bastard sword", Martial, TwoHanded, "1d10", {slashing}, {19, 2},
       {{"high_ground", 3}, {"spin_attack", 3}, {"power_strike", 3}, {"flurry", -3}},
       {{"bastardsword01", "bastard01"}, {"bastardsword02", "bastard02"}}},
      {"battleaxe", Martial, OneHanded, "1d8", {slashing}, {20, 3},
       {{"spin_attack", 1}, {"power_strike", 3}},
       numbered("battleaxe", 2)},
      {"club", Simple, Light, "1d6", {bludgeon}, {20, 2},
       {{"power_strike", 1}, {"spin_attack", -1}, {"flurry", -1}},
       numbered("club", 2)},
      {"heavy crossbow", Simple, Ranged, "1d10", {piercing}, {19, 2},
       {{"rapid_shots", -4}, {"precise_shot", 2}, {"snipe", 2}},
       {{"heavycrossbow01", "crossbow04"}, {"heavycrossbow02", "crossbow05"}, {"heavycrossbow03", "crossbow06"}}, 12},
      {"light crossbow", Simple, Ranged, "1d8", {piercing}, {19, 2},
       {{"rapid_shots", -2}, {"precise_shot", 1}, {"snipe", 2}, {"archer", true}},
       {{"lightcrossbow01", "crossbow01"}, {"lightcrossbow02", "crossbow02"}, {"lightcrossbow03", "crossbow03"}}, 80},
      {"dagger", Simple, Light, "1d4", {piercing, slashing}, {19, 2},
       {{"high_ground", -2}, {"power_strike", -2}, {"spin_attack", -2}, {"trip_attack", -4}, {"flurry", 2}},
       numbered("dagger", 8), 10},
      {"falchion", Martial, TwoHanded, "2d4", {slashing}, {18, 2},
       {{"spin_attack", 4}, {"power_strike", 2}, {"flurry", -1}},
       numbered("falchion", 2)},
      {"flail", Martial, OneHanded, "1d8", {bludgeon}, {20, 2},
       {{"high_ground", 1}, {"spin_attack", 3}, {"power_strike", 1}, {"trip_attack", 2}},
       {{"flail01", "flail02"}, {"flail02", "flail03"}, {"flail03", "flail04"}, {"flail04", "flail05"}}},
      {"heavy flail", Martial, TwoHanded, "1d10", {bludgeon}, {19, 2},
       {{"spin_attack", 6}, {"power_strike", 2}, {"trip_attack", 4}, {"flurry", -4}},
       {{"heavyflail01", "flail01"}, {"heavyflail02", "flailgolden01"}}},
      {"greataxe", Martial, TwoHanded, "1d12", {slashing}, {20, 3},
       {{"high_ground", 4}, {"spin_attack", 4}, {"power_strike", 4}, {"flurry", -4}},
       {{"greataxe01"}}},
      {"greatclub", Martial, TwoHanded, "1d10", {bludgeon}, {20, 2},
       {{"high_ground", 3}, {"power_strike", 3}, {"flurry", -3}},
       {{"greatclub01", "club03"}}},
      {"greatsword", Martial, TwoHanded, "2d6", {slashing}, {19, 2},
       {{"high_ground", 4}, {"spin_attack", 4}, {"power_strike", 4}, {"flurry", -4}},
       numbered("greatsword", 3)},
      {"halberd", Martial, TwoHanded, "1d10", {slashing, piercing}, {20, 3},
       {{"charge", 4}, {"flank", 2}, {"high_ground", 2}, {"block_count", 1}},
       {{"halberd01"}}},
      {"light hammer", Martial, Light, "1d4", {bludgeon}, {20, 2},
       {{"high_ground", -1}, {"power_strike", 1}},
       {{"lighthammer01", "hammer02"}}, 20},
      {"hand axe", Martial, Light, "1d6", {slashing}, {20, 3},
       {{"high_ground", -1}, {"power_strike", 1}},
       {{"handaxe01"}, {"handaxe02"}, {"handaxe03"}, {"handaxe04"}, {"handaxebronze01"}}},
      {"longbow", Martial, Ranged, "1d8", {piercing}, {20, 3},
       {{"shoot", 1}, {"snipe", 1}, {"rapid_shots", 1}},
       {{"longbow01", "bow02"}, {"longbow02", "bow05"}}, 12},
      {"longsword", Martial, OneHanded, "1d8", {slashing, piercing}, {19, 2},
       {{"spin_attack", 2}, {"power_strike", 2}, {"flurry", 2}},
       numbered("longsword", 3)},
      {"heavy mace", Simple, OneHanded, "1d8", {bludgeon}, {20, 2},
       {{"high_ground", 2}, {"power_strike", 2}, {"spin_attack", -2}, {"flurry", -2}},
       {{"heavymace01", "mace01"}, {"heavymace02", "mace02"}}},
      {"light mace", Simple, Light, "1d6", {bludgeon}, {20, 2},
       {{"high_ground", 1}, {"power_strike", 2}, {"spin_attack", -2}, {"flurry", -2}},
       {{"lightmace01", "mace06"}, {"lightmace02", "mace05"}}},
      {"morning star", Simple, OneHanded, "1d8", {bludgeon, piercing}, {20, 2},
       {{"high_ground", 2}, {"power_strike", 2}, {"spin_attack", -2}, {"flurry", -2}},
       {{"morningstar01", "mace03"}, {"morningstar02", "mace04"}}},
      {"heavy pick", Martial, OneHanded, "1d6", {piercing}, {20, 4},
       {{"spin_attack", -4}, {"power_strike", 4}, {"flurry", -4}},
       {{"heavypick01", "pick01"}, {"heavypick02", "pick02"}}},
      {"light pick", Martial, Light, "1d4", {piercing}, {20, 4},
       {{"high_ground", -2}, {"flurry", -2}, {"spin_attack", -2}, {"power_strike", 2}},
       {{"lightpick01", "pick03"}}},
      {"rapier", Martial, OneHanded, "1d6", {piercing}, {18, 2},
       {{"spin_attack", -2}, {"power_strike", -4}, {"trip_attack", -2}, {"flurry", 4}},
       numbered("rapier", 3)},
      {"scimitar", Martial, OneHanded, "1d6", {slashing}, {18, 2},
       {{"spin_attack", 3}, {"flurry", 3}},
       numbered("scimitar", 3)},
      {"shortbow", Martial, Ranged, "1d6", {piercing}, {20, 3},
       {{"rapid_shots", 2}},
       {{"shortbow01", "bow01"}, {"shortbow02", "bow03"}}, 8},
      {"shortsword", Martial, Light, "1d6", {piercing}, {19, 2},
       {{"high_ground", -1}, {"flurry", 2}, {"spin_attack", 1}},
       numbered("shortsword", 6)},
      {"long spear", Simple, TwoHanded, "1d8", {piercing}, {20, 3},
       {{"high_ground", 4}, {"spin_attack", -4}, {"trip_attack", 4}, {"charge", 4}, {"flank", 2}},
       {{"spear02"}}},
      {"short spear", Simple, OneHanded, "1d6", {piercing}, {20, 2},
       {{"high_ground", 3}, {"spin_attack", -2}, {"trip_attack", 2}, {"charge", 2}, {"flank", 1}},
       {{"spear01"}}, 20},
      {"warhammer", Martial, OneHanded, "1d8", {bludgeon}, {20, 3},
       {{"spin_attack", -2}, {"power_strike", 2}, {"flurry", -2}},
       {{"warhammer01", "hammer01"}, {"warhammer02", "hammer03"}, {"warhammer03", "hammer04"}}},
  };
  // clang-format on
}

}  // namespace

void load_weapons(Game& game) {
  // The loop keeps the returned vector alive until it ends, and each weapon is a reference into
  // it. What has to last is therefore copied into the fields below.
  for (const Weapon& weapon : weapons()) {
    // The category alone picks the slot: a longbow goes to Slot::Ranged, while a light hammer goes
    // to Slot::HandRight even though its row gives a range of 20. Designated initializers must
    // follow the order in which Item declares its members, so a new one has to go in its proper
    // place.
    const Item fields{.slot = weapon.category == Ranged ? Slot::Ranged : Slot::HandRight,
                      .category = weapon.category,
                      .proficiency = weapon.proficiency,
                      .damage = weapon.damage,
                      .damage_type = weapon.damage_type,
                      .critical = weapon.critical,
                      .range = weapon.range,
                      .mods = weapon.mods};
    // Going through weapon_prototype gives the item the weapon summary and the long description,
    // which staves and wands do without. The dagger's eight keys turn this single prototype into
    // eight registered copies, dagger01 to dagger08.
    add_items(game, weapon_prototype(weapon.name, fields), weapon.keys);
  }
}

}  // namespace tarnwick
