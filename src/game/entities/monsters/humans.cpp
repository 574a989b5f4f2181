/*
 * Registers the human opponents: champion, rogue, warrior and wizard. load_humans hands their add
 * functions to LoadPlugins, and each function passes its Creature to the humans Kindred in rows of
 * id, Creature and Variant. The race and the description are set once, on the Kindred. The unnamed
 * namespace is needed because other files of this namespace also define functions such as
 * add_warrior and add_rogue with the same signature, and these would clash at link time.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

constexpr std::string_view human_info =
    "People still live in the forest: charcoal burners, poachers, and those who found it easier to wait by the path "
    "for both.\n\n"
    "Nearly all that you meet will be @bandits@. They are armed as you are and fight as you do, so deal with the "
    "wizard first.";

// None of the creatures below sets long_info, so a change to human_info is the one edit needed for
// the description of them all.
constexpr Kindred humans{.race = "human", .long_info = human_info};

void add_champion(Game& game) {
  const Creature champion{.name = "champion",
                          .attack = 7,
                          .stats = {{22, 18, 20, 14, 10}},
                          .dr = 3,
                          .skills = {{Spot, 7}, {Darkvision, 2}, {Climb, 7}},
                          .equip = {melee(Medium, Superior), light_armor(Good), shield(Superior), special("belt", Good),
                                    special("boots", Good)},
                          .stoic = Threshold{.bonus = 4, .threshold = 0.25}};
  // Both rows share one Creature and one Variant, fighter 3, so they differ in id alone, and an
  // edit to champion changes both.
  humans.add(
      game, {{"humanfighter03", champion, Variant{"fighter", 3}}, {"humanfighter04", champion, Variant{"fighter", 3}}});
}

void add_rogue(Game& game) {
  const Creature human{.name = "human",
                       .attack = 2,
                       .stats = {{14, 18, 8, 14, 12}},
                       .skills = {{Spot, 3}, {Sneak, 5}, {Darkvision, 3}, {Climb, 3}},
                       .equip = {melee(Medium, Normal), light_armor(Normal), ranged(Good)}};
  humans.add(game, {{"humanrogue01", human, Variant{"rogue", 1}}});
}

void add_warrior(Game& game) {
  const Creature warrior{.name = "warrior",
                         .attack = 4,
                         .stats = {{19, 16, 12, 12, 10}},
                         .dr = 1,
                         .skills = {{Spot, 5}, {Darkvision, 5}, {Climb, 5}},
                         .equip = {melee(Medium, Good), light_armor(Normal), shield(Good)}};
  // Here the shared Creature gets two variants: humanfighter01 takes 1 and humanfighter02 takes 2.
  // Ids 03 and 04 belong to add_champion, so look there before adding another.
  humans.add(game,
             {{"humanfighter01", warrior, Variant{"fighter", 1}}, {"humanfighter02", warrior, Variant{"fighter", 2}}});
}

void add_wizard(Game& game) {
  // bolt and bolt_2 are separate entries with their own numbers, 3 and 1. The middle value of a
  // loot row may be a plain number, such as the 8 for "spell", or a named quality such as Good.
  const Creature wizard{.name = "wizard",
                        .attack = 1,
                        .power = 2,
                        .stats = {{11, 12, 15, 21, 13}},
                        .er = 6,
                        .skills = {{Spot, 7}, {Darkvision, 7}, {Climb, 2}},
                        .equip = {melee(Medium, Superior), light_armor(Good), ranged(Superior), special("robe", Good),
                                  special("helm", Good)},
                        .loot = {{"spell", 8, 20}, {"wand", Good, 20}},
                        .spells = {{"bolt", 3},
                                   {"bolt_2", 1},
                                   {"web", 1},
                                   {"push", 2},
                                   {"iceray", 2},
                                   {"blast", 1},
                                   {"teleport", 1},
                                   {"fireball", 2},
                                   {"psybomb", 2},
                                   {"drain", 1},
                                   {"shield", 1}}};
  humans.add(game, {{"humanwizard01", wizard, Variant{"mage", 1}}});
}

}  // namespace

void load_humans(Game& game) {
  LoadPlugins(game, "entities/monsters/humans/",
              {{"champion", add_champion}, {"rogue", add_rogue}, {"warrior", add_warrior}, {"wizard", add_wizard}});
}

}  // namespace tarnwick::bestiary
