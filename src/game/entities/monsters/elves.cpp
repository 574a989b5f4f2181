/*
 * Registers the dark elves in five groups and gives the two spellcasters a ghost that rises when
 * they die. load_elves pairs names with add functions for LoadPlugins; these fill Creature tables
 * and ask for pictures by Variant, so elves of one ident take the colours of the race in turn. The
 * ghost has a path of its own: raise_ghost, the did_die hook of wizard and archmage, gets a cell
 * from cell_for_ghost and brings a new creature into the map, the AI, any combat and the wizard's
 * party.
 */
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/base/plugins.h"
#include "game/base/prototypes.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"
#include "util/lists.h"

namespace tarnwick::bestiary {
namespace {

constexpr std::string_view elf_info =
    "Dark elves walk the night forest in small, silent companies. They saw you some time ago.\n\n"
    "Every one of them carries a @bow@, and their volleys come through foliage that you took for shelter. Close the "
    "distance quickly.\n\n"
    "Their @wizards@ regard death as an interruption. Keep a spell in hand for what gets up afterwards.";

// The race also picks the pictures. With darkelf, version 3 of fighter is looked up as
// darkelf_fighter03_black, then in blue, brown, purple and red, so another race here would need
// its own colour list and images.
constexpr Kindred elves{.race = "darkelf", .long_info = elf_info};

/// A wizard that died lying down may have somebody standing over it.
std::optional<Point> cell_for_ghost(const Game& game, Point cell) {
  constexpr double reach = 3;
  if (!standing_creature_at(game, cell)) return cell;
  const auto free = filtered(cells_in_blast(game, cell, reach), [&](Point each) { return is_free(game, each); });
  // Tested first, because there is no front to take from an empty list. Otherwise the nearest cell
  // wins: with free cells at distances 1, 2 and 3, the ghost gets the one at 1.
  if (free.empty()) return std::nullopt;
  return sorted(free, [&](Point a, Point b) { return Distance(cell, a) < Distance(cell, b); }).front();
}

/// The corpse is left all the same.
bool raise_ghost(Game& game, Entity& wizard) {
  const auto cell = cell_for_ghost(game, wizard.cell());
  // No ghost rises if the wizard's cell is occupied and no cell within reach is free, nor for a
  // wizard in the main party. The test comes before generate_creature, so no ghost is made that
  // has nowhere to stand.
  if (!cell || in_main_party(wizard)) return false;

  const EntityRef ghost = generate_creature(game, "ghost01");
  ghost->name = "elf ghost";
  place(game, ghost, *cell);
  apply_build(game, *ghost, "wizard");
  game.ai.insert_active(*ghost);
  // A wizard can also die outside combat, and then there is no fight to enter. The party below is
  // the dead wizard's own, so the ghost belongs with its former companions.
  if (game.env.combat) game.env.insert_combatant(*ghost);
  party_of(wizard).insert_member(ghost);
  return false;
}

void add_champion(Game& game) {
  const Creature elf_champion{
      .name = "elf champion",
      .attack = 7,
      .power = 2,
      .stats = {{20, 22, 16, 14, 10}},
      .speed = 6,
      .dr = 2,
      .er = 4,
      .skills = {{Spot, 7}, {Sneak, 9}, {Darkvision, 7}, {Climb, 7}},
      .equip = {melee(Medium, Superior), light_armor(Good), ranged(Superior), special("cloak", Good)},
      .spells = {{"bolt", 2}, {"bolt_2", 1}, {"web", 1}, {"fireball", 2}, {"shield", 1}},
      .stoic = Threshold{.bonus = 4, .threshold = 0.25},
      .bonuses = {{"riposte", 5}}};
  // The elf champion goes by elf05; the ident elfchampion belongs to the elf lord in add_lord.
  // Both ask for version 3 of fighter, so they share the same pictures.
  elves.add(game, {{"elf05", elf_champion, Variant{"fighter", 3}}});
}

void add_elf(Game& game) {
  const Creature elf{.name = "elf",
                     .attack = 4,
                     .stats = {{14, 18, 8, 14, 12}},
                     .speed = 6,
                     .skills = {{Spot, 3}, {Sneak, 5}, {Darkvision, 3}, {Climb, 3}},
                     .equip = {melee(Medium, Normal), light_armor(Normal), ranged(Good)}};
  // One table serves two idents with different pictures. Each has its own wardrobe, so their
  // colours go round independently. Where a colour lacks version 2, version 1 is used, and in that
  // colour the two look alike.
  elves.add(game, {{"elf01", elf, Variant{"rogue", 1}}, {"elf02", elf, Variant{"rogue", 2}}});
}

void add_lord(Game& game) {
  // The stoic bonus of 8 and the riposte of 10 are twice the champion's 4 and 5, while the
  // threshold stays at 0.25. There are no spells, and power stays 0.
  const Creature elf_lord{.name = "elf lord",
                          .attack = 9,
                          .stats = {{25, 22, 20, 18, 10}},
                          .speed = 6,
                          .dr = 5,
                          .er = 5,
                          .skills = {{Spot, 11}, {Sneak, 9}, {Darkvision, 8}, {Climb, 7}},
                          .equip = {melee(Medium, Artifact), light_armor(Superior), ranged(Superior),
                                    special("cloak", Superior), special("helm", Superior)},
                          .stoic = Threshold{.bonus = 8, .threshold = 0.25},
                          .bonuses = {{"riposte", 10}}};
  elves.add(game, {{"elfchampion", elf_lord, Variant{"fighter", 3}}});
}

void add_warrior(Game& game) {
  const Creature elf_warrior{.name = "elf warrior",
                             .attack = 5,
                             .stats = {{16, 20, 10, 12, 10}},
                             .speed = 6,
                             .dr = 1,
                             .skills = {{Spot, 5}, {Sneak, 7}, {Darkvision, 5}, {Climb, 7}},
                             .equip = {melee(Medium, Good), light_armor(Normal), ranged(Good)}};
  // As with the plain elves, both idents share one table, so a change to the warrior's numbers
  // reaches elf03 and elf04 alike.
  elves.add(game, {{"elf03", elf_warrior, Variant{"fighter", 1}}, {"elf04", elf_warrior, Variant{"fighter", 2}}});
}

void add_wizard(Game& game) {
  const Creature elf_wizard{
      .name = "elf wizard",
      .attack = 3,
      .power = 1,
      .stats = {{13, 16, 12, 18, 13}},
      .speed = 6,
      .er = 4,
      .skills = {{Spot, 7}, {Sneak, 9}, {Darkvision, 7}, {Climb, 7}},
      .equip = {melee(Medium, Superior), light_armor(Good), ranged(Superior), special("robe", Good)},
      .loot = {{"spell", 5, 25}, {"wand", Good, 15}},
      .spells = {{"bolt", 3},
                 {"web", 1},
                 {"push", 2},
                 {"iceray", 2},
                 {"blast", 1},
                 {"teleport", 1},
                 {"fireball", 2},
                 {"psybomb", 2},
                 {"drain", 1},
                 {"shield", 1}},
      .did_die = raise_ghost};
  // Not simply a stronger wizard: teleport, fireball, drain and shield are gone, bolt_2 is new,
  // and strength falls from 13 to 9. It needs its own did_die entry, since the hook belongs to the
  // table and not to the kindred.
  const Creature elf_archmage{
      .name = "elf archmage",
      .attack = 4,
      .power = 3,
      .stats = {{9, 18, 16, 22, 13}},
      .speed = 6,
      .dr = 3,
      .er = 5,
      .skills = {{Spot, 7}, {Sneak, 9}, {Darkvision, 7}, {Climb, 7}},
      .equip = {melee(Medium, Good), light_armor(Superior), ranged(Artifact), special("robe", Superior)},
      .loot = {{"spell", 10, 20}, {"wand", Superior, 20}, {"staff", Artifact, 20}},
      .spells = {{"bolt", 4}, {"bolt_2", 2}, {"web", 1}, {"push", 2}, {"iceray", 3}, {"blast", 3}, {"psybomb", 2}},
      .did_die = raise_ghost};
  elves.add(game, {{"elfwizard", elf_wizard, Variant{"mage", 1}}, {"elfarchmage", elf_archmage, Variant{"mage", 2}}});
}

}  // namespace

void load_elves(Game& game) {
  LoadPlugins(game, "entities/monsters/elves/",
              {{"champion", add_champion},
               {"elf", add_elf},
               {"lord", add_lord},
               {"warrior", add_warrior},
               {"wizard", add_wizard}});
}

}  // namespace tarnwick::bestiary
