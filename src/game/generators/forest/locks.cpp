#include "game/generators/forest/locks.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/treasure/pgc_treasure.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int key_kinds = 9;

/// A door that the years had broken is whole again once locked, as a reload would show it.
void fit(Game& game, Entity& entity, const Lock& lock) {
  entity.state = State::Locked;
  entity.lock = lock;
  if (const auto& sync = entity.behaviour().sync) sync(game, entity);
}

}  // namespace

Lock Locksmith::new_lock(int level, KeyMade made) {
  Random& random = game_.random;
  const int first_die = random.roll(4);
  const int pickdc = first_die + random.roll(4) + level + 1;
  if (made == KeyMade::No) return {.pickdc = pickdc};
  const EntityRef key = game_.items.make(fmt::format("key0{}", random.roll(key_kinds)));
  key->lock.ensure().keycode = game_.pgc_treasure.next_keycode();
  game_.pgc_treasure.keys.push_back(key);
  keys.push_back(key);
  return {.keycode = key->lock->keycode, .pickdc = pickdc, .keytype = key->item->type};
}

void Locksmith::lock_container(Entity& container, int level, KeyMade key) {
  fit(game_, container, new_lock(level, key));
  locked_chests.push_back({container.ref(), level});
}

void Locksmith::lock_door(Entity& door, int level, KeyMade key) {
  const Lock lock = new_lock(level, key);
  fit(game_, door, lock);
  // Only the other leaf of a double door shares the lock. A secret door, a window or iron stairs that stand beside it
  // keep none, since no way through them is meant to be locked.
  for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
    const EntityRef leaf = entity_at(game_, door.cell() + step, Layer::Portal);
    if (leaf && leaf->tag() == Tag::Door) fit(game_, *leaf, lock);
  }
}

bool Locksmith::hide_a_key(Entity& container) {
  auto& keys = game_.pgc_treasure.keys;
  game_.log.line("Selecting from {} keys.", keys.size());
  if (keys.empty() || game_.random.roll(6) != 6 || ContainerSpace(container) == 0) return false;
  game_.log.line("Hiding a key at ({}, {})", container.cell().x, container.cell().y);
  return ContainerStow(container, *pop_random(game_.random, keys));
}

void Locksmith::unlock_if_empty(Entity& container) {
  if (container.state != State::Locked || !container.container->inventory.empty()) return;
  game_.log.line("Found locked empty container!");
  const auto fits = [&](const EntityRef& key) { return key->lock->keycode == container.lock->keycode; };
  if (std::erase_if(game_.pgc_treasure.keys, fits) == 0) {
    game_.log.line("WARNING! Key not found in key list! Probably already placed it.");
  }
  container.lock->keycode.reset();
  container.state = State::Closed;
}

}  // namespace tarnwick
