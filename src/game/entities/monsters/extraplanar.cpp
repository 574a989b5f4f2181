/*
 * Registers four creatures of the race "extraplanar", each with a description of its own. The
 * Kindred carries no shared text, so every Creature here points long_info at one of the constants
 * at the top. load_extraplanar passes the folder and the add functions to LoadPlugins, and each
 * function hands one Creature to the Kindred with an id and a further string.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// Adjacent literals are joined with nothing between them, so a piece that stops in mid-sentence
// must end in a space: without it, "back " and "changed" would become "backchanged". The views
// point at literals, which live as long as the program.
constexpr std::string_view dark_angel_info =
    "Dark angels kept the gate between the stars until they grew curious about what it kept out. They came back "
    "changed, by way of the deepest pits.\n\n"
    "Powerful spells such as @iceray@ and @blast@ wear them down, and a @power strike@ breaks through their damage "
    "resistance.";

// The last paragraph repeats entries from the immune list in add_angel_fire. Neither is derived
// from the other, so a change to that list has to be made here by hand too.
constexpr std::string_view fire_angel_info =
    "Fire angels live in the heart of the sun, and find everywhere else damp and disappointing.\n\n"
    "They open with @blast@ and @bolt@. Get in close, @flank@ them, and @power strike@ through their damage "
    "resistance.\n\n"
    "Immune to @fire@, @knockdown@, @teleporting@ and @charm@.";

constexpr std::string_view force_info =
    "Scholars disagree on whether a force can be killed. Those who held that it can went to demonstrate, and the other "
    "side has since enjoyed a comfortable majority.";

constexpr std::string_view void_info =
    "There is nothing here, and it is coming closer. A void swallows @magic@ without so much as a thank you. Oddly "
    "enough, nobody has told it about @swords@.";

constexpr Kindred extraplanar{.race = "extraplanar"};

void add_angel_dark(Game& game) {
  // Uses stoic where the fire angel uses rage. Both are a Threshold at 0.5, but the bonus is 8
  // here and 4 there.
  const Creature dark_angel{
      .name = "dark angel",
      .attack = 10,
      .power = 4,
      .stats = {{24, 20, 28, 20, 10}},
      .speed = 10,
      .dr = 10,
      .er = 5,
      .skills = {{Spot, 20}, {Sneak, 12}, {Darkvision, 20}, {Climb, 20}},
      .equip = {melee(Medium, Artifact), light_armor(Artifact)},
      .loot = {{"ring", Superior, 50}, {"wand", Good, 10}},
      .spells = {{"bolt", 4}, {"web", 1}, {"iceray", 2}, {"undead", 3}, {"teleport", 2}, {"drain", 1}},
      .immune = {Knockdown, Portal, Charm, Blind},
      .stoic = Threshold{.bonus = 8, .threshold = 0.5},
      .bonuses = {{"riposte", 10}},
      .long_info = dark_angel_info};
  // The id and the last string aren't interchangeable: here the words swap places, and in
  // add_force they are "force" and "thor01".
  extraplanar.add(game, {{"darkangel", dark_angel, "angeldark"}});
}

void add_angel_fire(Game& game) {
  const Creature fire_angel{.name = "fire angel",
                            .attack = 10,
                            .power = 2,
                            .stats = {{28, 22, 28, 24, 10}},
                            .speed = 10,
                            .dr = 10,
                            .er = 10,
                            .skills = {{Spot, 20}, {Sneak, 12}, {Darkvision, 20}, {Climb, 20}},
                            .equip = {melee(Medium, Artifact), light_armor(Artifact)},
                            .loot = {{"necklace", Superior, 50}, {"boots", Superior, 10}},
                            .spells = {{"bolt", 5}, {"blast", 5}},
                            .immune = {Knockdown, Portal, Charm, Fire, Blind},
                            .rage = Threshold{.bonus = 4, .threshold = 0.5},
                            .long_info = fire_angel_info};
  extraplanar.add(game, {{"fireangel", fire_angel, "angelfire"}});
}

void add_force(Game& game) {
  // Has no equip table, so all it is given to fight with is its spells. These take the constant
  // endless where the angels have numbers such as 5.
  const Creature force{.name = "force",
                       .attack = 12,
                       .power = 12,
                       .stats = {{26, 2, 40, 28, 2}},
                       .speed = 4,
                       .dr = 12,
                       .er = 10,
                       .skills = {{Spot, 20}, {Sneak, 20}, {Darkvision, 20}, {Climb, 20}},
                       .spells = {{"push", endless}, {"bolt", endless}},
                       .immune = {Charm, Web, Cold, Blind},
                       .long_info = force_info};
  extraplanar.add(game, {{"force", force, "thor01"}});
}

void add_void(Game& game) {
  // The variable can't be called void, which is a keyword; players see .name. An er of 100, ten
  // times the fire angel's, goes with the text about swallowed magic, and dr is left at its
  // default, in keeping with the line about swords.
  const Creature the_void{.name = "void",
                          .attack = 10,
                          .stats = {{30, 20, 30, 20, 1}},
                          .speed = 2,
                          .er = 100,
                          .spells = {{"bolt", endless}, {"iceray", endless}, {"blast", endless}},
                          .immune = {Blind, Knockdown, Web, Portal, Charm},
                          .deadent = "none",
                          .long_info = void_info};
  extraplanar.add(game, {{"void", the_void, "void"}});
}

}  // namespace

void load_extraplanar(Game& game) {
  LoadPlugins(
      game, "entities/monsters/extraplanar/",
      {{"angel_dark", add_angel_dark}, {"angel_fire", add_angel_fire}, {"force", add_force}, {"void", add_void}});
}

}  // namespace tarnwick::bestiary
