/*
 * Makes equipment of a wanted quality: a prototype ident is drawn from that quality's list, the
 * item is built from it, and from good upwards a rolled power is handed to an enhance function.
 * The makers for melee, ranged and armor share this path and differ in the list and the function
 * they pass. generate_equip chooses among them by words and turns to the game's PGCTreasure for
 * the special kinds. All rolls come from the game's one random source, so an added or moved roll
 * changes what is drawn after it.
 */
#include "game/treasure/generate.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/treasure/enhancement.h"
#include "game/treasure/pgc_treasure.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// An ident that stands twice is drawn twice as often.
using Idents = std::vector<std::string_view>;

struct ByQuality {
  Idents poor, normal, good, superior, artifact;

  // The quality's number is used as an index, so the pointers must stand in the order of the
  // Quality enumerators, and a value outside them would read past the array unchecked. The array
  // is a temporary, but the returned reference points at a member and stays valid as long as the
  // ByQuality does.
  const Idents& operator[](Quality quality) const {
    return *std::array{&poor, &normal, &good, &superior, &artifact}[static_cast<std::size_t>(quality)];
  }
};

// The lists of neighbouring qualities overlap, as with handaxebronze01 in both superior and
// artifact, so an ident does not tell which quality was asked for.
const ByQuality small_melee{
    .poor = {"dagger01", "club01", "shortsword03", "lightmace01", "lightmace02"},
    .normal = {"dagger02", "dagger04", "handaxe01", "handaxe02", "handaxe03", "shortsword02", "shortsword05",
               "lightpick01", "lighthammer01"},
    .good = {"dagger03", "dagger05", "handaxe04", "shortsword01", "lighthammer01"},
    .superior = {"dagger06", "handaxebronze01", "shortsword06"},
    .artifact = {"dagger07", "dagger08", "handaxebronze01"},
};

const ByQuality medium_melee{
    .poor = {"club02", "flail01", "heavymace01", "morningstar01"},
    .normal = {"flail02", "warhammer01", "battleaxe01", "longsword01", "heavymace02", "heavypick01", "spear01"},
    .good = {"rapier01", "scimitar01", "flail02", "warhammer01", "warhammer03", "battleaxe01", "longsword02",
             "heavymace02", "morningstar02", "spear01"},
    .superior = {"rapier02", "scimitar02", "flail03", "warhammer03", "battleaxe02", "longsword03", "heavymace02",
                 "heavypick02", "spear01"},
    .artifact = {"rapier03", "scimitar03", "flail04", "warhammer03", "battleaxe02", "longsword03", "heavymace02",
                 "heavypick02", "spear01"},
};

const ByQuality large_melee{
    .poor = {"greatclub01"},
    .normal = {"heavyflail01", "bastardsword01", "spear02"},
    .good = {"bastardsword02", "greatsword01", "falchion01", "greataxe01", "spear02", "halberd01"},
    .superior = {"heavyflail02", "greatsword02", "falchion02", "greataxe01", "spear02", "halberd01"},
    .artifact = {"greatsword03", "heavyflail02", "spear02", "halberd01"},
};

// The doubled entries shift the odds: studded leather is half of the normal draws, 2 of 4, and 2
// of 5 among the superior ones.
const ByQuality light_armor{
    .poor = {"leather02"},
    .normal = {"leather01", "studdedleather01", "studdedleather01", "chainshirt01"},
    .good = {"leather01", "studdedleather01", "studdedleather01", "chainshirt01"},
    .superior = {"leather01", "studdedleather02", "studdedleather02", "chainshirt01", "mithrilshirt"},
    .artifact = {"leather01", "studdedleather02", "studdedleather02", "chainshirt01", "mithrilshirt"},
};

const ByQuality medium_armor{
    .poor = {"scalemail01"},
    .normal = {"scalemail01", "chainmail01", "breastplate01"},
    .good = {"scalemail01", "chainmail01", "breastplate01"},
    .superior = {"scalemail01", "chainmail01", "breastplate01"},
    .artifact = {"scalemail01", "chainmail01", "breastplate01", "dragonmail01"},
};

// From normal upwards the lists are the same, so better heavy armor differs by its enhancement
// alone.
const ByQuality heavy_armor{
    .poor = {"halfplate01"},
    .normal = {"halfplate01", "fullplate01"},
    .good = {"halfplate01", "fullplate01"},
    .superior = {"halfplate01", "fullplate01"},
    .artifact = {"halfplate01", "fullplate01"},
};

