/*
 * Registers the four creatures of the evil clan with the game. load_evilclan gives LoadPlugins a
 * folder and a list that pairs names with add functions; each of these builds one constant
 * Creature and passes it to the shared evilclan Kindred under an id. Fields left out of a Creature
 * keep their defaults, so a value missing from a table is still a value in the game.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

constexpr Kindred evilclan{.race = "dark"};

void add_monk(Game& game) {
  const Creature dark_monk{
      .name = "dark monk",
      .attack = 5,
      .stats = {{18, 15, 12, 18, 10}},
      .speed = 6,
      .dr = 3,
      .er = 3,
      .skills = {{Spot, 12}, {Sneak, 12}, {Darkvision, 8}, {Climb, 2}},
      .equip = {melee(Medium, Good), light_armor(Good)},
      .spells = {{"bolt", 2}, {"web", 1}, {"iceray", 2}, {"undead", 1}, {"blast", 1}, {"teleport", 1}},
      .bonuses = {{"regenerate", 2}}};
  evilclan.add(game, {{"evilmonk", dark_monk, "darkmonk"}});
}

void add_ogre(Game& game) {
  // Names its own race, as the troll does. The monk and the warrior leave the field out, so for
  // them "dark" on the Kindred is the only race given.
  const Creature dark_ogre{.name = "dark ogre",
                           .race = "ogre",
                           .attack = 5,
                           .stats = {{21, 12, 17, 7, 8}},
                           .dr = 4,
                           .skills = {{Spot, 6}, {Sneak, 2}, {Darkvision, 4}, {Climb, 2}},
                           .equip = {melee(Medium, Good), light_armor(Good), shield(Good), special("belt", Good)},
                           .bonuses = {{"regenerate", 1}}};
  evilclan.add(game, {{"evilogre", dark_ogre, "darkogre"}});
}

void add_troll(Game& game) {
  // Has no armour in equip and a dr of 2, half the ogre's 4. Its regenerate is 10, against 1 for
  // the ogre and 2 for the monk.
  const Creature dark_troll{.name = "dark troll",
                            .race = "ogre",
                            .attack = 7,
                            .stats = {{25, 11, 19, 7, 8}},
                            .dr = 2,
                            .skills = {{Spot, 8}, {Sneak, 4}, {Darkvision, 8}, {Climb, 5}},
                            .equip = {melee(Medium, Superior), shield(Superior)},
                            .loot = {{"ring", Superior, 50}},
                            .bonuses = {{"regenerate", 10}}};
  evilclan.add(game, {{"eviltroll", dark_troll, "darktroll"}});
}

void add_warrior(Game& game) {
  const Creature dark_warrior{.name = "dark warrior",
                              .attack = 4,
                              .stats = {{17, 13, 14, 9, 10}},
                              .dr = 1,
                              .er = 1,
                              .skills = {{Spot, 4}, {Sneak, 4}, {Darkvision, 2}, {Climb, 2}},
                              .equip = {melee(Medium, Good), light_armor(Good), shield(Good)}};
  evilclan.add(game, {{"evilwarrior", dark_warrior, "darkwarrior"}});
}

}  // namespace

void load_evilclan(Game& game) {
  // The unnamed namespace hides the add functions from other files, so a new creature is reached
  // only once it has a pair in this list.
  LoadPlugins(game, "entities/monsters/evilclan/",
              {{"monk", add_monk}, {"ogre", add_ogre}, {"troll", add_troll}, {"warrior", add_warrior}});
}

}  // namespace tarnwick::bestiary
