#pragma once

#include <span>
#include <string_view>

#include "game/generators/biome.h"
#include "util/enum_names.h"

namespace tarnwick {

enum class FamilyKey {
  Abominations,
  Animals,
  Bosses,
  Cyclopses,
  Demons,
  Draco,
  Fire,
  Water,
  Air,
  Earth,
  Elves,
  Extraplanar,
  Humans,
  Kobolds,
  Ogres,
  Orcs,
  Undead,
};
constexpr auto enum_names(FamilyKey) {
  return names("abominations", "animals", "bosses", "cyclopses", "demons", "draco", "fire", "water", "air", "earth",
               "elves", "extraplanar", "humans", "kobolds", "ogres", "orcs", "undead");
}

using Biomes = EnumArray<Biome, bool>;

struct CreatureDescription {
  /// Of the parties that it belongs to, 1 to 10.
  int level = 1;
  std::string_view proto;
  /// The name of its AI build.
  std::string_view strategy;
  Biomes biomes;
  /// Its worth in a fight, beside others of its level.
  int value = 1;
  /// A world has it at most once.
  bool unique = false;
};

/// By rising level, and the unique creatures last. A row that stands twice is drawn twice as often.
using CreatureFamily = std::span<const CreatureDescription>;

CreatureFamily creature_family(FamilyKey key);

}  // namespace tarnwick
