/*
 * Generates creatures from the game's prototypes and checks what a new one wears, carries and
 * looks like, how damage changes it and what its death leaves behind. A Scene draws a small map
 * from a string, with the hero at the @ and cells counted from 1, and owns the Game that the test
 * works on. Damage and deaths run inside scene.act, and the results are read back from the entity
 * or from the map. The Races tests at the end need no map and check scores, hit points and help
 * sheets.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/entity_info.h"
#include "game/base/env.h"
#include "game/base/prototypes.h"
#include "game/character/attributes.h"
#include "game/character/death.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/entities/monsters/outfit.h"
#include "game/entities/pc_templates.h"
#include "game/magic/spell.h"
#include "game/support/scene.h"
#include "game/treasure/treasure.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/view/sprites.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Checks ownership from both ends: the creature lists its items, and each item must point back to
// this very creature, as wielder when worn and as holder when packed. The spell lookup throws on
// an unknown ident, so a spellbook entry without a matching spell is reported by name.
void expect_fit_to_fight(const Game& game, const Entity& creature) {
  SCOPED_TRACE(creature.ident);
  EXPECT_FALSE(creature.race.empty());
  EXPECT_GT(max_hp(creature), 0);
  EXPECT_EQ(health(creature), 1);
  for (const auto& [ident, copies] : creature.character->spellbook) EXPECT_NO_THROW(game.spells.at(ident)) << ident;
  for (const EntityRef& item : worn_items(creature)) EXPECT_EQ(item->wielder().get(), &creature);
  for (const EntityRef& item : creature.container->inventory) EXPECT_EQ(item->holder().get(), &creature);
}

void hurt(Scene& scene, Entity& victim, DamageList damage) {
  scene.act([&] { receive_damage(scene.game, victim, nullptr, damage); });
}

// The creature has to be in the enemy party as well as on the map, because the party decides what
// its death does: an elf wizard rises as a ghost from here, but not once it belongs to the player.
EntityRef put_without_mind(Scene& scene, std::string_view ident, Point cell) {
  EntityRef creature = generate_creature(scene.game, ident);
  scene.enemy_party().insert_member(creature);
  place(scene.game, creature, cell);
  return creature;
}

TEST(Creatures, EveryKindIsGeneratedFitToFightAndLeavesItsPrototypeAlone) {
  Scene scene{"@"};
  Game& game = scene.game;
  for (int seed = 1; seed <= 4; ++seed) {
    game.random.seed(seed);
    game.treasure.reset(TreasureMode::Indoor);
    // Seed 1 keeps the treasure as reset leaves it and seeds 2 to 4 fill it first, so generation
    // has to work in both states.
    if (seed > 1) game.treasure.gen_all();
    for (const ProtoGroup& group : game.creatures.groups()) {
      for (const auto& [ident, prototype] : group) {
        if (game.pc_templates.all().contains(ident)) continue;
        expect_fit_to_fight(game, *generate_creature(game, ident));
        // Generation must write to a copy only. Hit points or items that reached the prototype
        // would be passed on to each creature made from it later.
        EXPECT_EQ(max_hp(*prototype), 0) << ident;
        EXPECT_TRUE(worn_items(*prototype).empty()) << ident;
      }
    }
  }
}

TEST(Creatures, EachOrderedItemIsWornInItsOwnSlot) {
  Scene scene{"@"};
  const EntityRef balrog = generate_creature(scene.game, "balrog01");
  // Nine worn items and an empty pack together show that no ordered item was left over for want of
  // a slot.
  EXPECT_EQ(worn_items(*balrog).size(), 9U);
  EXPECT_TRUE(balrog->character->equip[Slot::RingLeft]);
  EXPECT_TRUE(balrog->container->inventory.empty());

  const EntityRef warrior = generate_creature(scene.game, "humanfighter01");
  EXPECT_TRUE(warrior->character->equip[Slot::HandLeft]);
  EXPECT_EQ(warrior->character->skills[Skill::Spot], 5);
}

TEST(Creatures, LootNeedsARollBelowItsChance) {
  Scene scene{"@"};
  scene.game.treasure.reset(TreasureMode::Indoor);
  scene.game.treasure.gen_all();
  const auto belongings_after = [&](int roll) {
    const EntityRef farmer = generate_creature(scene.game, "farmer01");
    // The die is scripted after the farmer is generated, so that no roll made during generation
    // can use it up.
    scene.dice({roll});
    gen_loot(scene.game, *farmer, {{"melee_weapon", 4, 25}});
    // Counts worn and packed items together, since the weapon may end up in either place.
    return worn_items(*farmer).size() + farmer->container->inventory.size();
  };
  // The roll has to be strictly below the chance of 25: a 25 brings nothing and a 24 brings one
  // item.
  EXPECT_EQ(belongings_after(25), 0U);
  EXPECT_EQ(belongings_after(24), 1U);
}

TEST(Creatures, ACubeTakesDoubleFromTheElementsOnly) {
  Scene scene{"@.."};
  const EntityRef cube = put_without_mind(scene, "cube", {3, 1});
  hurt(scene, *cube, {{10, Effect::Cold}, {3, Effect::Acid}, {1, Effect::Physical}});
  // Only the cold is doubled: 10 * 2 + 3 + 1 = 24. Doubling the acid as well would make it 27.
  EXPECT_EQ(max_hp(*cube) - cube->character->hp.current, 24);
}

TEST(Creatures, LightBurnsAwayAVampiresStrengthsButNotBelowZero) {
  Scene scene{"@.."};
  const EntityRef vampire = put_without_mind(scene, "vampire", {3, 1});
  const auto strengths = [](const Entity& of) {
    return std::array{of.character->base_dr, of.character->base_er, value_of(of.character->bonuses, "regenerate")};
  };

  hurt(scene, *vampire, {{1, Effect::Light}, {1, Effect::Fire}});
  // A new vampire has 7, 7 and 5. The single part of light takes one from each, and the fire takes
  // nothing from them.
  EXPECT_EQ(strengths(*vampire), (std::array{6, 6, 4}));
  const std::vector<std::string> texts = scene.floated();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "The light! It burns!"), 1);

  // Eight separate parts of one point each, more than the 6, 6 and 4 that are left, so each
  // strength has to stop at zero instead of turning negative.
  hurt(scene, *vampire, DamageList(8, {1, Effect::Light}));
  EXPECT_EQ(strengths(*vampire), (std::array{0, 0, 0}));
  // A vampire generated afterwards has its full strengths, so the loss stayed with the burnt one
  // and did not reach the prototype.
  EXPECT_EQ(strengths(*generate_creature(scene.game, "vampire")), (std::array{7, 7, 5}));
}

TEST(Creatures, AFireElementalGlowsAsSoonAsItIsOnTheMapAndTheOthersDoNot) {
  Scene scene{"@........"};
  const EntityRef fire = put_without_mind(scene, "fireelemental", {3, 1});
  ASSERT_TRUE(fire->light_source);
  EXPECT_TRUE(fire->light_source->lit);
  EXPECT_GT(fire->light_source->intensity, 1);
  int x = 3;
  for (const std::string_view ident : {"airelemental", "earthelemental", "waterelemental"}) {
    // The three others stand at x = 5, 7 and 9, which uses the row up to its last cell.
    EXPECT_FALSE(put_without_mind(scene, ident, {x += 2, 1})->light_source) << ident;
  }
}

TEST(Creatures, ABandOfOrcsWearsSeveralColoursAndEachSneaksInItsOwn) {
  Scene scene{"@"};
  constexpr int orc_colors = 5;
  std::set<int> worn;
  for (int count = 0; count < 10; ++count) {
    const EntityRef orc = generate_creature(scene.game, "orcfighter01");
    const Character& record = *orc->character;
    worn.insert(record.natural_sprite);
    EXPECT_EQ(orc->image(), record.natural_sprite);
    // The grey images follow after all the coloured ones, so the distance between the two is the
    // number of colours: 5 for an orc, but 1 for the ogre below, which goes from 1 to 2.
    EXPECT_EQ(record.sneaking_sprite, record.natural_sprite + orc_colors);
    EXPECT_EQ(orc->sprite(record.sneaking_sprite), scene.game.host.sprites.greyed(orc->sprite(record.natural_sprite)));
  }
  EXPECT_EQ(worn.size(), orc_colors);
  const EntityRef ogre = generate_creature(scene.game, "ogrefighter01");
  EXPECT_EQ(ogre->character->natural_sprite, 1);
  EXPECT_EQ(ogre->character->sneaking_sprite, 2);
}

TEST(Creatures, AnElfWizardFightsOnAsAGhostOverItsCorpse) {
  Scene scene{"@...."};
  const Point cell{5, 1};
  const EntityRef wizard = scene.spawn("elfwizard", cell, "wizard");
  scene.act([&] {
    // Combat starts before the death so that there is a turn order and a list of active minds for
    // the ghost to enter.
    scene.game.env.initiate_combat({scene.game.main_party.ref(), scene.enemy_party().ref()});
    die(scene.game, *wizard, &scene.hero());

    const EntityRef ghost = standing_creature_at(scene.game, cell);
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->name, "elf ghost");
    // The ghost is the only member left, so it has replaced the wizard in the party and not merely
    // joined it.
    EXPECT_EQ(scene.enemy_party().members, std::vector{ghost});
    EXPECT_TRUE(has_item(scene.game.ai.active(), ghost));
    EXPECT_TRUE(has_item(scene.game.env.order, ghost));
    EXPECT_EQ(entity_at(scene.game, cell, Layer::Object)->name, "elf wizard corpse");
    // Combat ends inside the same act, which is why the checks on the turn order stand above this
    // line and not after the act.
    scene.game.env.end_combat();
    scene.game.ai.clear_active();
  });
}

TEST(Creatures, AnElfGhostRisesBesideWhoeverStandsOverTheWizard) {
  Scene scene{"@...."};
  const Point cell{5, 1};
  const EntityRef wizard = put_without_mind(scene, "elfwizard", cell);
  // A prone wizard leaves room for a standing creature, so the cube can be placed on the same cell
  // and take the spot where the ghost would rise.
  scene.act([&] { set_prone(scene.game, *wizard, true); });
  const EntityRef bystander = put_without_mind(scene, "cube", cell);
  scene.act([&] { die(scene.game, *wizard, &scene.hero()); });
  EXPECT_EQ(standing_creature_at(scene.game, cell), bystander);
  // The wizard lies on the last cell of the row, so {4, 1} is the one free neighbour and the ghost
  // can rise nowhere else beside it.
  const EntityRef ghost = standing_creature_at(scene.game, {4, 1});
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->name, "elf ghost");
  scene.game.ai.clear_active();
}

TEST(Creatures, AnElfWizardOfThePlayersPartyStaysDead) {
  Scene scene{"@.."};
  const EntityRef wizard = put_without_mind(scene, "elfwizard", {3, 1});
  Reincarnate(scene.game, *wizard);
  scene.act([&] { die(scene.game, *wizard, nullptr); });
  EXPECT_FALSE(creature_at(scene.game, {3, 1}));
  // The hero alone is left, so the dead wizard was taken out of the party and no ghost took its
  // place.
  EXPECT_EQ(scene.game.main_party.size(), 1);
}

TEST(Races, DefaultScoresSpendExactlyThePointsOfTheStatPage) {
  Scene scene{"@"};
  for (const auto& [race, record] : scene.game.pc_templates.all()) {
    if (record.epic) continue;
    int spent = 0;
    for (const Stat which : player_stats) {
      // A score starts at 8 plus the race's modifier, and each point above that costs one. With a
      // modifier of +2, a default of 15 costs 15 - (8 + 2) = 5. No score may cost more than 10,
      // and together they must cost exactly 25.
      const int points = record.stat_defaults[which] - (8 + record.stat_mods[which]);
      EXPECT_TRUE(points >= 0 && points <= 10) << race;
      spent += points;
    }
    EXPECT_EQ(spent, 25) << race;
  }
}

TEST(Races, NewCharactersGetTheirRacesHitPoints) {
  Scene scene{"@"};
  for (const auto& [race, expected] : Counts{{"human", 66}, {"dwarf", 85}, {"gnome", 38}, {"angel", 102}}) {
    const EntityRef hero = new_character(scene.game, race, scene.game.pc_templates.at(race).stat_defaults);
    // Base and current are equal, so a new character starts unhurt.
    EXPECT_EQ(hero->character->hp, (HitPoints{expected, expected})) << race;
  }
}

TEST(Races, ACreatureWithoutHelpOfItsOwnShowsItsRacesSheet) {
  Scene scene{"@"};
  EXPECT_EQ(long_info(scene.game, *scene.game.creatures.find("Zug")),
            "\n\nBonus:\n--------------------\n+2 Strength\n+2 Attack\n+2 Power Strike\nRage 50% +6\n\n"
            "Penalty:\n--------------------\n-2 Dexterity\n-1 Initiative\n-2 Sneak");
  // The dash belongs to the rule under the last heading, so this sheet has no penalties and says
  // None instead of leaving the section blank.
  EXPECT_TRUE(long_info(scene.game, *scene.game.creatures.find("koboldrogue02"))->ends_with("-\nNone"));
}

TEST(Races, AnEpicRacesSheetListsNoScoreBonusSinceItsScoresAreFixed) {
  Scene scene{"@"};
  for (const std::string_view race : {"angel", "demon", "vampyr"}) {
    const std::string sheet = scene.game.pc_templates.at(race).long_info();
    for (const std::string_view score : {"Strength", "Dexterity", "Constitution", "Intelligence"}) {
      EXPECT_EQ(sheet.find(score), std::string::npos) << race << " " << score;
    }
    // Without this check an empty sheet would pass, since the loop above only looks for words that
    // must be absent.
    EXPECT_NE(sheet.find("Resist"), std::string::npos) << race;
  }
}

}  // namespace
}  // namespace tarnwick
