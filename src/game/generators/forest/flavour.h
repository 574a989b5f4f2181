#pragma once

#include <optional>
#include <string>

#include "game/generators/families/families.h"

namespace tarnwick {

class Random;

// A line about what the party senses on coming off the stairs.

std::string message_for_dungeon(Random& random);
std::string message_for_cave(Random& random);
/// A family without lines of its own, or none, gets those of some rough folk.
std::string message_for_race(Random& random, std::optional<FamilyKey> race);

}  // namespace tarnwick
