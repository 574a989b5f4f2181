/*
 * Defines the unique swords and hands them out as pairs of broken pieces. load_unique_swords
 * registers a prototype for each sword and for the two pieces, and this must be done before
 * make_sword_pieces asks the game to make them. PGCUniqueTreasure keeps its own list of sword
 * idents, read from the same table, and strikes one off at each successful call. A piece remembers
 * the ident of its sword as its combine result.
 */
#include "game/treasure/unique_treasure.h"

#include "game/base/game.h"
#include "game/entities/items/item_kit.h"
#include "util/lists.h"
#include "util/value.h"

namespace tarnwick {
namespace {

constexpr auto piece_info =
    "This is a piece of a magical weapon. There is another pieces of this weapon somewhere in the world, look for "
    "pieces that emanate an aura of the same color. If you put both pieces on an @anvil@, you can reassemble them into "
    "a powerful artifact.";

/// Its `powers` lie dormant until it is reforged.
struct UniqueSword {
  // The first key is the ident that PGCUniqueTreasure hands out. Further keys are registered as
  // prototypes too but are not drawn, so their order matters.
  ItemKeys keys;
  // The name spells out the bonus, so a change to one needs the same change to the other.
  std::string name;
  std::string damage;
  int bonus;
  Category category;
  std::vector<std::string> damage_type;
  std::vector<std::string> powers;
  // Each sword has a colour of its own. Players match pieces by it, so two swords must not share
  // one.
  std::string color;
  Mods mods;
};

std::vector<UniqueSword> unique_swords() {
  using enum Category;
  const Mods longsword{{"spin_attack", 2}, {"power_strike", 2}, {"flurry", 2}};
  const Mods greatsword{{"high_ground", 4}, {"spin_attack", 4}, {"power_strike", 4}, {"flurry", -4}};
  const Mods shortsword{{"high_ground", -1}, {"flurry", 2}, {"spin_attack", 1}};
  // clang-format off
  return {
      {{{"perfectsword01", "greatsword02"}},
       "perfect sword +12", "1d6", 12, OneHanded, {"slashing", "piercing"}, {}, "white", longsword},
      {{{"destroyer01", "greatsword01"}},
       "destroyer +8", "1d8", 8, OneHanded, {"slashing", "piercing"}, {"pierce", "doublestrike"}, "black", longsword},
      {{{"powersword01", "greatsword03"}, {"powersword02", "greatsword04"}},
       "mighty sword +5", "1d10", 5, TwoHanded, {"slashing"}, {"pierce", "bolt", "doublestrike"}, "purple", greatsword},
      {{{"firesword02"}, {"firesword01"}},
       "firebrand +5", "1d8", 5, OneHanded, {"slashing", "piercing"}, {"fire", "pierce"}, "red", longsword},
      {{{"icesword01"}},
       "icicle +6", "1d6", 6, Light, {"piercing"}, {"ice", "knockdown"}, "blue", shortsword},
      {{{"powershortsword01", "magicshortsword01"}},
       "unholy blade +5", "2d4", 5, Light, {"piercing"}, {"vampire", "chain_bolt"}, "green", shortsword},
  };
  // clang-format on
}

// Slot, proficiency and critical are the same for each unique sword; the rest comes from the
// table.
EntityRef prototype_of(const UniqueSword& sword) {
  return weapon_prototype(sword.name, {.slot = Slot::HandRight,
                                       .category = sword.category,
                                       .proficiency = Proficiency::Martial,
                                       .bonus = sword.bonus,
                                       .damage = sword.damage,
                                       .damage_type = sword.damage_type,
                                       .critical = Critical{19, 2},
                                       .mods = sword.mods,
                                       .powers = sword.powers,
                                       .color = sword.color});
}

EntityRef piece_prototype(std::string name) {
  EntityRef piece = item_prototype(std::move(name));
  piece->own_behaviour().long_info = piece_info;
  return piece;
}

}  // namespace

void load_unique_swords(Game& game) {
  ProtoGroup group;
  // Every key of a sword goes in, so the mighty sword is registered as both powersword01 and
  // powersword02.
  for (const UniqueSword& sword : unique_swords()) insert_table(group, pictured(game, prototype_of(sword), sword.keys));
  insert_table(group, pictured(game, piece_prototype("broken hilt"), {{"brokenhilt", "brokenswordhilt"}}));
  insert_table(group, pictured(game, piece_prototype("broken blade"), {{"brokenblade", "brokenswordblade"}}));
  ProtosAddList(game.items, std::move(group));
}

PGCUniqueTreasure::PGCUniqueTreasure(Game& game) : game_{game} {
  for (const UniqueSword& sword : unique_swords()) unique_sword_protos_.push_back(sword.keys.front().ident);
}

std::optional<SwordPieces> PGCUniqueTreasure::make_sword_pieces() {
  // The table has six swords, so the seventh call ends here.
  if (unique_sword_protos_.empty()) {
    game_.log.line("Can't generate anymore unique swords!");
    return std::nullopt;
  }
  // Logged before the draw, so the list still includes the sword about to be taken.
  game_.log.line("{}", Dump(Value::record({{"unique_sword_protos", Value::list_of(unique_sword_protos_)}})));

  shuffle(game_.random, unique_sword_protos_);
  // The whole sword is made just to read its colour and ident; only the pieces are returned. It
  // has to be made before pop_back, which destroys the string passed here.
  const EntityRef sword = game_.items.make(unique_sword_protos_.back());
  unique_sword_protos_.pop_back();

  const auto piece = [&](std::string_view ident) {
    EntityRef made = game_.items.make(ident);
    // Both pieces take the colour from the sword, and the text below names that same colour, so
    // the player can tell that they belong together.
    made->item->color = sword->item->color;
    made->item->combine_result = sword->ident;
    made->short_info = "This is a piece of a broken sword. It radiates a subtle @" + sword->item->color + "@ aura.";
    return made;
  };
  return SwordPieces{piece("brokenhilt"), piece("brokenblade")};
}

}  // namespace tarnwick
