/*
 * Checks how spells get their power and reach, and what casting costs through the spellbook,
 * scrolls and charged items. Single tests stage a small map, queue taps and dice, run one action
 * and then look at copies, charges and the clock. The sweeps at the end run whole lists of spells
 * and powers over the same five targets at three strengths and rely on the scene to report a
 * fault.
 */
#include "game/action/action_registry.h"
#include "game/base/game_time.h"
#include "game/base/loaders.h"
#include "game/character/containers.h"
#include "game/character/health.h"
#include "game/character/movement.h"
#include "game/magic/casting_scene.h"
#include "game/magic/granted_power.h"
#include "game/magic/mushrooms.h"
#include "game/magic/spellbooks.h"

namespace tarnwick {
namespace {

// The name and the base item are the same for a scroll and a wand here; the fields laid over the
// base make the difference. The item is stowed with the leader, so a test can tell that it was
// used up when its holder is gone.
EntityRef give_item(Scene& scene, Item fields) {
  EntityRef item = LoadItem(scene.game, "relic", std::move(fields), "magicbook01");
  ContainerStow(scene.hero(), item);
  return item;
}

TEST(Spells, AreAllRegisteredWithHelpAndAllButEscapeWithABook) {
  CastingScene scene{"@"};
  EXPECT_EQ(scene.game.spells.all().size(), 23u);
  EXPECT_EQ(arcane_books(scene.game).size(), 22u);
  for (const auto& [ident, spell] : scene.game.spells.all()) EXPECT_TRUE(shown_text(spell.long_info)) << ident;
}

// Intelligence 16 adds 3, which is all that push has. bolt makes 2 + 1 + 3 = 6. bolt_2 makes 2 + 3
// = 5: it shares bolt's bonus but not its rank, and the 50 entered under its own ident counts for
// nothing. heal_all takes heal's bonus, 4 + 3 = 7.
TEST(Spells, DrawPowerFromRanksAndTheRightModifier) {
  CastingScene scene{"@"};
  Character& caster = *scene.hero().character;
  caster.stats[Stat::Int] = 16;
  caster.bonuses = {{"bolt", 2}, {"bolt_2", 50}, {"heal", 4}};
  caster.spellrank = {{"bolt", 1}};
  for (const auto& [ident, power] : {std::pair{"bolt", 6}, {"bolt_2", 5}, {"heal_all", 7}, {"push", 3}}) {
    EXPECT_EQ(make_cast(scene.game, scene.game.spells.at(ident), scene.hero())->power(), power) << ident;
  }
}

TEST(Spells, WidenWithPower) {
  CastingScene scene{"@"};
  // The pairs sit on both sides of a step: blast goes from 2 to 3 at power 10 and is still 3 at
  // 13, and curse goes from 1 to 2 at power 4. A negative power still leaves drain a radius of 1.
  // Web's 4 / 3.0 needs the decimal point, as integer division would give 1.
  const std::tuple<const char*, int, double> cases[] = {
      {"blast", 9, 2},    {"blast", 10, 3}, {"blast", 13, 3}, {"psybomb", 5, 1.5}, {"psybomb", 20, 3}, {"drain", -2, 1},
      {"heal_all", 4, 4}, {"curse", 3, 1},  {"curse", 4, 2},  {"curse", 20, 3},    {"web", 4, 4 / 3.0}};
  for (const auto& [ident, power, radius] : cases) {
    EXPECT_DOUBLE_EQ(scene.prepare_cast(ident, power, scene.hero())->effect_radius(), radius) << ident << power;
  }
}

TEST(Casting, UsesUpACopyAndTimeUnlessCancelled) {
  CastingScene scene{"@.e"};
  Character& caster = *scene.hero().character;
  caster.spellbook["bolt"] = 1;
  // With neither a target nor a tap to give one, the cast is cancelled, and a cancelled cast may
  // cost neither the copy nor the time. The second cast brings its target along and pays both.
  scene.run(scene.prepare_cast("bolt", 1, scene.hero()));
  EXPECT_EQ(caster.spellbook["bolt"], 1);
  EXPECT_EQ(scene.game.time.now(), 0);

  scene.run(scene.prepare_cast("bolt", 1, scene.hero(), Point{3, 1}));
  EXPECT_EQ(caster.spellbook["bolt"], 0);
  EXPECT_EQ(caster.queued_spells["bolt"], 1);
  EXPECT_EQ(scene.game.time.now(), 1);
}

TEST(Casting, IsOfferedInAFightOnlyForOnesOwnAffordableSpells) {
  CastingScene scene{"@1e"};
  // The spells on offer are the leader's throughout, and only the one who asks changes. So an ally
  // may ask for them outside a fight, but in a fight the leader alone may, and not once his turn
  // is partly spent.
  const auto offered = [&](Entity& actor) {
    return scene.game.actions.make("cast_spell", actor.ref(), scene.hero())->validate().offered();
  };
  EXPECT_FALSE(offered(scene.hero()));
  scene.hero().character->spellbook["bolt"] = 1;
  EXPECT_TRUE(offered(scene.hero(1)));
  scene.stage_fight({});
  EXPECT_FALSE(offered(scene.hero(1)));
  EXPECT_TRUE(offered(scene.hero()));
  scene.hero().character->partial = true;
  EXPECT_FALSE(offered(scene.hero()));
}

TEST(Mushrooms, ArePickedInPassingAndPrepareQueuedSpells) {
  CastingScene scene{"@..e", "...."};
  scene.hero().character->queued_spells["bolt"] = 2;
  const EntityRef patch = scene.put("mushroompatch", {3, 2});
  // The enemy steps from {4, 1} right onto the patch and leaves it standing, so creatures do not
  // pick.
  scene.act([&] { step_actor(scene.game, scene.enemy(), {-1, 1}); });
  EXPECT_TRUE(patch->on_map());
  // The hero ends at {2, 1}, diagonally beside the patch and not on it: coming near is enough to
  // pick it. One of the two queued bolts is prepared at once, which leaves one in the queue.
  scene.act([&] { step_actor(scene.game, scene.hero(), {1, 0}); });
  EXPECT_FALSE(patch->on_map());
  EXPECT_TRUE(scene.said("prepared bolt"));
  EXPECT_EQ(scene.hero().character->queued_spells["bolt"], 1);
  EXPECT_EQ(scene.game.mushrooms.stock[Flavor::Red], 0);
  EXPECT_EQ(scene.game.mushrooms.stock[Flavor::Blue], 1);
}

TEST(Learning, NeedsIntelligenceAndThenRaisesTheRankThreeTimes) {
  CastingScene scene{"@"};
  Character& learner = *scene.hero().character;
  // Answers whether the book was used up: a refused book stays with its holder.
  const auto study = [&] {
    const EntityRef book = scene.give(scene.hero(), "chainbolt01");
    scene.run("learn_spell", scene.hero(), book);
    return !book->holder();
  };
  learner.stats[Stat::Int] = 14;
  EXPECT_FALSE(study());
  learner.stats[Stat::Int] = 15;
  // The first of the four books enters the spell with no copies prepared, and the other three
  // raise its rank from 0 to 3. A fifth is refused and kept.
  for (int books = 0; books < 4; ++books) EXPECT_TRUE(study());
  EXPECT_FALSE(study());
  EXPECT_EQ(learner.spellbook, (Counts{{"bolt_2", 0}}));
  EXPECT_EQ(learner.spellrank["bolt_2"], 3);
}

TEST(Learning, GoesToTheChosenMember) {
  CastingScene scene{"@1e"};
  scene.hero(1).character->stats[Stat::Int] = 12;
  const EntityRef book = scene.put("web01", {1, 1});
  // One tap is used per attempt. The first falls on the enemy, who is no party member, so the
  // attempt ends with the message and the book stays for the second.
  scene.frontend.taps = {{3, 1}, {2, 1}};
  scene.run("learn_spell", scene.hero(), book);
  EXPECT_TRUE(scene.said("select a party member"));
  scene.run("learn_spell", scene.hero(), book);
  EXPECT_TRUE(scene.hero(1).character->spellbook.contains("web"));
  EXPECT_FALSE(book->on_map());
}

TEST(Scrolls, CastAtTheirOwnPowerAndSurviveACancel) {
  CastingScene scene{"@"};
  scene.hero().character->spellbook["shield"] = 1;
  const EntityRef scroll = give_item(scene, {.power_level = 2, .spell = "shield"});
  scene.run("use_scroll", scene.hero(), scroll);
  EXPECT_TRUE(scroll->holder());

  scene.frontend.taps = {{1, 1}};
  // The die of 5 and the scroll's own power of 2 make the 7 temporary hit points. The copy in the
  // spellbook must stay, since the scroll pays for the cast.
  scene.dice({5});
  scene.run("use_scroll", scene.hero(), scroll);
  EXPECT_FALSE(scroll->holder());
  EXPECT_EQ(temp_hp(scene.hero()), 7);
  EXPECT_EQ(scene.hero().character->spellbook["shield"], 1);
}

TEST(Powers, SpendAChargeAndRestForARoundInAFight) {
  CastingScene scene{"@"};
  const EntityRef wand = give_item(scene, {});
  wand->charges = 2;
  // The power is asked for again at each check, so the charges and the rest must be found from the
  // wand or the game, not from an earlier power.
  const auto power = [&] { return make_power(scene.game, "minorheal", scene.hero(), *wand); };
  scene.stage_fight({});
  // No tap is queued yet, so this use is cancelled and must cost neither a charge nor the round's
  // rest. The two taps below serve the two real uses, which empty the wand and hide the power.
  scene.run(power());
  EXPECT_TRUE(power()->validate().offered());

  scene.frontend.taps = {{1, 1}, {1, 1}};
  scene.run(power());
  EXPECT_EQ(power()->validate().reason(), "heal @-1@");
  scene.game.time.next_round();
  EXPECT_TRUE(power()->validate().offered());
  scene.run(power());
  EXPECT_TRUE(power()->validate().hidden());
}

/// Tries a deed on the leader, an ally, an enemy, a wall and bare ground. The scene fails the test on any fault.
void sweep(const std::function<ActionRef(CastingScene&, Point, int power)>& deed) {
  CastingScene scene{".......", ".@1.e#.", "....e.~"};
  const std::vector<EntityRef> everyone{scene.hero(0).ref(), scene.hero(1).ref(), scene.enemy(0).ref(),
                                        scene.enemy(1).ref()};
  // Nobody may die in the fifteen deeds that share this scene, or later ones would miss their
  // target.
  for (const EntityRef& each : everyone) each->character->hp = {100000, 100000};
  for (const int power : {-2, 1, 14}) {
    for (const Point cell : {Point{2, 2}, {3, 2}, {5, 2}, {6, 2}, {1, 1}}) {
      // A spell that asks for a second cell gets the first one again at a positive power, and its
      // right-hand neighbour at the negative one.
      scene.frontend.taps = {cell, cell + Point{power > 0 ? 0 : 1, 0}};
      scene.run(deed(scene, cell, power));
      // A deed may start a fight or leave work queued, and either would change what the next deed
      // is allowed to do.
      scene.game.env.end_combat();
      scene.game.queue.clear();
    }
  }
}

std::vector<std::string> spell_idents() {
  const CastingScene scene{"@"};
  return transformed_array(scene.game.spells.all(), [](const auto& entry) { return entry.first; });
}

TEST(EverySpell, CanBeCastByAPlayerACreatureAndFromAScroll) {
  for (const std::string& ident : spell_idents()) {
    SCOPED_TRACE(ident);
    sweep([&](CastingScene& scene, Point, int power) { return scene.prepare_cast(ident, power, scene.hero()); });
    sweep([&](CastingScene& scene, Point, int power) {
      const EntityRef scroll = give_item(scene, {.power_level = power, .spell = ident});
      return scene.game.actions.make("use_scroll", scene.hero().ref(), scroll);
    });
    sweep([&](CastingScene& scene, Point cell, int power) {
      // Looked at as each cast is prepared, the count covers the casts run before it: a creature's
      // cast must not put a question to the player.
      EXPECT_EQ(scene.frontend.questions, 0);
      return scene.prepare_cast(ident, power, scene.enemy(), cell == Point{1, 1} ? Target{} : Target{cell});
    });
  }
}

TEST(EveryPower, CanBeUsedOnAnything) {
  for (const auto* key : {"acid", "blink", "fireblast", "kinesis", "heal_all_power", "minorheal", "sticky", "zap"}) {
    SCOPED_TRACE(key);
    sweep([&](CastingScene& scene, Point, int power) {
      return make_power(scene.game, key, scene.hero(), *give_item(scene, {.power_level = power}));
    });
  }
}

}  // namespace
}  // namespace tarnwick
