/*
 * Builds a template for each player race and a body to go with it. Each maker returns a fresh
 * PCTemplate with traits from tarnwick::traits, and race_module wraps the maker in a plugin that
 * files the result in game.pc_templates under the race's name. load_races hands the plugins over
 * first, then walks that table, makes one body per entry and adds the bodies to game.creatures.
 * The name joins template, prototype and the body's `race` field, so it must be the same in all
 * three.
 */
#include "game/base/game.h"
#include "game/base/loaders.h"
#include "game/base/plugins.h"
#include "game/base/prototypes.h"
#include "game/entities/monsters/monsters.h"
#include "game/entities/monsters/race_traits.h"
#include "host/host.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

using namespace traits;
using enum Skill;

// Signs belong to the traits, not to the lists: a penalty brings its own minus, as the -10 on
// retain does, because the helpers do not know which list they stand in. Strengths and weaknesses
// keep their defaults, as they do for the other two epic races.
PCTemplate angel() {
  return {.sprite = "angelpc",
          .epic = true,
          .stat_mods = {{4, 4, 4, 4}},
          .stat_defaults = {{25, 19, 26, 20}},
          .bonuses = {damage_resist(7), energy_resist(7),
                      rule("Cannot be knocked down or sent through a portal",
                           [](Character& angel) {
                             // An assignment, so immunities set earlier are dropped. A trait that
                             // adds one more has to run after this.
                             angel.immune = {Effect::Knockdown, Effect::Portal};
                           })},
          .penalties = {modifier("retain", -10, "Retain Spell %"), flag(&Character::no_fruit, "Takes no earthly fruit"),
                        flag(&Character::no_sneak, "Far too radiant to sneak")}};
}

// Fire and energy resistance are separate fields: 10 goes to base_fr and 4 to base_er, and neither
// trait touches the other.
PCTemplate demon() {
  return {.sprite = "demonpc",
          .epic = true,
          .stat_mods = {{4, 2, 4, 2}},
          .stat_defaults = {{24, 16, 22, 17}},
          .bonuses = {magic(+1), ranks(Darkvision, +8), damage_resist(6), energy_resist(4), fire_resist(10)}};
}

// The stoic line comes out as "Stoic 50% +6", from the threshold 0.5 and the bonus 6. The line on
// heavy equipment is free text beside a flag, so it has to be kept true by hand.
PCTemplate dwarf() {
  return {.sprite = "dwarf01",
          .stat_mods = {{0, 0, 2, 0}},
          .stat_defaults = {{18, 13, 20, 8}},
          .strengths = "Tough, Resilient, Darkvision",
          .weaknesses = "Slow, Flanking",
          .bonuses = {hit_points(+10), ranks(Darkvision, +4), ranks(PickLock, +4), modifier("stable", +2, "Stability"),
                      damage_resist(1), energy_resist(1), fire_resist(3), stoic({.bonus = 6, .threshold = 0.5}),
                      flag(&Character::heavy_lifter, "No equipment is heavy enough to slow a dwarf")},
          .penalties = {speed(-1), initiative(-2), ranks(Spot, -2), modifier("flank", -1, "Flanking"),
                        modifier("spin_attack", -2, "Spin Attack")}};
}

// The line about the extra spell is passed to `rule` without a function, so this trait changes
// nothing on the character. The bar on rings and wands does act: it puts both names into the
// character's no_equip set.
PCTemplate eldar() {
  return {.sprite = "eldar01",
          .stat_mods = {{0, 0, 0, 2}},
          .stat_defaults = {{8, 18, 13, 20}},
          .strengths = "Magic",
          .weaknesses = "Can't use rings and wands",
          .bonuses = {magic(+2), modifier("retain", +10, "Retain Spell %"), modifier("charm", +2, "Charm"),
                      rule("Starts with an extra level 3 spell at Intelligence 18")},
          .penalties = {no_equip({"ring", "wand"}, "Will not stoop to rings or wands")}};
}