const ByQuality shields{
    .poor = {"buckler01", "smallwoodenshield01"},
    .normal = {"smallwoodenshield01", "smallsteelshield01", "largewoodenshield01"},
    .good = {"smallwoodenshield01", "smallsteelshield01", "kiteshield01", "kiteshield02"},
    .superior = {"smallsteelshield01", "largesteelshield01", "kiteshield03", "kiteshield04"},
    .artifact = {"smallsteelshield01", "largesteelshield01", "kiteshield05"},
};

const ByQuality ranged_weapons{
    .poor = {"shortbow01"},
    .normal = {"shortbow01", "longbow01", "lightcrossbow01"},
    .good = {"shortbow01", "longbow01", "lightcrossbow02", "lightcrossbow03"},
    .superior = {"shortbow02", "longbow02", "heavycrossbow01", "heavycrossbow02"},
    .artifact = {"shortbow02", "longbow02", "heavycrossbow02", "heavycrossbow03"},
};

// The pointers follow the order of the enumerators, so a new size or kind needs its list at the
// matching place. Only addresses are stored, which lets these be constexpr although the lists
// themselves are filled at run time.
constexpr EnumArray<WeaponSize, const ByQuality*> melee_weapons{{&small_melee, &medium_melee, &large_melee}};
constexpr EnumArray<ArmorKind, const ByQuality*> armors{{&light_armor, &medium_armor, &heavy_armor, &shields}};

// The ranges are 1 to 3 for good, 3 to 6 for superior and 7 to 10 for artifact. They fit the
// thresholds of the enhance functions: an artifact melee weapon always reaches "ultimate", and
// good armor stays within a plain bonus.
std::optional<int> roll_enhancement(Random& random, Quality quality) {
  switch (quality) {
    case Quality::Good: return d3.roll(random);
    case Quality::Superior: return 2 + d4.roll(random);
    case Quality::Artifact: return 6 + d4.roll(random);
    default: return std::nullopt;
  }
}

// Unlike equipment, a special item needs a power at any quality, so poor and normal get 1.
// Superior starts at 4, one past the lesser tables of special_item, so it always draws from the
// stronger ones. An artifact roll of 4 gives 10, the one power that can bring the best item.
int roll_special_power(Random& random, Quality quality) {
  switch (quality) {
    case Quality::Good: return d3.roll(random);
    case Quality::Superior: return 3 + d3.roll(random);
    case Quality::Artifact: return 6 + d4.roll(random);
    default: return 1;
  }
}

// The base item is drawn and built before the power is rolled. Poor and normal give no power, so
// enhance is not called and the item keeps its prototype's name and bonus.
EntityRef draw(Game& game, const ByQuality& list, Quality quality, void (*enhance)(Game&, Entity&, int)) {
  EntityRef item = game.items.make(random_item(game.random, list[quality]));
  if (const auto power = roll_enhancement(game.random, quality)) enhance(game, *item, *power);
  return item;
}

}  // namespace

EntityRef melee_weapon(Game& game, WeaponSize size, Quality quality) {
  return draw(game, *melee_weapons[size], quality, enhance_weapon);
}

EntityRef ranged_weapon(Game& game, Quality quality) { return draw(game, ranged_weapons, quality, enhance_ranged); }

EntityRef armor(Game& game, ArmorKind kind, Quality quality) {
  return draw(game, *armors[kind], quality, enhance_armor);
}

EntityRef generate_equip(Game& game, std::string_view category, std::string_view kind, Quality quality) {
  if (category == "melee_weapon") {
    // A wrong kind ends in null here instead of falling through to the special kinds.
    const auto size = enum_named<WeaponSize>(kind);
    return size ? melee_weapon(game, *size, quality) : nullptr;
  }
  if (category == "armor") {
    const auto weight = enum_named<ArmorKind>(kind);
    return weight ? armor(game, *weight, quality) : nullptr;
  }
  if (category == "ranged_weapon") return ranged_weapon(game, quality);

  // The kind plays no part from the ranged weapons on. The power is rolled only once the category
  // is known, so unknown words use up no random number.
  const auto special = enum_named<SpecialKind>(category);
  return special ? game.pgc_treasure.special_item(roll_special_power(game.random, quality), *special) : nullptr;
}

}  // namespace tarnwick
