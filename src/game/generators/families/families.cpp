/*
 * Holds the creatures of every family as constant tables and hands them out by key. A row gives
 * level, proto, AI build, homes and, where it is not 1, its value, in the member order of
 * CreatureDescription. creature_family returns a view of a table without copying it, and the view
 * stays valid because the tables live as long as the program. The party code filters rows by level
 * and biome and copies what it keeps, so nothing here changes during play.
 */
#include "game/generators/families/families.h"

#include <initializer_list>

namespace tarnwick {
namespace {

// No row names a biome beyond these four, so a search for another one, such as Biome::DarkForest,
// matches no creature.
constexpr Biome Forest = Biome::Forest;
constexpr Biome Cave = Biome::Cave;
constexpr Biome Dungeon = Biome::Dungeon;
constexpr Biome Hell = Biome::Hell;

// Marks the given homes; their order does not matter, and naming one twice changes nothing. Being
// constexpr, it lets the tables be built at compile time.
constexpr Biomes in(std::initializer_list<Biome> homes) {
  Biomes biomes;
  for (const Biome home : homes) biomes[home] = true;
  return biomes;
}

// Works on its own copy of the row and sets the flag that pool_of and draw test. The unique rows
// below leave out their value, so each costs a party one point: oldgryphon takes 1 from the budget
// where gryphon takes 3.
constexpr CreatureDescription unique(CreatureDescription row) {
  row.unique = true;
  return row;
}

// clang-format off
constexpr CreatureDescription abominations[]{
    {3, "ettin", "brawler", in({Forest}), 2},
    {5, "cube", "mindless", in({Dungeon}), 2},
    {7, "gazer", "wizard", in({Dungeon}), 2},
    {7, "redgazer", "wizard", in({Dungeon}), 2},
    {9, "giant", "brawler", in({Forest}), 2},
};

// A level 5 party with a budget of 6 becomes two gryphons and the oldgryphon, if that is still
// unused, whichever comes first: 6 - 3 - 1 leaves 2, which buys one more gryphon.
constexpr CreatureDescription animals[]{
    {5, "gryphon", "brawler", in({Forest}), 3},
    {7, "redgryphon", "brawler", in({Forest}), 3},
    unique({6, "oldgryphon", "brawler", in({Forest})}),
};

// With no ordinary row, this family is passed over by good_races_for and has to be asked for by
// key. A party of level 9 or 10 then holds the necromancer alone, whatever the budget, since the
// pool is empty after the draw.
constexpr CreatureDescription bosses[]{
    unique({10, "necromancer", "wizard", in({Dungeon})}),
};

// One proto may stand at several levels with different builds: cyclopsfighter02 is a bodyguard at
// 5 and a soldier at 7. A level 6 party spans 5 to 7 and so draws from all the rows.
constexpr CreatureDescription cyclopses[]{
    {5, "cyclopsfighter01", "soldier", in({Forest, Cave, Dungeon})},
    {5, "cyclopsfighter02", "bodyguard", in({Forest, Cave, Dungeon})},
    {5, "cyclopsmage01", "wizard", in({Forest, Cave, Dungeon})},
    {7, "cyclopsfighter02", "soldier", in({Forest, Cave, Dungeon})},
    {7, "cyclopsfighter03", "bodyguard", in({Forest, Cave, Dungeon})},
    {7, "cyclopspriest01", "battlemage", in({Forest, Cave, Dungeon})},
    {7, "cyclopsmage01", "wizard", in({Forest, Cave, Dungeon})},
};

// From level 7 up each demon is worth 2, so a level 8 party with a budget of 6 has three of them
// if no lackeys come. Each point spent on lackeys brings two of the lower rows instead.
constexpr CreatureDescription demons[]{
    {2, "imp01", "soldier", in({Dungeon, Hell})},
    {2, "imp02", "soldier", in({Dungeon, Hell})},
    {4, "imp03", "soldier", in({Dungeon, Hell})},
    {4, "imp04", "wizard", in({Dungeon, Hell})},
    {5, "demon01", "soldier", in({Dungeon, Hell})},
    {5, "demon02", "soldier", in({Dungeon, Hell})},
    {7, "demon03", "soldier", in({Dungeon, Hell}), 2},
    {7, "demon04", "soldier", in({Dungeon, Hell}), 2},
    {9, "demon05", "battlemage", in({Dungeon, Hell}), 2},
};

// The homes shift with the level: the forest has basilisks of level 5 alone, hell those of 7 and
// 9. So good_races_for offers this family in the forest at levels 4 to 6 and in hell at 6 to 10.
constexpr CreatureDescription draco[]{
    {5, "basiliskbrown", "brawler", in({Forest, Cave})},
    {5, "basiliskgreen", "battlemage", in({Forest, Cave})},
    {7, "basiliskred", "battlemage", in({Cave, Hell})},
    {9, "basilisksilver", "battlemage", in({Cave, Hell})},
};

// Each of the four elements is a family with a single row of level 8, so parties of level 7 to 9
// find it and consist of that one creature repeated. A budget of 7 gives three: 7, 4, 1, then -2.
constexpr CreatureDescription fire[]{
    {8, "fireelemental", "bomber", in({Cave, Hell}), 3},
};

constexpr CreatureDescription water[]{
    {8, "waterelemental", "wizard", in({Forest, Cave}), 3},
};

// Of the four elements, this one alone is at home in both the forest and hell.
constexpr CreatureDescription air[]{
    {8, "airelemental", "wizard", in({Forest, Cave, Hell}), 3},
};

constexpr CreatureDescription earth[]{
    {8, "earthelemental", "brawler", in({Forest, Cave}), 3},
};

// The unique ghost02 shares its proto with an ordinary undead row. The two do not disturb each
// other: using this one up leaves the undead row in its pool, and drawing the undead one is not
// noted as a use.
constexpr CreatureDescription elves[]{
    {3, "elf01", "sniper", in({Forest, Dungeon})},
    {3, "elf02", "sniper", in({Forest, Dungeon})},
    {5, "elf03", "sniper", in({Forest, Dungeon})},
    {5, "elf04", "bodyguard", in({Forest, Dungeon})},
    {5, "elfwizard", "wizard", in({Forest, Dungeon})},
    {7, "elf05", "dynamic", in({Forest, Dungeon})},
    {8, "elfarchmage", "wizard", in({Forest, Dungeon})},
    {8, "elfchampion", "soldier", in({Forest, Dungeon})},
    unique({4, "ghost02", "wizard", in({Forest, Dungeon})}),
};

// Every row is of level 9, so parties below level 8 find nobody, and there are no lower rows to
// serve as lackeys.
constexpr CreatureDescription extraplanar[]{
    {9, "void", "battlemage", in({Dungeon, Hell}), 2},
    {9, "darkangel", "battlemage", in({Dungeon, Hell}), 2},
    {9, "fireangel", "battlemage", in({Dungeon, Hell}), 2},
    unique({9, "force", "battlemage", in({Dungeon, Hell})}),
};

// Unique creatures can come as lackeys too. A level 5 party draws members from 4 to 6 and lackeys
// from 1 to 3, which puts brute and Aldous in the lackey pool; once drawn there, they are used up.
constexpr CreatureDescription humans[]{
    {2, "humanrogue01", "sniper", in({Forest, Dungeon})},
    {2, "humanfighter01", "brawler", in({Forest, Dungeon})},
    {4, "humanfighter02", "bodyguard", in({Forest, Dungeon})},
    {4, "humanfighter03", "soldier", in({Forest, Dungeon})},
    {6, "humanfighter04", "soldier", in({Forest, Dungeon})},
    {6, "humanwizard01", "wizard", in({Forest, Dungeon})},
    unique({2, "brute", "brawler", in({Forest, Dungeon})}),
    unique({3, "Aldous", "battlemage", in({Forest, Dungeon})}),
    unique({4, "Mythran", "wizard", in({Forest, Dungeon})}),
};

// The highest row is of level 5, so a party above level 6 gets nobody.
constexpr CreatureDescription kobolds[]{
    {1, "kobold01", "brawler", in({Forest, Dungeon})},
    {1, "koboldrogue01", "sniper", in({Forest, Dungeon})},
    {2, "kobold02", "soldier", in({Forest, Dungeon})},
    {2, "koboldrogue02", "sniper", in({Forest, Dungeon})},
    {4, "kobold03", "bodyguard", in({Forest, Dungeon})},
    {4, "koboldrogue03", "soldier", in({Forest, Dungeon})},
    {4, "koboldshaman", "wizard", in({Forest, Dungeon})},
    {5, "kobold04", "soldier", in({Forest, Dungeon})},
    unique({2, "koboldpriest", "battlemage", in({Forest, Dungeon})}),
};

// The double ogrefighter05 row fills two of the six places at level 7. A level 8 party draws its
// members from just those six, so a third of each full round are of that proto.
constexpr CreatureDescription ogres[]{
    {3, "ogrefighter01", "brawler", in({Forest, Cave, Dungeon})},
    {3, "ogrefighter02", "soldier", in({Forest, Cave, Dungeon})},
    {4, "ogrefighter01", "brawler", in({Forest, Cave, Dungeon})},
    {4, "ogrefighter02", "bodyguard", in({Forest, Cave, Dungeon})},
    {4, "ogremage01", "wizard", in({Forest, Cave, Dungeon})},
    {4, "ogrepriest01", "battlemage", in({Forest, Cave, Dungeon})},
    {6, "ogrefighter02", "soldier", in({Forest, Cave, Dungeon})},
    {6, "ogrefighter03", "bodyguard", in({Forest, Cave, Dungeon})},
    {6, "ogrefighter04", "soldier", in({Forest, Cave, Dungeon})},
    {6, "ogremage01", "wizard", in({Forest, Cave, Dungeon})},
    {6, "ogrepriest01", "battlemage", in({Forest, Cave, Dungeon})},
    {7, "ogrefighter03", "bodyguard", in({Forest, Cave, Dungeon})},
    {7, "ogrefighter04", "soldier", in({Forest, Cave, Dungeon})},
    {7, "ogrefighter05", "soldier", in({Forest, Cave, Dungeon})},
    {7, "ogrefighter05", "soldier", in({Forest, Cave, Dungeon})},
    {7, "ogrelord01", "battlemage", in({Forest, Cave, Dungeon})},
    {7, "ogremage02", "wizard", in({Forest, Cave, Dungeon})},
};

// Orcs have no home in the forest, so good_races_for leaves them out there. A level 5 party has
// members of 4 and 5, and its lackey pool of levels 1 to 3 includes Zug.
constexpr CreatureDescription orcs[]{
    {1, "orcfighter01", "brawler", in({Cave, Dungeon})},
    {1, "orcrogue01", "sniper", in({Cave, Dungeon})},
    {3, "orcfighter02A", "soldier", in({Cave, Dungeon})},
    {3, "orcfighter02B", "soldier", in({Cave, Dungeon})},
    {3, "orcrogue02", "sniper", in({Cave, Dungeon})},
    {4, "orcfighter03", "bodyguard", in({Cave, Dungeon})},
    {4, "orcrogue03", "sniper", in({Cave, Dungeon})},
    {4, "orcshaman", "wizard", in({Cave, Dungeon})},
    {5, "orcfighter04", "soldier", in({Cave, Dungeon})},
    {7, "orcchampion01", "soldier", in({Cave, Dungeon})},
    {7, "orcchampion02", "soldier", in({Cave, Dungeon})},
    {7, "orclord", "battlemage", in({Cave, Dungeon})},
    unique({3, "Zug", "soldier", in({Cave, Dungeon})}),
    unique({5, "bugbear_mage", "battlemage", in({Cave, Dungeon})}),
};

// Look-alikes with a letter at the end are rows of their own and weigh as such: six of the nine
// rows for a level 2 party are skelfighter02. In the forest good_races_for offers the undead at
// levels 6 to 10, on the strength of the two vampires, as the werewolf is unique and does not
// count.
constexpr CreatureDescription undead[]{
    {1, "skel01A", "mindless", in({Cave, Dungeon, Hell})},
    {1, "skel01B", "mindless", in({Cave, Dungeon, Hell})},
    {1, "zombie01", "mindless", in({Cave, Dungeon, Hell})},
    {3, "skelfighter02A", "mindless", in({Cave, Dungeon, Hell})},
    {3, "skelfighter02B", "mindless", in({Cave, Dungeon, Hell})},
    {3, "skelfighter02C", "mindless", in({Cave, Dungeon, Hell})},
    {3, "skelfighter02D", "mindless", in({Cave, Dungeon, Hell})},
    {3, "skelfighter02E", "mindless", in({Cave, Dungeon, Hell})},
    {3, "skelfighter02F", "mindless", in({Cave, Dungeon, Hell})},
    {5, "skelfighter03A", "mindless", in({Cave, Dungeon, Hell})},
    {5, "skelfighter03B", "mindless", in({Cave, Dungeon, Hell})},
    {5, "skelfighter03C", "mindless", in({Cave, Dungeon, Hell})},
    {6, "skelfighter04A", "mindless", in({Cave, Dungeon, Hell})},
    {6, "skelfighter04B", "mindless", in({Cave, Dungeon, Hell})},
    {6, "skelfighter04C", "mindless", in({Cave, Dungeon, Hell})},
    {6, "ghost01", "wizard", in({Cave, Dungeon, Hell})},
    {7, "vampire", "battlemage", in({Forest, Cave, Dungeon, Hell}), 2},
    {7, "skellord01A", "brawler", in({Cave, Dungeon, Hell})},
    {7, "skellord01B", "brawler", in({Cave, Dungeon, Hell})},
    {7, "ghost02", "wizard", in({Cave, Dungeon, Hell})},
    {7, "ghost03", "wizard", in({Cave, Dungeon, Hell})},
    {9, "ancientvampire", "battlemage", in({Forest, Cave, Dungeon, Hell}), 2},
    {9, "skellord02", "battlemage", in({Cave, Dungeon, Hell})},
    {9, "skelmage01", "wizard", in({Cave, Dungeon, Hell})},
    unique({6, "werewolf", "soldier", in({Forest, Cave, Dungeon, Hell})}),
    unique({9, "lich", "wizard", in({Cave, Dungeon, Hell})}),
    unique({9, "Cain", "battlemage", in({Cave, Dungeon, Hell})}),
};
// clang-format on

}  // namespace

// Each array turns into a span that carries its length. There is no default label, so a compiler
// can warn when a new key lacks its case.
CreatureFamily creature_family(FamilyKey key) {
  switch (key) {
    case FamilyKey::Abominations: return abominations;
    case FamilyKey::Animals: return animals;
    case FamilyKey::Bosses: return bosses;
    case FamilyKey::Cyclopses: return cyclopses;
    case FamilyKey::Demons: return demons;
    case FamilyKey::Draco: return draco;
    case FamilyKey::Fire: return fire;
    case FamilyKey::Water: return water;
    case FamilyKey::Air: return air;
    case FamilyKey::Earth: return earth;
    case FamilyKey::Elves: return elves;
    case FamilyKey::Extraplanar: return extraplanar;
    case FamilyKey::Humans: return humans;
    case FamilyKey::Kobolds: return kobolds;
    case FamilyKey::Ogres: return ogres;
    case FamilyKey::Orcs: return orcs;
    case FamilyKey::Undead: return undead;
  }
  // Reached for a value that is no enumerator. An empty family gives empty pools, which
  // create_party answers with null.
  return {};
}

}  // namespace tarnwick