// Speed and initiative have fields of their own, while shoot, block, power_strike and flank are
// keys in `bonuses`. A misspelt key would still compile and still print its title on the sheet.
PCTemplate elf() {
  return {
      .sprite = "elf01",
      .stat_mods = {{0, 0, -2, 2}},
      .stat_defaults = {{8, 18, 11, 20}},
      .strengths = "Magic, Shoot, Fast",
      .weaknesses = "Frail, Melee",
      .bonuses = {speed(+1), initiative(+1), ranks(Darkvision, +2), ranks(Spot, +4), modifier("shoot", +4, "Shoot")},
      .penalties = {modifier("block", -2, "Block"), modifier("power_strike", -2, "Power Strike"),
                    modifier("flank", -2, "Flanking")}};
}

// Riposte has a % in its title and trip has not, so the +10 and the +4 are not to be weighed
// against each other as like amounts.
PCTemplate gnoll() {
  return {.sprite = "gnoll01",
          .stat_mods = {{0, 4, -2, 0}},
          .stat_defaults = {{14, 22, 15, 8}},
          .strengths = "Nimble, Flanking, Melee",
          .weaknesses = "Shooting, Frail, Vulnerable",
          .bonuses = {initiative(+2), modifier("flank", +2, "Flanking"), modifier("riposte", +10, "Riposte %"),
                      modifier("trip_attack", +4, "Trip"), modifier("spin_attack", +4, "Spin Attack")},
          .penalties = {armor(-2), modifier("shoot", -2, "Shoot")}};
}

// The spell line names level 2 and Intelligence 16, against 3 and 18 for the eldar. It too is text
// without an effect of its own.
PCTemplate gnome() {
  return {.sprite = "gnome01",
          .stat_mods = {{-2, 0, 0, 2}},
          .stat_defaults = {{6, 17, 14, 20}},
          .strengths = "Magic, Energy Resist, Tinker",
          .weaknesses = "Weak, Frail, Slow",
          .bonuses = {magic(+1), ranks(Darkvision, +2), ranks(PickLock, +2), modifier("stable", +1, "Stability"),
                      energy_resist(5), rule("Starts with an extra level 2 spell at Intelligence 16")},
          .penalties = {speed(-1), hit_points(-10)}};
}

// `archer` is a switch kept as the number 1 in `bonuses`, among real amounts such as the +2 for
// shoot.
PCTemplate halfelf() {
  return {.sprite = "halfelf01",
          .stat_mods = {{0, 2, 0, 0}},
          .stat_defaults = {{16, 20, 15, 8}},
          .strengths = "Nimble, Shoot, Fast",
          .weaknesses = "Flanking, Blocking",
          .bonuses = {speed(+1), ranks(Spot, +2), modifier("shoot", +2, "Shoot"),
                      ability("archer", "Can shoot with the off hand full")},
          .penalties = {modifier("block", -2, "Block"), modifier("flank", -1, "Flanking")}};
}

// The lines on sneaking at full speed and on wielding weapons have no function behind them.
// Rewording them changes what the sheet says and no rule.
PCTemplate halfling() {
  return {.sprite = "halfling01",
          .stat_mods = {{-2, 2, 0, 0}},
          .stat_defaults = {{15, 20, 14, 8}},
          .strengths = "Sneak, Nimble, Lucky",
          .weaknesses = "Weak, Slow",
          .bonuses = {armor(+1), attack(+1), ranks(Sneak, +4), ranks(Spot, +2), ranks(PickLock, +2),
                      rule("Sneaks at full speed")},
          .penalties = {speed(-1), modifier("power_strike", -2, "Power Strike"),
                        rule("Needs both hands for a one-handed weapon, and cannot wield a two-handed one")}};
}

PCTemplate halfogre() {
  return {.sprite = "halfogre01",
          .stat_mods = {{2, -2, 2, -2}},
          .stat_defaults = {{20, 11, 20, 6}},
          .strengths = "Warrior, Tough, Resilient",
          .weaknesses = "Clumsy, Dumb, Initiative",
          .bonuses = {modifier("power_strike", +2, "Power Strike"), modifier("spin_attack", +2, "Spin Attack"),
                      damage_resist(2)},
          .penalties = {initiative(-4)}};
}

// The only race without traits. Its edge is the +2 in each of the four stats.
PCTemplate human() {
  return {.sprite = "human01",
          .stat_mods = {{2, 2, 2, 2}},
          .stat_defaults = {{19, 18, 18, 10}},
          .strengths = "None",
          .weaknesses = "None"};
}

