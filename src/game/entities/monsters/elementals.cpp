/*
 * Registers four elementals, one to a group, none of which has equipment or the default corpse.
 * load_elementals pairs a name with an add function for LoadPlugins, and each function passes its
 * table to elementals.add. The kindred is blank and serves just to register, so each table must
 * bring its own race and text. The fire elemental also carries a sync hook, which load hangs on
 * its behaviour and which updates its light.
 */
#include "game/base/plugins.h"
#include "game/character/perception.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// These claims mirror the table: dr is 12 while er is not set and so 0, and both spells are
// endless. The other three texts lean on their tables in the same way.
constexpr std::string_view air_info =
    "A gale with a grudge: raw magic in the service of the titan of the air.\n\n"
    "It casts @bolt@ and @push@ without end, and weapons find little in it to hit. Spells tear it apart.\n\n"
    "Immune to @blindness@, @knockdown@, @web@ and @electricity@.";

constexpr std::string_view earth_info =
    "A hillside that got up: raw magic in the service of the titan of the earth.\n\n"
    "It casts nothing and hurries for nobody, but it hits like a rockfall and blunts any blade. Keep away, and use "
    "@spells@.\n\n"
    "Immune to @blindness@ and @knockdown@.";

constexpr std::string_view fire_info =
    "A blaze that needs no fuel, though it will take some: raw magic in the service of the titan of fire.\n\n"
    "It casts @blast@ without end, shrugs off most blows and resists spells a little.\n\n"
    "Immune to @blindness@, @knockdown@, @web@ and @fire@.";

constexpr std::string_view water_info =
    "A wave that never breaks: raw magic in the service of the titan of the waters.\n\n"
    "It casts @iceray@ without end, but of all the elementals it is the easiest to spill.\n\n"
    "Immune to @blindness@, @knockdown@, @web@ and @cold@.";

// With race and text both empty there is nothing to fall back on: a table that leaves out its race
// would load with an empty one. None of the four races has a colour list in creature.cpp either,
// so the pictures are given by name and not as a Variant.
constexpr Kindred elementals{};

// Wraps update_light to fit the sync hook, which is called with the game and the creature and has
// no place for the force argument.
void glow(Game& game, Entity& elemental) { update_light(game, elemental, /*force=*/true); }

void add_air(Game& game) {
  // Sneak and Darkvision are not listed, and furnisher sets just the skills it is given, so those
  // two keep whatever the character already has.
  const Creature air_elemental{.name = "air elemental",
                               .race = "air",
                               .attack = 2,
                               .power = 2,
                               .stats = {{10, 30, 12, 20, 1}},
                               .speed = 7,
                               .dr = 12,
                               .skills = {{Spot, 8}, {Climb, 20}},
                               .spells = {{"bolt", endless}, {"push", endless}},
                               .immune = {Blind, Knockdown, Web, Electricity},
                               .deadent = "none",
                               .long_info = air_info};
  // The ident and the picture join the same words in opposite order, airelemental and
  // elementalair, so one cannot stand in for the other. The other three follow the same pattern.
  elementals.add(game, {{"airelemental", air_elemental, "elementalair"}});
}

void add_earth(Game& game) {
  // Web is missing from the immunities, unlike in the other three tables, and the text leaves it
  // out too. Power and spells are unset, in keeping with a creature that casts nothing.
  const Creature earth_elemental{.name = "earth elemental",
                                 .race = "earth",
                                 .attack = 10,
                                 .stats = {{30, 5, 30, 1, 1}},
                                 .speed = 3,
                                 .dr = 12,
                                 .skills = {{Spot, 1}},
                                 .immune = {Blind, Knockdown},
                                 .deadent = "none",
                                 .long_info = earth_info};
  elementals.add(game, {{"earthelemental", earth_elemental, "elementalearth"}});
}

void add_fire(Game& game) {
  const Creature fire_elemental{.name = "fire elemental",
                                .race = "fire",
                                .attack = 5,
                                .power = 1,
                                .stats = {{18, 23, 16, 18, 1}},
                                .speed = 6,
                                .dr = 10,
                                .er = 5,
                                .skills = {{Spot, 8}},
                                .spells = {{"blast", endless}},
                                .immune = {Blind, Knockdown, Web, Fire},
                                .deadent = "none",
                                .long_info = fire_info,
                                .sync = glow};
  elementals.add(game, {{"fireelemental", fire_elemental, "elementalfire"}});
}

void add_water(Game& game) {
  // The text calls this one the easiest to spill: its dr of 5 is the lowest of the four, against
  // 10 and 12, and its er stays 0.
  const Creature water_elemental{.name = "water elemental",
                                 .race = "water",
                                 .attack = 5,
                                 .power = 1,
                                 .stats = {{16, 20, 14, 18, 1}},
                                 .dr = 5,
                                 .skills = {{Spot, 8}},
                                 .spells = {{"iceray", endless}},
                                 .immune = {Blind, Knockdown, Web, Cold},
                                 .deadent = "none",
                                 .long_info = water_info};
  elementals.add(game, {{"waterelemental", water_elemental, "elementalwater"}});
}

}  // namespace

void load_elementals(Game& game) {
  LoadPlugins(game, "entities/monsters/elementals/",
              {{"air", add_air}, {"earth", add_earth}, {"fire", add_fire}, {"water", add_water}});
}

}  // namespace tarnwick::bestiary
