/*
 * Registers the orcs: champions, fighters, a lord, rogues and a shaman. load_orcs hands five add
 * functions to LoadPlugins; each builds its creatures and passes them to the orcs Kindred in rows
 * of id, Creature and Variant. Race and description are shared through the Kindred, but rage
 * isn't: each Creature states its own Threshold. The functions keep no state, and none of them
 * uses a table built by another.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// Promises rage for orcs in general, and that holds because every table below sets .rage. An orc
// added without it would still show this text.
constexpr std::string_view orc_info =
    "Orcs hold caves and dungeons in well-drilled bands. They know good gear when they see it, and collect it from "
    "those who bring it in.\n\n"
    "An orc whose hit points fall low enough flies into a @rage@, hitting harder and guarding less. Do not wound them "
    "all: finish @one orc at a time@.";

constexpr Kindred orcs{.race = "orc", .long_info = orc_info};

void add_champion(Game& game) {
  // Wields a Large weapon and no shield, like the strong orc; the smaller fighters carry a Medium
  // weapon with a shield. Charm immunity is listed here and for the lord only.
  const Creature orc_champion{.name = "orc champion",
                              .attack = 8,
                              .stats = {{26, 13, 22, 9, 12}},
                              .skills = {{Sneak, 6}, {Spot, 14}, {Climb, 5}, {Darkvision, 8}},
                              .equip = {melee(Large, Superior), light_armor(Good), special("belt", Good)},
                              .immune = {Charm},
                              .rage = Threshold{.bonus = 4, .threshold = 0.5}};
  // The two rows differ only in id. Variant fighter 4 is also given to the armored orc and to the
  // lord, so a Variant can't serve as a key to one creature.
  orcs.add(game, {{"orcchampion01", orc_champion, Variant{"fighter", 4}},
                  {"orcchampion02", orc_champion, Variant{"fighter", 4}}});
}

void add_fighter(Game& game) {
  // Rage grows along the fighters: the bonus is 2, 2, 3 and 4, and the threshold stays at 0.5
  // until the strong orc, which has 0.75.
  const Creature orc{.name = "orc",
                     .attack = 1,
                     .stats = {{17, 13, 9, 7, 11}},
                     .skills = {{Spot, 2}, {Sneak, 2}, {Darkvision, 2}},
                     .equip = {melee(Medium, Poor), shield(Poor), light_armor(Poor)},
                     .rage = Threshold{.bonus = 2, .threshold = 0.5}};
  const Creature large_orc{.name = "large orc",
                           .attack = 2,
                           .stats = {{17, 14, 12, 8, 11}},
                           .skills = {{Spot, 3}, {Sneak, 2}, {Darkvision, 3}},
                           .equip = {melee(Medium, Poor), shield(Poor), medium_armor(Poor)},
                           .rage = Threshold{.bonus = 2, .threshold = 0.5}};
  // The first of the fighters in heavy armour and the first with an explicit speed, 4. The strong
  // orc keeps that speed in medium armour, so the two fields have to be set separately.
  const Creature armored_orc{.name = "armored orc",
                             .attack = 3,
                             .stats = {{18, 13, 14, 8, 10}},
                             .speed = 4,
                             .skills = {{Spot, 4}, {Sneak, 2}, {Darkvision, 4}},
                             .equip = {melee(Medium, Normal), shield(Poor), heavy_armor(Poor)},
                             .rage = Threshold{.bonus = 3, .threshold = 0.5}};
  const Creature strong_orc{.name = "strong orc",
                            .attack = 4,
                            .stats = {{19, 15, 16, 7, 9}},
                            .speed = 4,
                            .skills = {{Spot, 6}, {Sneak, 3}, {Darkvision, 5}},
                            .equip = {melee(Large, Good), medium_armor(Good), special("gloves", Good)},
                            .rage = Threshold{.bonus = 4, .threshold = 0.75}};
  // The large orc takes two rows, 02A and 02B, with variants 2 and 3. From there on the variant
  // runs one ahead of the id: orcfighter03 has 4 and orcfighter04 has 5. Don't work out one number
  // from the other.
  orcs.add(game, {{"orcfighter01", orc, Variant{"fighter", 1}},
                  {"orcfighter02A", large_orc, Variant{"fighter", 2}},
                  {"orcfighter02B", large_orc, Variant{"fighter", 3}},
                  {"orcfighter03", armored_orc, Variant{"fighter", 4}},
                  {"orcfighter04", strong_orc, Variant{"fighter", 5}}});
}

void add_lord(Game& game) {
  // Has the strongest rage in the file, a bonus of 8 at 0.75; the shaman has the same bonus at
  // 0.5. Its loot gives plain numbers, 3 and 4, where other tables may name a quality. It casts
  // bolt_2 without having bolt, so the one entry doesn't depend on the other.
  const Creature orc_lord{
      .name = "orc lord",
      .attack = 8,
      .stats = {{26, 13, 24, 18, 12}},
      .skills = {{Sneak, 8}, {Spot, 12}, {Climb, 5}, {Darkvision, 6}},
      .equip = {melee(Small, Superior), light_armor(Normal), special("robe", Good), special("cloak", Good)},
      .loot = {{"wand", 3, 15}, {"gloves", 4, 25}},
      .spells = {{"bolt_2", 3}, {"web", 1}, {"push", 3}, {"heal", 2}, {"blast", 1}},
      .immune = {Charm},
      .rage = Threshold{.bonus = 8, .threshold = 0.75}};
  orcs.add(game, {{"orclord", orc_lord, Variant{"fighter", 4}}});
}

void add_rogue(Game& game) {
  // PickLock is found only in the three rogue tables, rising 4, 5, 6. This orc has the name of the
  // first fighter, and its id and its rogue Variant keep them apart.
  const Creature orc{.name = "orc",
                     .stats = {{12, 16, 9, 9, 9}},
                     .skills = {{Sneak, 4}, {Spot, 4}, {Darkvision, 4}, {PickLock, 4}},
                     .equip = {melee(Small, Poor), light_armor(Poor), ranged(Poor)},
                     .rage = Threshold{.bonus = 2, .threshold = 0.5}};
  const Creature skinny_orc{.name = "skinny orc",
                            .attack = 1,
                            .stats = {{13, 16, 10, 9, 9}},
                            .skills = {{Sneak, 5}, {Spot, 5}, {Darkvision, 4}, {PickLock, 5}},
                            .equip = {melee(Small, Poor), light_armor(Poor), ranged(Poor)},
                            .rage = Threshold{.bonus = 2, .threshold = 0.5}};
  // The ranged weapon improves from Poor to Normal along with the melee weapon and the armour, and
  // speed is set to 6; the two lesser rogues leave speed at the default. Rage stays the same for
  // all three.
  const Creature agile_orc{.name = "agile orc",
                           .attack = 2,
                           .stats = {{13, 18, 12, 9, 9}},
                           .speed = 6,
                           .skills = {{Sneak, 6}, {Spot, 6}, {Darkvision, 4}, {PickLock, 6}},
                           .equip = {melee(Small, Normal), light_armor(Normal), ranged(Normal)},
                           .rage = Threshold{.bonus = 2, .threshold = 0.5}};
  // Here id and variant number agree, 01 to 1 up to 03 to 3, unlike the fighters.
  orcs.add(game, {{"orcrogue01", orc, Variant{"rogue", 1}},
                  {"orcrogue02", skinny_orc, Variant{"rogue", 2}},
                  {"orcrogue03", agile_orc, Variant{"rogue", 3}}});
}

void add_shaman(Game& game) {
  // Gives power but no attack, so attack stays at the default, as for the first rogue. The rage
  // bonus of 8 is four times the plain orc's 2, at the same threshold of 0.5.
  const Creature orc_shaman{.name = "orc shaman",
                            .power = 2,
                            .stats = {{15, 12, 14, 15, 12}},
                            .skills = {{Sneak, 3}, {Spot, 5}, {Climb, 5}, {Darkvision, 4}},
                            .equip = {melee(Small, Poor), light_armor(Normal), special("robe", Good)},
                            .loot = {{"spell", 3, 15}, {"wand", 3, 15}},
                            .spells = {{"bolt", 2},
                                       {"bolt_2", 1},
                                       {"web", 1},
                                       {"push", 2},
                                       {"heal", 2},
                                       {"fireball", 2},
                                       {"psybomb", 2},
                                       {"drain", 1},
                                       {"shield", 2}},
                            .rage = Threshold{.bonus = 8, .threshold = 0.5}};
  orcs.add(game, {{"orcshaman", orc_shaman, Variant{"mage", 1}}});
}

}  // namespace

void load_orcs(Game& game) {
  // The strings are paired with the functions by hand, and nothing checks that they match: a
  // swapped pair would still compile, since all five functions have the same signature.
  LoadPlugins(game, "entities/monsters/orcs/",
              {{"champion", add_champion},
               {"fighter", add_fighter},
               {"lord", add_lord},
               {"rogue", add_rogue},
               {"shaman", add_shaman}});
}

}  // namespace tarnwick::bestiary