// With zero in every stat modifier, the race stands out by its traits alone. It has no penalties,
// so that list is left empty.
PCTemplate kobold() {
  return {.sprite = "koboldblue",
          .stat_mods = {{0, 0, 0, 0}},
          .stat_defaults = {{17, 16, 16, 8}},
          .strengths = "Flanking, Rapid Shots, Critical",
          .weaknesses = "None",
          .bonuses = {attack(+1), ranks(PickLock, +2), modifier("flank", +2, "Flanking"),
                      modifier("critical", +1, "Critical Range"), modifier("rapid_shots", +2, "Rapid Shots")}};
}

// Stoic is worth 4 here against the dwarf's 6, at the same threshold of 0.5. The three resistances
// of 2 go to three different fields and do not add up.
PCTemplate lizardman() {
  return {.sprite = "lizardman",
          .stat_mods = {{2, -4, 2, 2}},
          .stat_defaults = {{17, 6, 18, 18}},
          .strengths = "Magic, Tough, Resilient",
          .weaknesses = "Clumsy, Melee, Shoot, Slow",
          .bonuses = {armor(+2), ranks(Darkvision, +2), damage_resist(2), energy_resist(2), fire_resist(2),
                      stoic({.bonus = 4, .threshold = 0.5})},
          .penalties = {speed(-1), modifier("flurry", -4, "Flurry"), modifier("spin_attack", -4, "Spin Attack"),
                        modifier("rapid_shots", -4, "Rapid Shots"), modifier("stable", -2, "Stability")}};
}

// Ranks are added to `skills`, so a character with 3 in PickLock when the penalty is applied is
// left with 1.
PCTemplate lynx() {
  return {.sprite = "catbeast02",
          .stat_mods = {{0, 4, -2, 0}},
          .stat_defaults = {{15, 22, 14, 8}},
          .strengths = "Nimble, Flurry, Sneak",
          .weaknesses = "Frail, Block",
          .bonuses = {ranks(Sneak, +2), ranks(Darkvision, +6), modifier("flurry", +4, "Flurry")},
          .penalties = {ranks(PickLock, -2), modifier("block", -2, "Block")}};
}

// `block_count` and `block` are two keys with two meanings on the sheet: the first gains 1 for
// "Block Each Round", the second 4 for "Block".
PCTemplate minotaur() {
  return {.sprite = "minotaur",
          .stat_mods = {{4, -2, 2, -2}},
          .stat_defaults = {{22, 11, 20, 6}},
          .strengths = "Strong, Tough, Charge, Block",
          .weaknesses = "Clumsy, Dumb, Flurry, Spot",
          .bonuses = {modifier("block_count", +1, "Block Each Round"), modifier("block", +4, "Block"),
                      modifier("stable", +4, "Stability"), modifier("charge", +4, "Charge")},
          .penalties = {ranks(Spot, -4), modifier("spin_attack", -2, "Spin Attack"), modifier("flurry", -4, "Flurry")}};
}

// Attack and initiative add to what the character has, but rage overwrites: a threshold set
// earlier gives way to the 6 at 0.5.
PCTemplate orc() {
  return {.sprite = "redorc01",
          .stat_mods = {{2, -2, 0, 0}},
          .stat_defaults = {{20, 12, 17, 8}},
          .strengths = "Strong, Fighter, Rage",
          .weaknesses = "Clumsy, Sneak",
          .bonuses = {attack(+2), modifier("power_strike", +2, "Power Strike"), rage({.bonus = 6, .threshold = 0.5})},
          .penalties = {initiative(-1), ranks(Sneak, -2)}};
}

// The bar on "body" is merged into the character's set, so bars from another trait stay in force
// beside it.
PCTemplate troll() {
  return {.sprite = "troll01",
          .stat_mods = {{2, -2, 4, -4}},
          .stat_defaults = {{20, 11, 22, 4}},
          .strengths = "Strong, Tough, Regenerate",
          .weaknesses = "Vulnerable, Dumb, Clumsy",
          .bonuses = {modifier("regenerate", +5, "Regeneration")},
          .penalties = {armor(-1), no_equip({"body"}, "No body armor fits a troll")}};
}

