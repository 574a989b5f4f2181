#include "game/generators/forest/keys.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/character/containers.h"
#include "game/generators/forest/exploration.h"
#include "game/treasure/pgc_treasure.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

std::string door_at(const Entity& door) { return fmt::format("the door at ({}, {})", door.cell().x, door.cell().y); }

std::vector<const Entity*> staircases_of(const Forest& forest) {
  std::vector<const Entity*> stairs;
  const auto add = [&](const std::vector<EntityRef>& list) {
    for (const EntityRef& each : list) {
      if (each->route.view().location) stairs.push_back(each.get());
    }
  };
  const auto add_buildings = [&](std::span<const Building> buildings) {
    for (const Building& building : buildings) add(building.stairs);
  };
  for (const Region& region : forest.regions) add(region.stairs);
  for (const Cave& cave : forest.underground_caves) {
    add(cave.stairs);
    for (const Region& region : cave.regions) add(region.stairs);
    if (cave.building) add(cave.building->stairs);
  }
  add_buildings(forest.reserved.town);
  add_buildings(forest.reserved.village);
  add_buildings({&forest.reserved.tower, 1});
  add_buildings({&forest.reserved.cottage, 1});
  add_buildings(forest.dungeon_vaults);
  for (const DungeonStack& stack : forest.dungeons) add_buildings(stack);
  add_buildings(forest.hell_dungeon);
  std::sort(stairs.begin(), stairs.end());
  stairs.erase(std::unique(stairs.begin(), stairs.end()), stairs.end());
  return stairs;
}

class Keyholder {
 public:
  Keyholder(Forest& forest, const std::vector<Point>& starts)
      : forest_{forest}, game_{forest.game}, starts_{starts}, stairs_{staircases_of(forest)} {}

  void open_every_way() {
    for (;;) {
      // Once every goal is reached, the rest of the world does not matter.
      const Exploration exploration{game_, starts_, Locks::NeedKeys,
                                    [&](const Exploration& so_far) { return gets_everywhere(so_far); }};
      if (gets_everywhere(exploration)) return;
      const Entity* door = door_in_the_way(exploration);
      if (!door) fail("No door stands in the way, yet the necromancer or a staircase cannot be reached");
      if (!door->lock.view().keycode) fail(fmt::format("{} has no key, and the way leads through it", door_at(*door)));
      if (!hand_over(*door->lock->keycode, *door, exploration))
        fail(fmt::format("No container that the party can reach has room for the key to {}", door_at(*door)));
    }
  }

 private:
  /// Whether `beyond` gets to the necromancer or to a staircase that `known` did not come to: a staircase beside a
  /// door may have been taken already on the near side.
  bool gets_to_a_goal(const Exploration& beyond, const Exploration& known) const {
    return beyond.reached(forest_.boss->cell()) ||
           any_of(stairs_, [&](const Entity* stairs) { return beyond.came_to(*stairs) && !known.came_to(*stairs); });
  }

  bool gets_everywhere(const Exploration& exploration) const {
    return exploration.reached(forest_.boss->cell()) &&
           all_of(stairs_, [&](const Entity* stairs) { return exploration.came_to(*stairs); });
  }

  /// The first locked door that it came to from which, were every lock open, it would get to a goal that it did not.
  /// A door with a key is taken before one without.
  const Entity* door_in_the_way(const Exploration& exploration) const {
    const Entity* keyless = nullptr;
    for (const Entity* door : exploration.unopened()) {
      if (door->tag() != Tag::Door) continue;
      const bool has_key = door->lock.view().keycode.has_value();
      if (!has_key && keyless) continue;
      if (!gets_to_a_goal(Exploration{game_, {door->cell()}, Locks::Ignored, exploration}, exploration)) continue;
      if (has_key) return door;
      keyless = door;
    }
    return keyless;
  }

  EntityRef key_for(int keycode) const {
    const auto fits = [&](const EntityRef& key) { return key->lock.view().keycode == keycode; };
    const auto found = std::find_if(forest_.keys.begin(), forest_.keys.end(), fits);
    return found == forest_.keys.end() ? nullptr : *found;
  }

  /// Into the container that the exploration looked into nearest to the door. False when none has room.
  bool hand_over(int keycode, const Entity& door, const Exploration& exploration) {
    const EntityRef key = key_for(keycode);
    require(key != nullptr, "a lock's key was never made");
    const Entity* nearest = nullptr;
    for (const Entity* container : exploration.containers()) {
      // A creature's pack is no hiding place: it wanders off with the key, or is never fought.
      if (container->character || ContainerSpace(*container) == 0) continue;
      if (!nearest || Distance(container->cell(), door.cell()) < Distance(nearest->cell(), door.cell()))
        nearest = container;
    }
    if (!nearest) return false;
    if (const EntityRef holder = key->holder()) {
      ContainerRemove(*holder, *key);
    } else {
      remove_item(game_.pgc_treasure.keys, key);
    }
    Entity& container = const_cast<Entity&>(*nearest);
    game_.log.line("The key to {} goes to the {} at ({}, {})", door_at(door), container.name, container.cell().x,
                   container.cell().y);
    return ContainerStow(container, key);
  }

  Forest& forest_;
  Game& game_;
  const std::vector<Point>& starts_;
  std::vector<const Entity*> stairs_;
};

}  // namespace

void give_the_keys_a_way(Forest& forest, const std::vector<Point>& starts) {
  Keyholder{forest, starts}.open_every_way();
}

}  // namespace tarnwick
