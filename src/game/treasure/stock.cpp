/*
 * Builds the starting pool for one kind of treasure. stock_pool looks up how many items to draw
 * for the kind and mode, gives that range to a Stocker and runs the filling method for the kind,
 * once for each subtype where there are subtypes. Items are later taken from the back of a pool,
 * so the order of adding decides the order of handing out. Equipment, special and magic items are
 * also filed under a subtype and a level, which later requests search by.
 */
#include "game/treasure/stock.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/entities/items/items.h"
#include "game/magic/spell.h"
#include "game/magic/spellbooks.h"
#include "game/treasure/generate.h"
#include "game/treasure/pgc_treasure.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

using enum TreasureKind;

struct Range {
  int min = 0;
  int max = 0;
};

using RangeByMode = EnumArray<TreasureMode, Range>;

/// Drawn once for each book, each subtype or else the whole pool.
RangeByMode count_ranges(TreasureKind kind) {
  // The ranges stand in the order of the TreasureMode enumerators, by which the result is indexed.
  // CombatBooks indoors has eight idents at 2 to 4 copies each, so 16 to 32 books.
  const auto ranges = [](Range outdoor, Range indoor, Range vault) { return RangeByMode{{outdoor, indoor, vault}}; };
  switch (kind) {
    case StatBooks: return ranges({0, 0}, {3, 4}, {2, 3});
    case SkillBooks: return ranges({0, 0}, {3, 4}, {3, 3});
    case CombatBooks: return ranges({0, 0}, {2, 4}, {2, 3});
    case SpellBooks: return ranges({0, 0}, {1, 3}, {1, 2});
    case Elixers: return ranges({8, 16}, {7, 14}, {6, 12});
    case Equip: return ranges({16, 32}, {10, 20}, {9, 18});
    case Special: return ranges({2, 4}, {4, 6}, {3, 4});
    case Magic: return ranges({2, 3}, {2, 4}, {2, 3});
    case Lockpicks: return ranges({0, 0}, {1, 2}, {1, 2});
    case Scrolls: return ranges({6, 12}, {4, 6}, {4, 6});
    default: return {};
  }
}

class Stocker {
 public:
  Stocker(Game& game, Range counts) : game_{game}, random_{game.random}, counts_{counts} {}

  TreasurePool pool;

  void books(std::initializer_list<std::string_view> idents) {
    for (const std::string_view ident : idents) add_copies(ident);
    shuffle(random_, pool);
  }

  /// The best come last, and so are handed out first.
  void spell_books(bool high_spells) {
    std::vector<std::string> advanced;
    for (const EntityRef& book : arcane_books(game_)) {
      const int level = spell_level(*book);
      // Without high spells, books up to level 2 get copies and a single random book above level 2
      // joins them below. With high spells, level 1 is left out and the higher levels get copies.
      if (high_spells ? level > 1 : level < 3) add_copies(book->ident);
      if (level > 2) advanced.push_back(book->ident);
    }
    if (!high_spells && !advanced.empty()) add(random_item(random_, advanced));
    // The shuffle comes before the sort so that books of the same level lie in random order.
    pool = sorted(shuffled(random_, pool), [&](const PooledItem& a, const PooledItem& b) {
      return spell_level(*a.item) < spell_level(*b.item);
    });
  }

  void elixers() {
    for (int left = draw_count(); left > 0; --left) add(random_item(random_, names("elixer", "shield_brew")));
  }

  void equipment(std::string_view category) {
    const std::array<int, 3> shares = quality_shares(draw_count());
    // The shares are in a fixed order and the qualities are not, so which quality gets which share
    // varies with each subtype.
    const auto qualities = shuffled(random_, std::vector{Quality::Good, Quality::Superior, Quality::Artifact});
    for (std::size_t turn = 0; turn < shares.size(); ++turn) {
      for (int left = shares[turn]; left > 0; --left) add_equipment(category, qualities[turn]);
    }
  }

  /// Their levels lie in overlapping bands that together span all levels.
  void special_items(std::string_view subtype) {
    const int count = draw_count();
    // The count is a divisor, so the range for this kind must start above zero. A count of 4 makes
    // the step 2.5 and the bands 1 to 4, 3 to 6, 6 to 9 and 8 to 10.
    const double step = static_cast<double>(max_item_power) / count;
    double start = 1;
    for (int left = count; left > 0; --left) {
      add_special(subtype, random_.between(floor_int(start), std::min(max_item_power, ceil_int(start + step))));
      start = std::min<double>(max_item_power, start + step);
    }
  }

  void magic_items(std::string_view subtype) {
    const int count = draw_count();
    // Rounding the width up lets the bands reach the top level. A count of 3 makes the width 4 and
    // the bands 1 to 4, 4 to 8 and 8 to 10; the clamps keep out level 0 and levels above the
    // maximum.
    const int width = ceil_int(static_cast<double>(max_item_power) / count);
    for (int band = 0; band < count; ++band) {
      add_special(subtype, random_.between(std::max(1, width * band), std::min(max_item_power, width * (band + 1))));
    }
  }

