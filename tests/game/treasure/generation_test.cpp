/*
 * Makes items from prototypes, with the equipment generator, with the magic item maker and as
 * unique sword pieces, and checks their names, slots and texts. The sweeps hand what they make to
 * expect_survives_a_save(), which archives an item, loads it again and compares the text that
 * described() gives before and after. Where an outcome depends on chance, the dice are scripted
 * just before the call that rolls them, in the order of the rolls. Each test builds its own Scene,
 * so no ration or stock carries over to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/base/entity_info.h"
#include "game/base/prototypes.h"
#include "game/entities/item_info.h"
#include "game/persistence/entity_archive.h"
#include "game/support/scene.h"
#include "game/treasure/enhancement.h"
#include "game/treasure/generate.h"
#include "game/treasure/pgc_treasure.h"
#include "game/treasure/unique_treasure.h"
#include "game/treasure/weapon_powers.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// All that the player can learn about it.
std::string described(Game& game, const Entity& item) {
  // The bars keep the four texts apart, so a word that slips from one into the next shows up as a
  // difference. An item without a short info adds an empty part.
  return joined({item.name, short_info(game, item).value_or(""), GetInfo(game, item), ItemInfo(game, item)}, "|");
}

void expect_survives_a_save(Game& game, const Entity& item) {
  const EntityRef loaded = unarchive_entity(game, archive_entity(game, item));
  // A failure here leaves this helper but not the calling test. It has to come before the lines
  // that dereference the loaded item.
  ASSERT_TRUE(loaded) << item.ident;
  EXPECT_EQ(described(game, *loaded), described(game, item));
  // Compared by itself, so that a lost curse fails even where no text tells of it.
  EXPECT_EQ(loaded->item->cursed, item.item->cursed);
}

TEST(ItemSweep, EveryPrototypeCanBeClonedDescribedAndSaved) {
  Scene scene{"@"};
  std::set<std::string> idents;
  for (const ProtoGroup& group : scene.game.items.groups()) {
    for (const Prototype& prototype : group) {
      // insert() answers false for an ident seen before, so an ident used twice fails, be it
      // within a group or across groups. make() below gets nothing but the ident to find the
      // prototype by.
      EXPECT_TRUE(idents.insert(prototype.ident).second) << prototype.ident;
      expect_survives_a_save(scene.game, *scene.game.items.make(prototype.ident));
    }
  }
}

TEST(ItemSweep, EveryKindAndQualityOfEquipment) {
  constexpr std::pair<const char*, const char*> codes[]{
      {"melee_weapon", "small"}, {"melee_weapon", "medium"}, {"melee_weapon", "large"}, {"ranged_weapon", ""},
      {"armor", "light"},        {"armor", "medium"},        {"armor", "heavy"},        {"armor", "shield"}};
  Scene scene{"@"};
  for (int seed = 0; seed < 50; ++seed) {
    scene.game.random.seed(seed);
    for (const auto& [category, kind] : codes) {
      for (const Quality quality : every<Quality>()) {
        const EntityRef item = generate_equip(scene.game, category, kind, quality);
        // This leans on the order of Quality's values: from Good upwards the name must show a
        // bonus, and below Good it must not.
        EXPECT_EQ(contains(item->name, " +"), quality >= Quality::Good) << item->name;
        // Saves are checked for the seeds 0, 10, 20, 30 and 40, which spares nine tenths of the
        // archiving.
        if (seed % 10 == 0) expect_survives_a_save(scene.game, *item);
      }
    }
  }
  // An unknown kind of a known category and an unknown category both give an empty reference.
  EXPECT_FALSE(generate_equip(scene.game, "armor", "good", Quality::Good));
  EXPECT_FALSE(generate_equip(scene.game, "teapot", "", Quality::Good));
}

TEST(ItemSweep, EveryKindOfMagicItemFitsItsSlotAndNamesRealPowers) {
  using enum Slot;
  // Filled by position, in the order of SpecialKind's values. A kind that is added or moved there
  // needs the same change here, or the later kinds are checked against the wrong slots.
  constexpr EnumArray<SpecialKind, Slot> slots{
      {Head, Boots, Belt, Gloves, Ring, Necklace, Robe, Cloak, HandRight, HandRight}};
  Scene scene{"@"};
  std::set<std::string> seen;
  for (int round = 0; round < 30; ++round) {
    for (const SpecialKind kind : every<SpecialKind>()) {
      for (int power = 1; power <= max_item_power; ++power) {
        const EntityRef item = scene.game.pgc_treasure.special_item(power, kind);
        EXPECT_EQ(item->item->slot, slots[kind]) << item->name;
        // A name goes through the archive the first time it turns up; later items of the same name
        // have just their slot checked.
        if (seen.insert(item->name).second) expect_survives_a_save(scene.game, *item);
      }
    }
  }
}

TEST(Enhancement, APoorBonusRollIsMadeUpForWithAnAbility) {
  Scene scene{"@"};
  const EntityRef sword = scene.game.items.make("longsword01");
  scene.dice({1, 3, 2});  // The bonus, the set, the race.
  enhance_weapon(scene.game, *sword, 3);
  EXPECT_EQ(sword->name, "greater longsword +1");
  EXPECT_EQ(short_info(scene.game, *sword),
            "1d8+1 damage\n19-20 x2 critical\npenetrates damage reduction\nbonus vs. orc enemies");
  // A new sword of the same ident still reads as the plain one, so the enhancement changed that
  // one item and not the prototype.
  EXPECT_EQ(short_info(scene.game, *scene.game.items.make("longsword01")), "1d8 damage\n19-20 x2 critical");
}

TEST(Enhancement, ARiposteTakesThePlaceOfAPower) {
  Scene scene{"@"};
  const EntityRef rapier = scene.game.items.make("rapier01");
  scene.dice({2, 25, 11});  // A set of one power, the riposte roll, its chance.
  enhance_weapon(scene.game, *rapier, 7);
  EXPECT_EQ(rapier->name, "ultimate rapier +3");
  EXPECT_EQ(weapon_power_info(*rapier), "?");
  // The last die is the chance itself: 11 rolled reads as 11 %.
  EXPECT_THAT(ItemInfo(scene.game, *rapier), HasSubstr("+11 % riposte"));
}

TEST(Enhancement, ArmorIsNamedForWhatWasAdded) {
  Scene scene{"@"};
  const EntityRef plate = scene.game.items.make("fullplate01");
  scene.dice({15, 2});  // The shield modifier, the added bonus.
  enhance_armor(scene.game, *plate, 7);
  EXPECT_EQ(plate->name, "ultimate full plate +2");
  EXPECT_EQ(GetInfo(scene.game, *plate),
            "+10 armor\n\ncan't sneak\n+3 resist damage\n+2 resist energy\n+5 shield\n"
            "-2 dex\n-2 initiative\n-2 arcane\n-1 move");
}

TEST(MagicItems, RaritiesAreRationedUntilTheNextWorld) {
  Scene scene{"@"};
  PGCTreasure& maker = scene.game.pgc_treasure;
  const auto names_from_row = [&](SpecialKind kind, int row, int count) {
    std::vector<std::string> made;
    for (int left = count; left > 0; --left) {
      // Each item gets its own die, so each call is sent to the same row. The fourth ring comes
      // out different although its die was a 4 like those before it.
      scene.dice({row});
      made.push_back(maker.special_item(6, kind)->name);
    }
    return made;
  };
  const auto regeneration = "ring of regeneration";
  for (int world = 0; world < 2; ++world) {
    EXPECT_THAT(names_from_row(SpecialKind::Ring, 4, 4),
                ElementsAre(regeneration, regeneration, regeneration, "acolytes ring"));
    EXPECT_THAT(names_from_row(SpecialKind::Staff, 3, 3),
                ElementsAre("staff of messiah", "spent staff", "staff of messiah"));
    EXPECT_EQ(maker.next_keycode(), 1);
    // This gives back the rations and restarts the keycodes. Without it the second pass would not
    // begin with three rings of regeneration again.
    maker.reset();
  }
}

TEST(UniqueSwords, SixPairsOfDifferentColoursAndThenNoMore) {
  Scene scene{"@"};
  std::set<std::string> colors;
  while (const auto pieces = scene.game.unique_treasure.make_sword_pieces()) {
    const Item& hilt = *pieces->hilt->item;
    // An assertion and not an expectation, so that a maker that began to repeat its colours would
    // end the loop.
    ASSERT_TRUE(colors.insert(hilt.color).second);
    EXPECT_EQ(pieces->blade->item->color, hilt.color);
    // Both halves must name the same finished sword, and the sword made from that ident must have
    // their colour.
    EXPECT_EQ(pieces->blade->item->combine_result, hilt.combine_result);
    EXPECT_EQ(scene.game.items.make(hilt.combine_result)->item->color, hilt.color);
    EXPECT_THAT(GetInfo(scene.game, *pieces->blade), HasSubstr("@anvil@"));
    expect_survives_a_save(scene.game, *pieces->blade);
  }
  EXPECT_EQ(colors.size(), 6u);
}

}  // namespace
}  // namespace tarnwick
