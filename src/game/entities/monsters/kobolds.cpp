/*
 * Registers the kobolds, from the plain fighter up to the master. load_kobolds gives LoadPlugins
 * six add functions, each of which builds its creatures and passes them to the kobolds Kindred,
 * where race and description are shared. Fighters, rogues and shamans are told apart by a Variant,
 * a role with a number, while the master and the priest give a plain string in its place. The
 * tables are constant and hold no state between calls.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// The warning about flanking rests on the "flank" bonus in the tables below. The Kindred doesn't
// supply that bonus, so a new kobold that should fit the text has to list it.
constexpr std::string_view kobold_info =
    "Kobolds are small, loud, and certain that the forest is theirs. They defend every stump of it with sword, arrow "
    "and spell.\n\n"
    "One kobold is a nuisance. But there is never one kobold, and they know how to work together.\n\n"
    "Beware of @flanking@: with a friend at your back, a kobold strikes far above its weight. Keep your own back to a "
    "tree.";

constexpr Kindred kobolds{.race = "kobold", .long_info = kobold_info};

void add_fighter(Game& game) {
  // The four fighters form a ladder: attack rises from 1 to 4 with the variant number, while flank
  // stays at 3. All four use a Medium weapon and a shield; the other kobolds in the file use Small
  // weapons and carry no shield.
  const Creature kobold{.name = "kobold",
                        .attack = 1,
                        .stats = {{16, 11, 9, 5, 9}},
                        .skills = {{Spot, 2}, {Sneak, 2}},
                        .equip = {melee(Medium, Poor), shield(Poor), light_armor(Poor)},
                        .bonuses = {{"flank", 3}}};
  const Creature large_kobold{.name = "large kobold",
                              .attack = 2,
                              .stats = {{17, 12, 12, 8, 11}},
                              .skills = {{Spot, 3}, {Sneak, 2}},
                              .equip = {melee(Medium, Poor), shield(Poor), medium_armor(Poor)},
                              .bonuses = {{"flank", 3}}};
  // Heavy armour comes with an explicit speed of 4 here. The giant kobold has the same speed in
  // medium armour, so speed isn't worked out from the armour class in these tables; set it by hand
  // when equip changes.
  const Creature armored_kobold{.name = "armored kobold",
                                .attack = 3,
                                .stats = {{17, 13, 16, 8, 10}},
                                .speed = 4,
                                .skills = {{Spot, 4}, {Sneak, 2}},
                                .equip = {melee(Medium, Normal), shield(Poor), heavy_armor(Poor)},
                                .bonuses = {{"flank", 3}}};
  // Leaves Sneak out where the three smaller fighters have 2, so it falls back to whatever an
  // unlisted skill gets.
  const Creature giant_kobold{
      .name = "giant kobold",
      .attack = 4,
      .stats = {{19, 15, 18, 7, 9}},
      .speed = 4,
      .skills = {{Spot, 4}},
      .equip = {melee(Medium, Good), shield(Normal), medium_armor(Normal), special("gloves", Good)},
      .bonuses = {{"flank", 3}}};
  kobolds.add(game, {{"kobold01", kobold, Variant{"fighter", 1}},
                     {"kobold02", large_kobold, Variant{"fighter", 2}},
                     {"kobold03", armored_kobold, Variant{"fighter", 3}},
                     {"kobold04", giant_kobold, Variant{"fighter", 4}}});
}

void add_master(Game& game) {
  // Its flank of 6 is twice the 3 of the fighters and rogues, and its attack of 12 is the highest
  // in the file.
  const Creature master_kobold{
      .name = "master kobold",
      .attack = 12,
      .stats = {{22, 18, 22, 20, 18}},
      .speed = 6,
      .skills = {{Sneak, 12}, {Spot, 12}, {Climb, 5}},
      .equip = {melee(Small, Artifact), light_armor(Artifact), special("cloak", Artifact)},
      .loot = {{"spell", 2, 100}, {"wand", 1, 100}},
      .spells = {{"bolt", 8}, {"bolt_2", 3}, {"web", 1}, {"iceray", 4}, {"heal", 4}, {"blast", 1}},
      .bonuses = {{"flank", 6}}};
  // The last string, "kobold09", is also used by the high priest. It may therefore repeat between
  // rows, and the id is what separates the two.
  kobolds.add(game, {{"koboldmaster", master_kobold, "kobold09"}});
}

void add_priest(Game& game) {
  // Casts much as the master does, with bolt at 8 and iceray and heal at 4, but has no flank
  // bonus. The loot rows equal the master's and are written out twice, so a change meant for both
  // has to be made in both.
  const Creature high_priest{.name = "high priest",
                             .attack = 7,
                             .power = 2,
                             .stats = {{17, 14, 23, 21, 15}},
                             .skills = {{Sneak, 5}, {Spot, 10}, {Climb, 5}},
                             .equip = {melee(Small, Superior), light_armor(Superior), special("robe", Superior)},
                             .loot = {{"spell", 2, 100}, {"wand", 1, 100}},
                             .spells = {{"bolt", 8},
                                        {"web", 1},
                                        {"iceray", 4},
                                        {"heal", 4},
                                        {"undead", 1},
                                        {"psybomb", 1},
                                        {"drain", 1},
                                        {"shield", 2}}};
  kobolds.add(game, {{"koboldpriest", high_priest, "kobold09"}});
}

void add_ranger(Game& game) {
  // Registered as koboldrogue03 with rogue variant 3, although it has a function of its own. It
  // continues the series that add_rogue starts with 1 and 2, so a further rogue would be number 4.
  const Creature kobold_ranger{.name = "kobold ranger",
                               .attack = 3,
                               .stats = {{13, 18, 10, 9, 9}},
                               .speed = 6,
                               .skills = {{Sneak, 6}, {Spot, 6}},
                               .equip = {melee(Small, Normal), light_armor(Normal), ranged(Good)},
                               .bonuses = {{"flank", 3}}};
  kobolds.add(game, {{"koboldrogue03", kobold_ranger, Variant{"rogue", 3}}});
}

void add_rogue(Game& game) {
  // Shares the name "kobold" with the first fighter. Names needn't be unique: the id and the
  // Variant tell the two apart. No attack is given, so it stays at the default, one of two such
  // cases here beside the shaman.
  const Creature kobold{.name = "kobold",
                        .stats = {{13, 15, 8, 9, 8}},
                        .skills = {{Spot, 4}},
                        .equip = {melee(Small, Poor), light_armor(Poor), ranged(Poor)},
                        .bonuses = {{"flank", 3}}};
  // The only kobold that sets long_info itself, to the constant race_sheet_only and not to a text
  // of its own.
  const Creature nimble_kobold{.name = "nimble kobold",
                               .attack = 1,
                               .stats = {{13, 16, 10, 9, 9}},
                               .skills = {{Sneak, 5}, {Spot, 5}},
                               .equip = {melee(Small, Poor), light_armor(Poor), ranged(Poor)},
                               .bonuses = {{"flank", 3}},
                               .long_info = race_sheet_only};
  kobolds.add(game,
              {{"koboldrogue01", kobold, Variant{"rogue", 1}}, {"koboldrogue02", nimble_kobold, Variant{"rogue", 2}}});
}

void add_shaman(Game& game) {
  // The loot rows start like the master's, "spell" with 2 and "wand" with 1, but end in 10 and 25
  // where the master has 100 for both.
  const Creature kobold_shaman{.name = "kobold shaman",
                               .power = 1,
                               .stats = {{14, 11, 13, 16, 19}},
                               .skills = {{Sneak, 3}, {Spot, 5}, {Climb, 5}},
                               .equip = {melee(Small, Poor), light_armor(Normal), special("robe", Good)},
                               .loot = {{"spell", 2, 10}, {"wand", 1, 25}},
                               .spells = {{"bolt", 2},
                                          {"bolt_2", 1},
                                          {"web", 1},
                                          {"iceray", 2},
                                          {"heal", 2},
                                          {"undead", 1},
                                          {"fireball", 1},
                                          {"psybomb", 2},
                                          {"drain", 2},
                                          {"shield", 2}}};
  // One Creature appears under two ids. The koboldwizard has the shaman's name, stats and spells
  // and differs only in id and in mage variant 2, so an edit to kobold_shaman reaches both.
  kobolds.add(
      game, {{"koboldshaman", kobold_shaman, Variant{"mage", 1}}, {"koboldwizard", kobold_shaman, Variant{"mage", 2}}});
}

}  // namespace

void load_kobolds(Game& game) {
  LoadPlugins(game, "entities/monsters/kobolds/",
              {{"fighter", add_fighter},
               {"master", add_master},
               {"priest", add_priest},
               {"ranger", add_ranger},
               {"rogue", add_rogue},
               {"shaman", add_shaman}});
}

}  // namespace tarnwick::bestiary