  // The numbers here are fixed and use no drawn count. Indoors the orb goes in last and so is the
  // first light handed out.
  void lights(TreasureMode mode) {
    const bool indoor = mode == TreasureMode::Indoor;
    for (int torches = indoor ? 1 : 2; torches > 0; --torches)
      add_light("torch01", 3).intensity = random_.between(3, 4);
    add_light("lantern01", 6).intensity = random_.between(5, 6);
    add_light("lantern02", 8).intensity = random_.between(6, 8);
    if (indoor) add_light("lightorb", 9);
  }

  void lockpicks() {
    for (int left = draw_count(); left > 0; --left) {
      const int bonus = d3.roll(random_);
      Entity& picks = add("lockpicks");
      // The name and the modifier come from the same roll and must agree.
      picks.name = fmt::format("lock picks +{}", bonus);
      picks.item->mods = Mods{{"pick_lock", bonus}};
    }
  }

  void scrolls() {
    for (int left = draw_count(); left > 0; --left) {
      Entity& scroll = add(random_item(random_, scroll_idents));
      scroll.item->power_level = d6.roll(random_) + 1;
    }
  }

 private:
  int draw_count() { return random_.between(counts_.min, counts_.max); }
  int spell_level(const Entity& book) const { return game_.spells.at(book.item->spell).level; }

  // The reference is to the entity and not to its slot in the pool, so it stays good when the pool
  // grows.
  Entity& add(std::string_view ident) {
    pool.push_back({game_.items.make(ident)});
    return *pool.back().item;
  }

  void add_copies(std::string_view ident) {
    for (int left = draw_count(); left > 0; --left) add(ident);
  }

  Item& add_light(std::string_view ident, int level) {
    Item& light = *add(ident).item;
    light.level = level;
    return light;
  }

  // The subtype must be the name of a SpecialKind, because the result of the lookup is used with
  // no fallback.
  void add_special(std::string_view subtype, int level) {
    pool.push_back({game_.pgc_treasure.special_item(level, enum_named<SpecialKind>(subtype).value()), subtype, level});
  }

  std::string_view draw_equipment_kind(std::string_view category) {
    if (category == "melee_weapon") return random_item(random_, enum_names(WeaponSize{}));
    return category == "armor" ? random_item(random_, enum_names(ArmorKind{})) : "";
  }

  void add_equipment(std::string_view category, Quality quality) {
    const EntityRef item = generate_equip(game_, category, draw_equipment_kind(category), quality);
    // Good pieces are filed at level 5 or 6, superior ones at 7 or 8 and artifacts at 9 or 10.
    const int least_level = quality == Quality::Artifact ? 9 : quality == Quality::Superior ? 7 : 5;
    pool.push_back({item, category, random_.between(least_level, least_level + 1)});
  }

  Game& game_;
  Random& random_;
  Range counts_;
};

}  // namespace

// Stocking and lookup both go by these words, so the two cannot drift apart. They are string
// literals, which lets a pooled item keep a view of its subtype after the vector is gone.
std::vector<std::string_view> subtypes_of(TreasureKind kind) {
  switch (kind) {
    case Equip: return {"melee_weapon", "ranged_weapon", "armor"};
    case Special: return {"helm", "boots", "belt", "gloves", "ring", "necklace", "robe", "cloak"};
    case Magic: return {"wand", "staff"};
    default: return {};
  }
}

// Whether a third and two thirds add up to more than 1 depends on how they round, and the counts depend on that.
std::array<int, 3> quality_shares(int count) {
  const int whole = count / 3;
  const double fraction = count / 3.0 - whole;
  double counter = fraction;
  int take = whole;
  std::array<int, 3> shares{};
  for (int& share : shares) {
    share = take;
    // The running remainder decides whether the next share gets one more. A count of 12 gives 4,
    // 4, 4 and a count of 10 gives 3, 3, 4, while 11 gives 3, 4, 3.
    counter += fraction;
    if (counter > 1.0) {
      counter -= 1.0;
      ++take;
    } else {
      take = whole;
    }
  }
  return shares;
}

TreasurePool stock_pool(Game& game, TreasureKind kind, TreasureMode mode, bool high_spells) {
  Stocker stock{game, count_ranges(kind)[mode]};
  const auto for_each_subtype = [&](void (Stocker::*fill)(std::string_view)) {
    for (const std::string_view subtype : subtypes_of(kind)) (stock.*fill)(subtype);
  };
  switch (kind) {
    case StatBooks: stock.books({"strmanual", "dexmanual", "conmanual", "intmanual", "conmanual"}); break;
    case SkillBooks: stock.books({"pick_lock_book", "darkvision_book", "sneak_book", "spot_book"}); break;
    case CombatBooks:
      stock.books({"power_strike_book", "flurry_book", "spin_attack_book", "snipe_book", "rapid_shots_book",
                   "trip_book", "charge_book", "block_book"});
      break;
    case ArcanaBooks: break;
    case SpellBooks: stock.spell_books(high_spells); break;
    case Elixers: stock.elixers(); break;
    case Equip: for_each_subtype(&Stocker::equipment); break;
    case Special: for_each_subtype(&Stocker::special_items); break;
    case Magic: for_each_subtype(&Stocker::magic_items); break;
    case Lights: stock.lights(mode); break;
    case Lockpicks: stock.lockpicks(); break;
    case Scrolls: stock.scrolls(); break;
  }
  // A member of a local object is not moved implicitly, so a plain return would copy the pool.
  return std::move(stock.pool);
}

}  // namespace tarnwick
