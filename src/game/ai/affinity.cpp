/*
 * Puts a number on how one creature feels about another. guage_affinity() makes the first
 * judgement from party, race and the parties' standing; affinity() reads what the creature has
 * since remembered and adds that standing. A stranger without an entry therefore counts by party
 * alone.
 */
#include "game/ai/affinity.h"

#include "game/character/party.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double towards_party_mate = 80;
constexpr double towards_own_race = 35;
constexpr double towards_other_race = -50;

struct Feud {
  std::string_view race;
  std::string_view towards;
  double affinity;
};

// clang-format off
constexpr Feud racial_affinity[]{
    {"elf", "orc", -80},            {"elf", "abomination", -100}, {"elf", "undead", -100},
    {"orc", "undead", -80},         {"orc", "elf", -100},         {"orc", "kobold", -100},
    {"kobold", "undead", -80},      {"kobold", "orc", -100},
    {"undead", "demon", -100},
    {"air", "earth", -100},         {"earth", "air", -100},
    {"fire", "water", -100},        {"water", "fire", -100},
    {"extraplanar", "demon", -100}, {"extraplanar", "undead", -100},
};
// clang-format on

double party_attitude(const Entity& creature, const Entity& other) {
  Party& party = party_of(creature);
  return other.party() ? party.affinity(*other.party()) : 0;
}

double racial_attitude(const Entity& creature, const Entity& other) {
  if (creature.race == other.race) return towards_own_race;
  // Feuds run one way: an elf holds -80 against an orc, the orc -100 against the elf. A pair not
  // listed in that direction gets -50, as undead towards elf does.
  const Feud* feud = first(racial_affinity,
                           [&](const Feud& each) { return each.race == creature.race && each.towards == other.race; });
  return feud ? feud->affinity : towards_other_race;
}

}  // namespace

double affinity(Entity& creature, Entity& other) {
  require(&creature != &other, "a creature has no affinity towards itself");
  const Acquaintance* entry = creature.ai->entry_for(other);
  // If an elf meets an orc whose party stands at 10 with its own, the entry starts at -80 + 10 =
  // -70 and this returns -60.
  return (entry ? entry->affinity : 0) + party_attitude(creature, other);
}

double guage_affinity(Entity& creature, Entity& other) {
  // Party mates get 80 whatever their races.
  if (same_party(creature, other)) return towards_party_mate;
  return racial_attitude(creature, other) + party_attitude(creature, other);
}

}  // namespace tarnwick