PCTemplate vampyr() {
  return {.sprite = "vampirepc",
          .epic = true,
          .stat_mods = {{4, 2, 4, 2}},
          .stat_defaults = {{23, 17, 21, 20}},
          .bonuses = {speed(+1), ranks(Darkvision, +8), ranks(Spot, +4), ranks(Sneak, +4),
                      modifier("regenerate", +7, "Regeneration"), damage_resist(3), energy_resist(3),
                      rule("Starts with a magic ring")},
          .penalties = {flag(&Character::no_fruit, "Has no appetite for fruit"),
                        rule("Cannot cast flash, heal or heal all", [](Character& vampyr) {
                          // Replaces the whole set of forbidden spells. The names are the spells'
                          // keys, so it is heal_all with an underscore here and "heal all" in the
                          // sentence.
                          vampyr.no_spells = {"flash", "heal", "heal_all"};
                        })}};
}

// What a wolf may wear is written by hand as the reverse of the barred set, so a name added or
// removed there calls for a new sentence. The hands are barred one by one, as hand_left and
// hand_right. The trait for the bite sets only the dice, as a string.
PCTemplate wolf() {
  return {.sprite = "wolf01",
          .stat_mods = {{2, 2, 2, 0}},
          .stat_defaults = {{18, 18, 19, 8}},
          .strengths = "Super Cool!",
          .weaknesses = "It's a wolf",
          .bonuses = {armor(+4), attack(+2), speed(+3), ranks(Sneak, +4), modifier("trip_attack", +4, "Trip"),
                      modifier("stable", +4, "Stability"), modifier("flank", +2, "Flanking"),
                      rule("Bites for 1d6, through any damage resistance",
                           [](Character& wolf) { wolf.natural_damage = "1d6"; }),
                      ability("fast_flurry", "Flurries as a partial action")},
          .penalties = {modifier("block", -2, "Block"),
                        no_equip({"body", "gloves", "hand_left", "hand_right", "boots", "head", "ranged"},
                                 "Wears only rings, amulets, belts, robes and cloaks"),
                        flag(&Character::no_hands, "Paws open neither locks nor bottles"),
                        flag(&Character::mute, "Cannot talk")}};
}

// `race` is captured as a view, so its characters must outlive the plugin; the literals in
// load_races do. make() waits until the plugin runs, and the name is then copied into a string for
// the key.
Plugin race_module(std::string_view race, PCTemplate (*make)()) {
  return {race, [=](Game& game) { game.pc_templates.add(std::string{race}, make()); }};
}

/// Its second image is the one it shows while it sneaks.
EntityRef PCRace(Game& game, const std::string& image, const std::string& race) {
  EntityRef body = LoadCharacter(game, "unnamed", {}, {image});
  // Without any sprites there is nothing to grey, and the body is left as it is. The grey image is
  // made from sprite(1) as loaded and goes to the end of the list, so this has to come after
  // LoadCharacter.
  if (!body->sprites.empty()) body->sprites.push_back(game.host.sprites.greyed(body->sprite(1)));
  body->race = race;
  return body;
}

}  // namespace

void load_races(Game& game) {
  LoadPlugins(
      game, "entities/monsters/pctemplates/",
      {race_module("angel", angel), race_module("demon", demon), race_module("dwarf", dwarf),
       race_module("eldar", eldar), race_module("elf", elf), race_module("gnoll", gnoll), race_module("gnome", gnome),
       race_module("halfelf", halfelf), race_module("halfling", halfling), race_module("halfogre", halfogre),
       race_module("human", human), race_module("kobold", kobold), race_module("lizardman", lizardman),
       race_module("lynx", lynx), race_module("minotaur", minotaur), race_module("orc", orc),
       race_module("troll", troll), race_module("vampyr", vampyr), race_module("wolf", wolf)});

  game.log.line("Loaded PC races:");
  ProtoGroup bodies;
  // Walks the table, not the list above, so a template that was added in some other way gets a
  // body too. It relies on the plugins having filled the table by now.
  for (const auto& [race, record] : game.pc_templates.all()) {
    game.log.line("\t- {}", race);
    // Key and sprite may differ: kobold is filed as "kobold" and drawn from "koboldblue". The key
    // is also what goes into the body's `race`, so the body leads back to its template.
    bodies.push_back({race, PCRace(game, record.sprite, race)});
  }
  ProtosAddList(game.creatures, std::move(bodies));
}

}  // namespace tarnwick
