/*
 * Sets down four basilisks of rising attack and registers each under its own ident. load_basilisks
 * pairs a name with an add function for LoadPlugins, and each add function fills in a Creature and
 * passes it to basilisks.add, which supplies the race and the text that the creature leaves out.
 * All four share the name basilisk, so the ident and the picture tell them apart.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// The advice rests on the tables below: the red has dr 8 against er 20, the silver dr 25 against
// er 5. Change those numbers, the spells or the immunities, and this text must follow.
constexpr std::string_view basilisk_info =
    "A great reptile, so steeped in magic that the moss dies where it naps. No charm has ever got through to one.\n\n"
    "Mind the color. The @brown@ only bites. The @green@ spits webs. The @red@ breathes blast after blast and is "
    "immune to fire. The @silver@ hurls ice and lightning and is immune to cold.\n\n"
    "Their hides resist both @magic@ and @physical attacks@. Take steel to the red, and spells to the silver.";

// The race draco has no colour list in creature.cpp, so the members name one fixed picture; asking
// for a Variant would fail at load.
constexpr Kindred basilisks{.race = "draco", .long_info = basilisk_info};

void add_brown(Game& game) {
  const Creature basilisk{.name = "basilisk",
                          .attack = 5,
                          .power = 1,
                          .stats = {{17, 18, 16, 19, 3}},
                          .speed = 4,
                          .dr = 2,
                          .er = 5,
                          .skills = {{Spot, 6}, {Sneak, 8}, {Darkvision, 18}, {Climb, 16}},
                          .immune = {Charm}};
  basilisks.add(game, {{"basiliskbrown", basilisk, "basiliskbrown"}});
}

void add_green(Game& game) {
  // The green has web once and is immune to Web itself. Speed is not set and so stays at the
  // default of 5, as it does for the silver.
  const Creature basilisk{.name = "basilisk",
                          .attack = 6,
                          .power = 1,
                          .stats = {{18, 16, 20, 17, 3}},
                          .dr = 5,
                          .er = 4,
                          .skills = {{Spot, 8}, {Sneak, 2}, {Darkvision, 8}, {Climb, 20}},
                          .spells = {{"web", 1}},
                          .immune = {Charm, Web}};
  basilisks.add(game, {{"basiliskgreen", basilisk, "basiliskgreen"}});
}

void add_red(Game& game) {
  const Creature basilisk{.name = "basilisk",
                          .attack = 7,
                          .power = 3,
                          .stats = {{14, 20, 18, 18, 3}},
                          .speed = 3,
                          .dr = 8,
                          .er = 20,
                          .skills = {{Spot, 2}, {Sneak, 2}, {Darkvision, 2}, {Climb, 4}},
                          .spells = {{"blast", endless}},
                          .immune = {Charm, Web, Fire}};
  basilisks.add(game, {{"basiliskred", basilisk, "basiliskred"}});
}

void add_silver(Game& game) {
  const Creature basilisk{.name = "basilisk",
                          .attack = 8,
                          .power = 4,
                          .stats = {{22, 18, 17, 18, 3}},
                          .dr = 25,
                          .er = 5,
                          .skills = {{Spot, 12}, {Sneak, 18}, {Darkvision, 10}, {Climb, 20}},
                          .spells = {{"iceray", endless}, {"push", endless}, {"bolt", endless}},
                          .immune = {Charm, Web, Cold}};
  basilisks.add(game, {{"basilisksilver", basilisk, "basilisksilver"}});
}

}  // namespace

void load_basilisks(Game& game) {
  LoadPlugins(game, "entities/monsters/basilisks/",
              {{"brown", add_brown}, {"green", add_green}, {"red", add_red}, {"silver", add_silver}});
}

}  // namespace tarnwick::bestiary
