/*
 * Registers three gryphons and four looks of rat, all through one Kindred of race "animal". Each
 * loader fills in a Creature and adds it under one or more keys, and load_animals names the
 * loaders for LoadPlugins.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// Used by both the common and the red gryphon, so it must stay true of both. Neither has loot or
// equipment, which bears out the line about treasure.
constexpr std::string_view gryphon_info =
    "Half eagle, half lion, and wholly convinced that this part of the forest is its own. It keeps no treasure.\n\n"
    "A gryphon is far too @fast@ to run from. It has no weaknesses and no immunities: close ranks and fight.";

// The hide that turns weapons and spells is dr 5 and er 3 in add_gryphon_old, and the fondness for
// rings is its one piece of equipment.
constexpr std::string_view old_gryphon_info =
    "Grey in the feather and scarred in the beak, this gryphon has outlived everyone who came for it. Its thick hide "
    "turns both @weapons@ and @spells@.\n\n"
    "In its old age it has grown fond of golden @rings@, and does not mind whose finger they come on.";

constexpr Kindred animals{.race = "animal"};

void add_gryphon(Game& game) {
  const Creature gryphon{.name = "gryphon",
                         .attack = 4,
                         .stats = {{22, 16, 19, 1, 1}},
                         .speed = 10,
                         .dr = 2,
                         .skills = {{Spot, 10}, {Climb, 20}},
                         .long_info = gryphon_info};
  animals.add(game, {{"gryphon", gryphon, "gryphon01"}});
}

void add_gryphon_old(Game& game) {
  // All three gryphons have the name "gryphon", so only the keys gryphon, redgryphon and
  // oldgryphon tell them apart in code.
  const Creature old_gryphon{.name = "gryphon",
                             .attack = 8,
                             .stats = {{26, 22, 25, 1, 1}},
                             .speed = 10,
                             .dr = 5,
                             .er = 3,
                             .skills = {{Spot, 20}, {Climb, 20}},
                             .equip = {special("ring", Superior)},
                             .long_info = old_gryphon_info};
  animals.add(game, {{"oldgryphon", old_gryphon, "gryphon03"}});
}

void add_gryphon_red(Game& game) {
  // Sits between the other two: attack runs 4, 6, 8 and dr 2, 4, 5 from common to red to old. Keep
  // that order in mind when changing one of them.
  const Creature red_gryphon{.name = "gryphon",
                             .attack = 6,
                             .stats = {{24, 18, 21, 1, 1}},
                             .speed = 10,
                             .dr = 4,
                             .skills = {{Spot, 20}, {Climb, 20}},
                             .long_info = gryphon_info};
  animals.add(game, {{"redgryphon", red_gryphon, "gryphon02"}});
}

void add_rats(Game& game) {
  const Creature rat{.name = "rat",
                     .attack = 1,
                     .stats = {{10, 18, 11, 2, 11}},
                     .speed = 20,
                     .skills = {{Spot, 4}},
                     .deadent = "corpse02"};
  // The four keys share one Creature, so a change to the rat above reaches all of them.
  animals.add(game,
              {{"rat01", rat, "rat01"}, {"rat02", rat, "rat02"}, {"rat03", rat, "rat03"}, {"rat04", rat, "rat04"}});
}

}  // namespace

void load_animals(Game& game) {
  LoadPlugins(game, "entities/monsters/animals/",
              {{"gryphon", add_gryphon},
               {"gryphon_old", add_gryphon_old},
               {"gryphon_red", add_gryphon_red},
               {"rats", add_rats}});
}

}  // namespace tarnwick::bestiary
