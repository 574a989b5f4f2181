/*
 * Registers the ogres: five fighter ids, a lord, two mages and a priest. load_ogres passes four
 * add functions to LoadPlugins, and each hands its creatures to the ogres Kindred, which holds the
 * race and the shared description. Rows here use no Variant: the last string is the same as the
 * id. Both are typed by hand, so renaming one means renaming the other if they are to stay equal.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

constexpr std::string_view ogre_info =
    "Ogres are hugely @strong@ and nearly as @tough@. When one takes a liking to a grove, a cave or a dungeon, it has "
    "a new owner.\n\n"
    "Do not be fooled by the face. Their mages and priests are cunning users of @magic@, and are glad to be "
    "underestimated.";

// No ogre below sets a race or a long_info, so this one line is where both are given for the whole
// file.
constexpr Kindred ogres{.race = "ogre", .long_info = ogre_info};

void add_fighter(Game& game) {
  // Skills may be negative: Spot is -2 here and -4 for the mages. Leaving a skill out isn't the
  // same as writing a low value, since an unlisted skill gets its default.
  const Creature ogre{.name = "ogre",
                      .attack = 2,
                      .stats = {{19, 9, 13, 7, 12}},
                      .speed = 4,
                      .dr = 1,
                      .skills = {{Spot, -2}, {Darkvision, 4}, {Climb, 6}},
                      .equip = {melee(Large, Normal), heavy_armor(Poor)},
                      .bonuses = {{"riposte", 4}}};
  // Loses the riposte of 4 that the plain ogre has. Bonuses aren't inherited from one table to the
  // next, since each Creature starts from the defaults.
  const Creature strong_ogre{.name = "strong ogre",
                             .attack = 3,
                             .stats = {{18, 13, 18, 9, 14}},
                             .speed = 4,
                             .dr = 2,
                             .skills = {{Spot, -2}, {Darkvision, 6}, {Climb, 8}},
                             .equip = {melee(Large, Good), heavy_armor(Normal)}};
  const Creature stronger_ogre{.name = "strong ogre",
                               .attack = 5,
                               .stats = {{20, 15, 19, 10, 15}},
                               .speed = 4,
                               .dr = 3,
                               .er = 1,
                               .skills = {{Spot, -2}, {Darkvision, 10}, {Climb, 12}},
                               .equip = {melee(Large, Good), heavy_armor(Good)}};
  // Changes from a Large weapon to a Medium one with a shield. No ogre here pairs a Large weapon
  // with a shield, and the three before it go without. Spot is left out, so the -2 of the others
  // doesn't apply.
  const Creature ogre_warrior{.name = "ogre warrior",
                              .attack = 6,
                              .stats = {{22, 16, 20, 11, 16}},
                              .speed = 4,
                              .dr = 4,
                              .er = 2,
                              .skills = {{Darkvision, 10}, {Climb, 12}},
                              .equip = {melee(Medium, Superior), shield(Superior), heavy_armor(Good)}};
  // Four tables fill five rows: ogrefighter04 and ogrefighter05 share ogre_warrior and differ only
  // in their strings. Attack climbs 2, 3, 5, 6 and dr 1, 2, 3, 4 over the four tables.
  ogres.add(game, {{"ogrefighter01", ogre, "ogrefighter01"},
                   {"ogrefighter02", strong_ogre, "ogrefighter02"},
                   {"ogrefighter03", stronger_ogre, "ogrefighter03"},
                   {"ogrefighter04", ogre_warrior, "ogrefighter04"},
                   {"ogrefighter05", ogre_warrior, "ogrefighter05"}});
}

void add_lord(Game& game) {
  // The only ogre with both equipment and spells. It is also the only one that doesn't set speed,
  // where the others have 4, so a change to the default speed would move the lord alone.
  const Creature ogre_lord{.name = "ogre lord",
                           .attack = 8,
                           .power = 1,
                           .stats = {{25, 17, 21, 17, 16}},
                           .dr = 6,
                           .er = 3,
                           .skills = {{Darkvision, 10}, {Climb, 12}},
                           .equip = {melee(Medium, Superior), heavy_armor(Superior)},
                           .spells = {{"push", 1}, {"bolt", 1}, {"teleport", 1}, {"heal", 1}},
                           .bonuses = {{"riposte", 8}}};
  ogres.add(game, {{"ogrelord01", ogre_lord, "ogrelord01"}});
}

void add_mage(Game& game) {
  // No equip is listed for the mages or the priest, so their tables differ from the fighters' in
  // kind: spells and power take the place of weapon and armour.
  const Creature ogre_mage{.name = "ogre mage",
                           .attack = 2,
                           .power = 2,
                           .stats = {{13, 11, 12, 16, 13}},
                           .speed = 4,
                           .er = 1,
                           .skills = {{Spot, -4}, {Darkvision, 2}, {Climb, 4}},
                           .spells = {{"web", 1},
                                      {"bolt", 4},
                                      {"bolt_2", 1},
                                      {"teleport", 1},
                                      {"iceray", 1},
                                      {"heal", 2},
                                      {"fireball", 2},
                                      {"shield", 2}}};
  // Not simply a stronger mage. Power goes from 2 to 5 and er from 1 to 5, but attack stays at 2
  // and the first stat drops from 13 to 11. The spell list is shorter too: bolt_2, iceray,
  // fireball and shield are gone, blast is new, and teleport rises from 1 to 4.
  const Creature ogre_archmage{.name = "ogre archmage",
                               .attack = 2,
                               .power = 5,
                               .stats = {{11, 9, 15, 21, 13}},
                               .speed = 4,
                               .er = 5,
                               .skills = {{Spot, -4}, {Darkvision, 4}, {Climb, 4}},
                               .spells = {{"web", 1}, {"bolt", 4}, {"blast", 4}, {"teleport", 4}, {"heal", 4}}};
  ogres.add(game, {{"ogremage01", ogre_mage, "ogremage01"}, {"ogremage02", ogre_archmage, "ogremage02"}});
}

void add_priest(Game& game) {
  // Unlike the mages it has a dr, 2, beside its er of 3, and it has no bolt: its attack spells
  // here are blast, iceray and drain, next to 5 each of teleport and heal.
  const Creature ogre_priest{
      .name = "ogre priest",
      .attack = 3,
      .power = 3,
      .stats = {{18, 13, 18, 18, 15}},
      .speed = 4,
      .dr = 2,
      .er = 3,
      .skills = {{Spot, -2}, {Darkvision, -2}, {Climb, 8}},
      .spells = {{"blast", 1}, {"teleport", 5}, {"iceray", 3}, {"heal", 5}, {"drain", 1}, {"shield", 1}}};
  ogres.add(game, {{"ogrepriest01", ogre_priest, "ogrepriest01"}});
}

}  // namespace

void load_ogres(Game& game) {
  // Each pair's name stands for a function and not for a creature: "fighter" alone brings in five
  // ids.
  LoadPlugins(game, "entities/monsters/ogres/",
              {{"fighter", add_fighter}, {"lord", add_lord}, {"mage", add_mage}, {"priest", add_priest}});
}

}  // namespace tarnwick::bestiary
