/*
 * Builds eight one-off creatures and registers them through the shared Kindred named unique. Each
 * adder fills a local Creature with designated initializers and passes it to unique.add, with a
 * key before it and one more string after it. load_unique is the one function visible outside the
 * unnamed namespace, and it hands the adders to LoadPlugins as pairs of name and function, so a
 * new creature needs both an adder and a line in that list. Designated initializers must follow
 * the member order of Creature, and a member left out takes its default, so the place of a line
 * such as .race or .speed matters.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// Shared by all eight adders. Its race is human; the bugbear mage, Cain, the necromancer and Zug
// name a race of their own in the Creature, while Aldous, the brute, Elsa and Mythran set none.
constexpr Kindred unique{.race = "human"};

// Regenerate stands at 1 here, the lowest of the three such bonuses in this group, against 5 for
// the necromancer and 10 for Cain. Speed is not set, so it stays at the default of Creature.
void add_aldous(Game& game) {
  const Creature aldous{
      .name = "Aldous",
      .attack = 2,
      .stats = {{19, 12, 25, 17, 15}},
      .dr = 5,
      .er = 5,
      .skills = {{Spot, 5}, {Darkvision, 5}, {Climb, 5}},
      .equip = {melee(Small, Good), light_armor(Good), special("ring", Good), special("robe", Superior)},
      .spells = {{"bolt", 3}, {"undead", 1}, {"heal", 3}, {"push", 3}, {"fireball", 1}, {"drain", 1}},
      .bonuses = {{"regenerate", 1}}};
  unique.add(game, {{"Aldous", aldous, "humanprophet"}});
}

// A plain fighter. Spells, er, speed, immunities and bonuses are all left out and keep their
// defaults, so giving it one of them means adding the line at the right place in the member order.
void add_brute(Game& game) {
  const Creature brute{.name = "brute",
                       .attack = 3,
                       .stats = {{21, 11, 20, 7, 9}},
                       .dr = 2,
                       .skills = {{Spot, 5}, {Sneak, 2}, {Darkvision, 2}, {Climb, 4}},
                       .equip = {melee(Large, Good), light_armor(Poor)}};
  unique.add(game, {{"brute", brute, "humanoaf"}});
}

// The one creature here with a loot list, and one of two with a rage Threshold. Zug's has the same
// threshold of 0.5 but a bonus of 12 where this one has 4.
void add_bugbear_mage(Game& game) {
  const Creature bugbear_mage{.name = "bugbear mage",
                              .race = "bugbear",
                              .attack = 8,
                              .stats = {{24, 11, 23, 22, 9}},
                              .speed = 6,
                              .skills = {{Sneak, 8}, {Spot, 12}, {Climb, 5}, {Darkvision, 6}},
                              .equip = {melee(Small, Good), light_armor(Normal), special("robe", Superior),
                                        special("cloak", Good), special("ring", Superior)},
                              .loot = {{"wand", 3, 100}, {"gloves", 4, 25}},
                              .spells = {{"bolt_2", 5}, {"web", 1}, {"push", 2}, {"heal", 4}, {"blast", 2}},
                              .immune = {Charm},
                              .rage = Threshold{.bonus = 4, .threshold = 0.5}};
  // The key has an underscore where the creature's name has a space, so the two strings are not
  // interchangeable.
  unique.add(game, {{"bugbear_mage", bugbear_mage, "ogremage"}});
}

// All seven pieces of equipment are of Artifact quality, and no light_armor is among them. The
// ring is listed twice on purpose of count: dropping the repeated entry would leave six pieces.
// For bolt and undead, endless takes the place of the number that the other spells carry.
void add_cain(Game& game) {
  const Creature cain{
      .name = "Cain",
      .race = "undead",
      .attack = 9,
      .stats = {{24, 31, 35, 22, 16}},
      .speed = 7,
      .dr = 10,
      .er = 10,
      .skills = {{Spot, 16}, {Sneak, 16}, {Darkvision, 16}, {Climb, 20}},
      .equip = {melee(Large, Artifact), special("cloak", Artifact), special("robe", Artifact),
                special("boots", Artifact), special("belt", Artifact), special("ring", Artifact),
                special("ring", Artifact)},
      .spells = {{"bolt", endless}, {"web", 1}, {"iceray", 5}, {"undead", endless}, {"blast", 5}, {"teleport", 1}},
      .immune = {Charm},
      .bonuses = {{"regenerate", 10}}};
  unique.add(game, {{"Cain", cain, "firstvampire"}});
}

// Attack, speed, er, skills and equipment equal Mythran's, but the two are written out separately,
// so a change to one does not reach the other.
void add_elsa(Game& game) {
  const Creature elsa{
      .name = "Elsa",
      .attack = -1,
      .stats = {{9, 9, 12, 28, 12}},
      .speed = 3,
      .er = 15,
      .skills = {{Spot, 50}, {Climb, -4}},
      .equip = {melee(Small, Good), light_armor(Artifact), special("ring", Artifact), special("ring", Artifact),
                special("robe", Artifact)},
      .spells = {{"bolt", 4}, {"web", 1}, {"iceray", 2}, {"undead", 1}, {"heal", 3}, {"blast", 2}, {"teleport", 2}}};
  unique.add(game, {{"Elsa", elsa, "human"}});
}

// Differs from Elsa in the fourth stat, 32 against 28, in having bolt_2 instead of bolt at the
// same count of 4, and in an extra drain at 2.
void add_mythran(Game& game) {
  const Creature mythran{.name = "Mythran",
                         .attack = -1,
                         .stats = {{9, 9, 12, 32, 12}},
                         .speed = 3,
                         .er = 15,
                         .skills = {{Spot, 50}, {Climb, -4}},
                         .equip = {melee(Small, Good), light_armor(Artifact), special("ring", Artifact),
                                   special("ring", Artifact), special("robe", Artifact)},
                         .spells = {{"bolt_2", 4},
                                    {"web", 1},
                                    {"iceray", 2},
                                    {"undead", 1},
                                    {"heal", 3},
                                    {"blast", 2},
                                    {"teleport", 2},
                                    {"drain", 2}}};
  unique.add(game, {{"Mythran", mythran, "oldman"}});
}

// Carries a ranged weapon next to the melee one, which no other creature here does. Attack, speed
// and skills equal Cain's, while dr and er are 5 against his 10, and all nine spells have a plain
// number.
void add_necromancer(Game& game) {
  const Creature necromancer{.name = "necromancer",
                             .race = "demon",
                             .attack = 9,
                             .stats = {{20, 19, 20, 20, 18}},
                             .speed = 7,
                             .dr = 5,
                             .er = 5,
                             .skills = {{Spot, 16}, {Sneak, 16}, {Darkvision, 16}, {Climb, 20}},
                             .equip = {melee(Medium, Artifact), ranged(Artifact), light_armor(Artifact),
                                       special("helm", Artifact), special("cloak", Artifact), special("robe", Artifact),
                                       special("boots", Artifact), special("belt", Artifact)},
                             .spells = {{"bolt_2", 3},
                                        {"web", 1},
                                        {"iceray", 3},
                                        {"push", 2},
                                        {"blast", 2},
                                        {"fireball", 2},
                                        {"teleport", 1},
                                        {"heal", 2},
                                        {"drain", 2}},
                             .immune = {Charm},
                             .bonuses = {{"regenerate", 5}}};
  unique.add(game, {{"necromancer", necromancer, "necromancer"}});
}

// Casts nothing, like the brute, but adds an immunity to Charm and the larger of the two rage
// bonuses.
void add_zug(Game& game) {
  const Creature zug{.name = "Zug",
                     .race = "orc",
                     .attack = 6,
                     .stats = {{20, 13, 19, 8, 9}},
                     .dr = 3,
                     .skills = {{Sneak, 4}, {Spot, 7}, {Climb, 9}, {Darkvision, 6}},
                     .equip = {melee(Large, Good), light_armor(Normal), special("gloves", Good)},
                     .immune = {Charm},
                     .rage = Threshold{.bonus = 12, .threshold = 0.5}};
  unique.add(game, {{"Zug", zug, "orchuge"}});
}

}  // namespace

// Passes the adders as functions without calling them here. The lower-case names in the list are
// separate from the keys given to unique.add, as with "cain" and "Cain", so renaming one leaves
// the other as it was.
void load_unique(Game& game) {
  LoadPlugins(game, "entities/monsters/unique/",
              {{"aldous", add_aldous},
               {"brute", add_brute},
               {"bugbear_mage", add_bugbear_mage},
               {"cain", add_cain},
               {"elsa", add_elsa},
               {"mythran", add_mythran},
               {"necromancer", add_necromancer},
               {"zug", add_zug}});
}

}  // namespace tarnwick::bestiary
