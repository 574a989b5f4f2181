/*
 * Describes five cyclopes, three fighters of growing strength and two spellcasters, and registers
 * them in three groups. load_cyclops names an add function per group for LoadPlugins; each builds
 * its creatures as locals and hands them to cyclops.add, which uses them before they go out of
 * scope. Race and text come from the kindred, since none of the five sets its own. Equipment is
 * written here as orders and handed out when a cyclops is generated.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// The tip about sneaking is borne out by Spot, which is below zero for all five, from -8 for the
// raider to -2 for the chieftain and the priest.
constexpr std::string_view cyclops_info =
    "Cyclopes come down from the hills to raid lonely farms, and leave with the flock under one arm and the gate under "
    "the other.\n\n"
    "One eye makes a poor sentry. @Sneak@ up close, and the first blow is yours.";

constexpr Kindred cyclops{.race = "humanoid", .long_info = cyclops_info};

// The three rise step by step: attack 4, 6, 8, dr 2, 3, 4 and er 1, 2, 3. The idents follow the
// same order, so a higher number means a harder fight. Power is not set and stays 0.
void add_fighter(Game& game) {
  const Creature raider{.name = "cyclops",
                        .attack = 4,
                        .stats = {{21, 11, 19, 7, 12}},
                        .dr = 2,
                        .er = 1,
                        .skills = {{Spot, -8}, {Darkvision, -4}, {Climb, 10}},
                        .equip = {melee(Medium, Poor), shield(Poor), medium_armor(Poor)}};
  const Creature veteran{.name = "cyclops",
                         .attack = 6,
                         .stats = {{22, 13, 20, 9, 14}},
                         .dr = 3,
                         .er = 2,
                         .skills = {{Spot, -4}, {Darkvision, -4}, {Climb, 12}},
                         .equip = {melee(Medium, Good), shield(Normal), medium_armor(Normal)}};
  const Creature chieftain{.name = "cyclops",
                           .attack = 8,
                           .stats = {{23, 15, 22, 10, 15}},
                           .speed = 4,
                           .dr = 4,
                           .er = 3,
                           .skills = {{Spot, -2}, {Darkvision, -2}, {Climb, 12}},
                           .equip = {melee(Medium, Superior), shield(Good), medium_armor(Normal)}};
  cyclops.add(game, {{"cyclopsfighter01", raider, "cyclopsfighter01"},
                     {"cyclopsfighter02", veteran, "cyclopsfighter02"},
                     {"cyclopsfighter03", chieftain, "cyclopsfighter03"}});
}

void add_mage(Game& game) {
  // The shield among the spells is a spell name with a count, unlike the shield order in a
  // fighter's equip list, which asks for a piece of armor. Likewise bolt and bolt_2 are separate
  // entries with counts of their own, 2 and 1.
  const Creature cyclops_mage{.name = "cyclops mage",
                              .attack = 2,
                              .power = 3,
                              .stats = {{18, 13, 18, 16, 13}},
                              .speed = 4,
                              .dr = 1,
                              .er = 2,
                              .skills = {{Spot, -4}, {Darkvision, -4}, {Climb, 8}},
                              .equip = {melee(Small, Poor), light_armor(Good), special("cloak", Good)},
                              .spells = {{"push", 2},
                                         {"bolt", 2},
                                         {"bolt_2", 1},
                                         {"teleport", 2},
                                         {"iceray", 2},
                                         {"heal", 2},
                                         {"fireball", 2},
                                         {"drain", 1},
                                         {"shield", 1}}};
  cyclops.add(game, {{"cyclopsmage01", cyclops_mage, "cyclopsmage01"}});
}

void add_priest(Game& game) {
  // Here teleport is a spell with a count of 2; the separate teleporter flag is not set and stays
  // false.
  const Creature cyclops_priest{
      .name = "cyclops priest",
      .attack = 3,
      .power = 3,
      .stats = {{18, 13, 18, 18, 15}},
      .speed = 4,
      .dr = 2,
      .er = 3,
      .skills = {{Spot, -2}, {Darkvision, -2}, {Climb, 8}},
      .equip = {melee(Large, Superior), light_armor(Good), special("boots", Superior)},
      .spells = {{"push", 2}, {"blast", 3}, {"teleport", 2}, {"iceray", 2}, {"heal", 3}, {"drain", 2}, {"shield", 2}}};
  cyclops.add(game, {{"cyclopspriest01", cyclops_priest, "cyclopspriest01"}});
}

}  // namespace

void load_cyclops(Game& game) {
  LoadPlugins(game, "entities/monsters/cyclops/",
              {{"fighter", add_fighter}, {"mage", add_mage}, {"priest", add_priest}});
}

}  // namespace tarnwick::bestiary
