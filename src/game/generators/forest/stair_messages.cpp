/*
 * Writes the messages that stairs carry, once the stairs are linked and the families of the floors
 * are settled. Each message pairs a difficulty with a text: 0 for the plain line and hint_dc for
 * the hint. Vaults, stacks and top caves are handled in turn, each writing straight into the
 * routes of its stairs.
 */
#include "game/generators/forest/stair_messages.h"

#include "game/base/entity.h"
#include "game/generators/forest/flavour.h"
#include "game/generators/forest/forest.h"

namespace tarnwick {
namespace {

constexpr int hint_dc = 20;

using Messages = std::vector<FloorMessage>;

Messages towards_dungeon(Random& random, std::optional<FamilyKey> race) {
  Messages messages{{hint_dc, message_for_race(random, race)}};
  messages.push_back({0, message_for_dungeon(random)});
  return messages;
}

/// Null stands for the cave at either end of a stack.
Messages towards(Random& random, const Building* floor) {
  return floor ? towards_dungeon(random, floor->race) : Messages{{0, message_for_cave(random)}};
}

// Floors are listed from the top down. In a stack of three, stairs down from index 0 tell of index
// 1, while stairs up from index 0 and down from index 2 tell of a cave.
void put_stack_messages(Random& random, const DungeonStack& floors) {
  for (std::size_t index = 0; index < floors.size(); ++index) {
    for (const EntityRef& stairs : floors[index].stairs) {
      // The route and its direction must already be there, as assign_dungeon_stairs leaves them.
      Route& route = *stairs->route;
      if (route.dir == Climb::Down) {
        route.down_messages = towards(random, index + 1 < floors.size() ? &floors[index + 1] : nullptr);
      } else {
        route.up_messages = towards(random, index > 0 ? &floors[index - 1] : nullptr);
      }
    }
  }
}

}  // namespace

void put_stair_messages(Forest& forest) {
  Random& random = forest.random;
  for (const VaultPair& pair : forest.over_under_vault_pairs) {
    for (const EntityRef& stairs : pair.over_vault->stairs) {
      stairs->route.ensure().down_messages = towards_dungeon(random, pair.over_vault->race);
    }
  }
  for (const DungeonStack& stack : forest.dungeons) put_stack_messages(random, stack);
  for (const Cave& cave : forest.top_caves()) {
    for (const EntityRef& stairs : cave.stairs) {
      // Stairs that lead up from a top cave keep the messages they have.
      if (stairs->route->dir == Climb::Down) stairs->route->down_messages = {{0, message_for_dungeon(random)}};
    }
  }
}

}  // namespace tarnwick
