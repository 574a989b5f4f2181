/*
 * Uses books, potions and keys the way a player does and checks what they change, whether they are
 * used up and whether a round passes. The use helper gives the leader a new item and runs the
 * named action on it, while the scripted frontend supplies the taps that pick a target and the
 * dice supply the amounts. An item that still has a holder afterwards was kept, and one without
 * was consumed. Pouring is driven through the item's behaviour directly, and the last tests cover
 * the texts that items show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/action/action_registry.h"
#include "game/action/offers.h"
#include "game/base/behaviour.h"
#include "game/base/entity_info.h"
#include "game/base/game_time.h"
#include "game/base/prototypes.h"
#include "game/character/attributes.h"
#include "game/character/equipment.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/entities/item_info.h"
#include "game/support/scene.h"

namespace tarnwick {
namespace {

/// The leader uses a new item of its pack.
EntityRef use(Scene& scene, std::string_view action, std::string_view ident) {
  // The reference is returned because the item may have left the pack by then, and the tests ask
  // it for its holder.
  EntityRef item = scene.give(scene.hero(), ident);
  scene.run(action, scene.hero(), item);
  return item;
}

TEST(Books, ConstitutionBringsMoreHitPointsWhenItsBonusGrows) {
  Scene scene{"@"};
  EXPECT_FALSE(use(scene, "study", "conmanual")->holder());
  // The leader starts with 20. The first manual adds 2, while the second brings the base to 29, a
  // larger step because the bonus grows with it. Current hit points stay at 20, so studying does
  // not heal.
  EXPECT_EQ(max_hp(scene.hero()), 22);
  use(scene, "study", "conmanual");
  EXPECT_EQ(scene.hero().character->hp, (HitPoints{.base = 29, .current = 20}));
}

TEST(Books, TeachTheModifierOrSkillThatTheRulesRead) {
  Scene scene{"@"};
  EXPECT_EQ(use(scene, "study", "trip_book")->name, "Book of trip");
  // The name on the cover is not the key that is raised: the book of trip has to raise
  // trip_attack, the modifier looked up here.
  EXPECT_EQ(mod(scene.hero(), "trip_attack"), 1);
  EXPECT_EQ(use(scene, "study", "pick_lock_book")->name, "Handbook of pick lock");
  EXPECT_EQ(skill_ranks(scene.hero(), Skill::PickLock), 1);
}

TEST(Books, TheSacredBookHasThreeBlessings) {
  Scene scene{"@"};
  for (const int blessing : {1, 2, 3}) {
    // The die alone picks the blessing, so scripting 1, 2 and 3 in turn grants each of them once.
    scene.dice({blessing});
    use(scene, "study", "sacred_book");
  }
  EXPECT_EQ(stat(scene.hero(), Stat::Dex), 11);
  EXPECT_EQ(skill_ranks(scene.hero(), Skill::Climb), 1);
  EXPECT_EQ(dr(scene.hero()), 1);
  EXPECT_EQ(er(scene.hero()), 1);
}

TEST(Books, AreStudiedByMembersOnlyAndAStudyThatComesToNothingTakesNoTime) {
  Scene scene{"@1e"};
  // Choosing a member happens on the map, so the pane is set beforehand to show that it is the
  // same again after a cancelled and after a successful study.
  scene.frontend.pane = Pane::Right;
  const int rounds = scene.game.time.rounds;
  // The enemy is refused, and a tap on the prompt cancels.
  for (const std::deque<Point>& taps : {std::deque<Point>{{3, 1}}, std::deque<Point>{}}) {
    scene.frontend.taps = taps;
    EXPECT_TRUE(use(scene, "study", "strmanual")->holder());
    EXPECT_EQ(stat(scene.enemy(), Stat::Str), 10);
    EXPECT_EQ(scene.game.time.rounds, rounds);
    EXPECT_EQ(scene.frontend.pane, Pane::Right);
  }
  // One message for two attempts: it comes from the tap on the enemy, while the attempt without
  // taps ends silently.
  EXPECT_EQ(scene.floated(), std::vector<std::string>{"select a party member"});

  scene.frontend.taps = {{2, 1}};
  EXPECT_FALSE(use(scene, "study", "strmanual")->holder());
  EXPECT_EQ(stat(scene.hero(1), Stat::Str), 11);
  EXPECT_EQ(scene.game.time.rounds, rounds + 1);
  EXPECT_EQ(scene.frontend.pane, Pane::Right);
}

TEST(Potions, GoToTheChosenCompanionAndAreKeptWhenNobodyIsChosen) {
  Scene scene{"@1."};
  scene.frontend.taps = {{3, 1}};
  EXPECT_TRUE(use(scene, "drink", "elixer")->holder());
  // The tap on the empty cell was spent on the first elixir, so this one finds no tap at all. Both
  // ways of choosing nobody keep the potion.
  EXPECT_TRUE(use(scene, "drink", "elixer")->holder());

  scene.frontend.taps = {{2, 1}};
  EXPECT_FALSE(use(scene, "drink", "elixer")->holder());
  EXPECT_EQ(max_hp(scene.hero()), 20);
  // Base and current both reach 22, so the elixir raises the maximum and fills it, and only for
  // the companion who was tapped.
  EXPECT_EQ(scene.hero(1).character->hp, (HitPoints{.base = 22, .current = 22}));
  EXPECT_FALSE(scene.hero(1).meters_shown);
}

TEST(Potions, ShieldBrewsAddUp) {
  Scene scene{"@"};
  for (int brew = 0; brew < 2; ++brew) {
    // The dice add up to 7, and two brews give 14, so the second adds to the first instead of
    // replacing it.
    scene.dice({1, 1, 1, 1, 1, 2});
    use(scene, "drink", "shield_brew");
  }
  EXPECT_EQ(temp_hp(scene.hero()), 14);
  // A leader without companions is the only possible drinker, so no question is asked.
  EXPECT_EQ(scene.frontend.questions, 0);
}

TEST(Potions, AcidIsUsedUpEvenByTheImmune) {
  Scene scene{"@"};
  scene.dice({1, 2, 3, 4});
  use(scene, "drink", "green_acid");
  // The first potion took 1 + 2 + 3 + 4 = 10 of the 20 hit points. From here on the second must
  // leave them at 10 and still be used up.
  scene.hero().character->immune = {Effect::Acid};
  EXPECT_FALSE(use(scene, "drink", "green_acid")->holder());
  EXPECT_EQ(scene.hero().character->hp.current, 10);
}

TEST(Potions, PouredAcidEatsWoodenDoorsAndCreaturesAndTheOthersOnlyReachADoor) {
  Scene scene{"@..e"};
  const EntityRef wooden = scene.put("doorwoodwoodEW", {2, 1});
  const EntityRef iron = scene.put("doorironEW", {3, 1});
  const EntityRef orc = scene.enemy().ref();
  const auto pour = [&](std::string_view ident, Point cell) {
    const EntityRef potion = scene.give(scene.hero(), ident);
    const Behaviour& liquid = potion->behaviour();
    ASSERT_TRUE(liquid.pour);
    scene.act([&] {
      // Pouring needs an action that names who pours and where. A wait action serves as that
      // carrier, and the animation, where the liquid has one, comes before the effect.
      const ActionRef pouring = scene.game.actions.make("wait", scene.hero().ref(), cell);
      if (liquid.animate_pour) liquid.animate_pour(scene.game, *potion, *pouring, cell);
      liquid.pour(scene.game, *potion, *pouring, cell);
    });
    EXPECT_FALSE(potion->holder()) << ident << " is used up";
  };

  for (const char* ident : {"elixer", "shield_brew"}) pour(ident, wooden->cell());
  EXPECT_EQ(wooden->state, State::Shut);

  pour("green_acid", iron->cell());
  EXPECT_FALSE(CheckPassable(scene.game, iron->cell()));
  pour("green_acid", wooden->cell());
  EXPECT_EQ(wooden->state, State::Broken);
  EXPECT_TRUE(CheckPassable(scene.game, wooden->cell()));
  for (const Offer& offer : ValidActions(scene.game, scene.hero(), *wooden)) {
    // An offer may hold something other than an action, in which case the pointer is null and the
    // offer passes. A broken door must be offered neither open nor close.
    const auto* deed = std::get_if<ActionRef>(&offer);
    EXPECT_FALSE(deed && ((*deed)->name == "open" || (*deed)->name == "close")) << (*deed)->name;
  }

  const int before = orc->character->hp.current;
  scene.dice({1, 2, 3, 4});
  pour("green_acid", orc->cell());
  // The same four dice as for drinking, 1 + 2 + 3 + 4, cost the orc 10.
  EXPECT_EQ(orc->character->hp.current, before - 10);
}

TEST(EverydayItems, TheKeyringCountsKeysThatHaveOpenedNothing) {
  Scene scene{"@"};
  for (const int code : {1, 2, 3}) {
    const EntityRef key = scene.game.items.make("key01");
    key->lock->keycode = code;
    insert_item(scene.game, scene.hero(), key);
  }
  use_key(scene.hero(), 2);
  // The ring itself is new and in nobody's pack, so the count comes from the keys the hero
  // carries. Of the codes 1, 2 and 3 only 2 has been used, which leaves two.
  EXPECT_EQ(short_info(scene.game, *scene.game.items.make("keyring")), "2 unused keys");
}

TEST(ItemHelp, FallsBackOnAbilitiesForItemsAlone) {
  Scene scene{"@"};
  const auto help = [&](std::string_view ident) { return GetInfo(scene.game, *scene.game.items.make(ident)); };
  EXPECT_EQ(help("leather01"), "+2 armor\n\nNo special attributes.");
  // An item without abilities gives an empty text, while the bare entity below, which is no item,
  // gets the general sentence.
  EXPECT_EQ(help("cloak01"), "");
  EXPECT_EQ(GetInfo(scene.game, Entity{}), "No info available for this entity.");
}

}  // namespace
}  // namespace tarnwick
