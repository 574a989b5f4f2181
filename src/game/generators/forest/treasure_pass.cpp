/*
 * Sorts the items left in the pools and the containers of rooms into the same kinds, and moves
 * items into containers that match. Collecting counts the containers, calculating turns the counts
 * into an average share, and generating locks containers, picks treasure rooms and fills them.
 * These calls must come in that order, except that a lone rect can be filled without the first
 * two. Items leave items_ as they are drawn, so rooms filled early have the widest choice.
 */
#include "game/generators/forest/treasure_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/base/behaviour.h"
#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/character/containers.h"
#include "game/treasure/pgc_treasure.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// A name may stand under several kinds. A chest is listed for clothes, arms, potions and other
// things, so it is counted once for each and can receive items from each.
const std::map<ContainerKind, std::vector<std::string_view>> container_names{
    {ContainerKind::Book, {"altar", "bookcase", "desk", "shelf", "bed"}},
    {ContainerKind::Clothes, {"bed", "cabinet", "chest", "drawers"}},
    {ContainerKind::Arms, {"chest", "rack", "cabinet", "anvil", "coffin"}},
    {ContainerKind::Potion, {"table", "desk", "shelf", "chest", "cauldron", "keg"}},
    {ContainerKind::Secret, {"picture", "portrait", "hole", "coffin"}},
    {ContainerKind::Food, {"table", "wooden crate", "keg", "cauldron", "cloth sack"}},
    {ContainerKind::Other, {"chest", "wooden crate", "table"}}};

// A hoard of level 5 takes items of levels 3 to 7.
constexpr int level_tolerance = 2;

// The first match wins, so a ring that carries a spell is kept as a secret and not among the
// books. Food is never answered here; it comes only from the helpings added below.
ContainerKind kind_for(const Entity& item) {
  using enum Slot;
  const auto is_worn_on = [&](std::initializer_list<Slot> slots) { return has_item(slots, item.item->slot); };
  if (is_worn_on({Ring, Necklace})) return ContainerKind::Secret;
  if (is_worn_on({Boots, Gloves, Cloak, Robe, Belt})) return ContainerKind::Clothes;
  if (is_worn_on({Ranged, HandRight, HandLeft, Body, Head})) return ContainerKind::Arms;
  if (item.book || !item.item->spell.empty()) return ContainerKind::Book;
  const Behaviour& liquid = item.behaviour();
  return liquid.drink || liquid.pour ? ContainerKind::Potion : ContainerKind::Other;
}

ByContainerKind treasure_by_container_type(Game& game) {
  ByContainerKind lists;
  for (const EntityRef& item : game.treasure.remaining_items()) lists[kind_for(*item)].push_back(item);
  const TreasureMode mode = game.treasure.mode;
  // Each helping is one lot of fruits and one of shrooms, made with a value that climbs in steps
  // of 0.2: up to 12 indoors and up to 6 in vaults. Outdoors there are none.
  const int helpings = mode == TreasureMode::Indoor ? 60 : mode == TreasureMode::Vault ? 30 : 0;
  for (int i = 1; i <= helpings; ++i) {
    lists[ContainerKind::Food].push_back(game.pgc_treasure.make_fruits(i / 5.0));
    lists[ContainerKind::Food].push_back(game.pgc_treasure.make_shrooms(i / 5.0));
  }
  for (auto& [kind, items] : lists) shuffle(game.random, items);
  return lists;
}

bool helps_to_pick_locks(const Entity& item) {
  return item.name == "Handbook of pick lock" || (item.item->mods && item.item->mods->contains("pick_lock"));
}

// Answers pointers to the building's own rooms, not copies, since these addresses are the keys of
// hoards_.
std::vector<const Room*> farthest_first(const Building& building) {
  return sorted(transformed_array(building.rooms, [](const Room& room) { return &room; }),
                [](const Room* a, const Room* b) { return a->node.distance_from_exit > b->node.distance_from_exit; });
}

}  // namespace

TreasurePass::TreasurePass(Game& game, Locksmith& locksmith)
    : game_{game}, locksmith_{locksmith}, items_{treasure_by_container_type(game)} {}

ByContainerKind TreasurePass::containers_for_rect(Rect rect) const {
  ByContainerKind found;
  for (const Point cell : rect) {
    for (const EntityRef& entity : entities_at(game_, cell)) {
      if (!entity->container) continue;
      for (const auto& [kind, names] : container_names) {
        const bool stands_in = books_in_chests && kind == ContainerKind::Book && entity->name == "chest";
        if (stands_in || has_item(names, entity->name)) found[kind].push_back(entity);
      }
    }
  }
  for (auto& [kind, containers] : found) shuffle(game_.random, containers);
  return found;
}

// Call it once per building: a second call would replace the hoards but add their containers to
// the counts again.
void TreasurePass::collect_containers_for_dungeon(const Building& building) {
  for (const Room& room : building.rooms) {
    // What stands on the last column and row belongs to the neighbours.
    Hoard& hoard = hoards_[&room] = {containers_for_rect({room.rect.x, room.rect.y, room.rect.w - 1, room.rect.h - 1})};
    for (const auto& [kind, containers] : hoard.containers) container_count_[kind] += length(containers);
  }
}

// Must run before filling, which shrinks items_. A kind without containers gets an infinite share,
// which fill_kind cuts down to its upper limit.
void TreasurePass::calculate_treasure_per_container() {
  for (const auto& [kind, items] : items_) {
    const int containers = container_count_[kind];
    items_per_container_[kind] =
        containers > 0 ? 1.0 * length(items) / containers : std::numeric_limits<double>::infinity();
  }
}

void TreasurePass::generate_treasure_in_dungeon(const Building& building, double lock_rate) {
  require(building.level, "Region.level required to place treasure!");
  // Every room starts at the building's level before choose_treasure_rooms raises some of them. A
  // room that was not collected makes at() throw.
  for (const Room& room : building.rooms) hoards_.at(&room).level = *building.level;
  // Locking comes before filling because fill_kind prefers containers that are already locked.
  if (lock_rate > 0) lock_containers(building, lock_rate);
  choose_treasure_rooms(building, lock_rate > 0);
  for (const Point cell : building.optional_portals) {
    const EntityRef door = entity_at(game_, cell, Layer::Portal);
    if (door && door->tag() == Tag::Door) locksmith_.lock_door(*door, *building.level, KeyMade::No);
  }
  for (const Room* room : farthest_first(building)) fill(hoards_.at(room));
}

void TreasurePass::generate_treasure_in_rect(Rect rect, int level) { fill({containers_for_rect(rect), level}); }

void TreasurePass::lock_containers(const Building& building, double lock_rate) {
  for (const Room& room : building.rooms) {
    for (const auto& [kind, containers] : hoards_.at(&room).containers) {
      for (const EntityRef& container : containers) {
        // A container is drawn for once under each of its kinds while it stays closed. At a rate
        // of 0.5, a chest listed under four kinds is missed by all four draws only once in 16.
        const bool drawn = game_.random.fraction() < lock_rate;
        if (drawn && container->state == State::Closed) locksmith_.lock_container(*container, *building.level);
      }
    }
  }
}

void TreasurePass::choose_treasure_rooms(const Building& building, bool locked) {
  auto side_rooms = filtered(farthest_first(building), [](const Room* room) { return !room->node.main_path; });
  // Keeps the farther half of the side rooms, rounded up: 3 of 5, 2 of 4, and none of none.
  side_rooms.resize((side_rooms.size() + 1) / 2);
  for (const Room* room : side_rooms) {
    Hoard& hoard = hoards_.at(room);
    const auto count = [&](ContainerKind kind) {
      return hoard.containers.contains(kind) ? length(hoard.containers.at(kind)) : 0;
    };
    // With books_in_chests a chest is listed under both kinds, so a single chest counts as two and
    // is enough.
    if (count(ContainerKind::Book) + count(ContainerKind::Arms) <= 1) continue;
    hoard.treasure_room = true;
    hoard.level = std::min(highest_level, *building.level + game_.random.roll(2));
    // The door is locked at the building's level, not at the raised level of the hoard.
    if (locked) lock_nearest_door(*room, *building.level);
  }
}

// Takes the door nearest to the exit as the way into the room. A portal that is not a door is left
// as it is.
void TreasurePass::lock_nearest_door(const Room& room, int level) {
  const auto doors = sorted(room.portals, [](const ConnectingDoor& a, const ConnectingDoor& b) {
    return a.node.distance_from_exit < b.node.distance_from_exit;
  });
  const EntityRef door = doors.empty() ? nullptr : entity_at(game_, doors.front().cell, Layer::Portal);
  if (!door) return game_.log.line("WARNING! No door found for treasure room");
  if (door->tag() == Tag::Door) locksmith_.lock_door(*door, level);
}

void TreasurePass::fill(const Hoard& hoard) {
  const auto kinds = transformed_array(hoard.containers, [](const auto& entry) { return entry.first; });
  // Kinds compete for the space in shared containers, so their order is drawn anew for each hoard.
  for (const ContainerKind kind : shuffled(game_.random, kinds)) fill_kind(hoard, kind);
  // Waits until every kind has been placed, because a container left empty by one kind may still
  // be filled by another.
  for (const auto& [kind, containers] : hoard.containers) {
    for (const EntityRef& container : containers) locksmith_.unlock_if_empty(*container);
  }
}

void TreasurePass::fill_kind(const Hoard& hoard, ContainerKind kind) {
  // A copy, since stow() strikes out containers while fill() still needs the whole list
  // afterwards.
  std::vector<EntityRef> candidates = hoard.containers.at(kind);
  std::vector<EntityRef>& items = items_[kind];
  shuffle(game_.random, items);
  const double share = std::floor(items_per_container_[kind] * length(candidates) + 0.5);
  // The share is rounded, then held between 1 and the level plus 1. With 1.5 items per container,
  // three containers come to 5, but a hoard of level 3 gets 4. The limit is applied before the
  // cast, as an infinite share has no int value.
  const int quota = static_cast<int>(std::min(std::max(share, 1.0), hoard.level + 1.0));
  const auto suits = [&](const EntityRef& item) {
    // What helps to pick locks should not lie behind the lock of a treasure room.
    if (hoard.treasure_room && helps_to_pick_locks(*item)) return false;
    // An item without a level counts as having the hoard's own, so it always suits.
    return std::abs(item->item->level.value_or(hoard.level) - hoard.level) <= level_tolerance;
  };
  for (int placed = 0; placed < quota && !candidates.empty(); ++placed) {
    const auto item = pop_first_where(items, suits);
    if (!item) return;
    if (kind != ContainerKind::Food) {
      shuffle(game_.random, candidates);
      // Locked containers move to the front and are served first; the stable partition keeps the
      // shuffled order within both groups.
      std::stable_partition(candidates.begin(), candidates.end(),
                            [](const EntityRef& each) { return each->state == State::Locked; });
    }
    if (!stow(*item, candidates)) return;
  }
}

bool TreasurePass::stow(const EntityRef& item, std::vector<EntityRef>& candidates) {
  while (!candidates.empty() && ContainerSpace(*candidates.front()) == 0) pop_front(candidates);
  if (candidates.empty()) return false;
  // Held by value, because the entry in candidates may be removed before the item is stowed.
  const EntityRef container = candidates.front();
  const auto drop_if_well_filled = [&] {
    const int space = ContainerSpace(*container);
    // Retires a container with less than half its capacity free, and at random some others, to
    // spread the items. With a capacity of 10, a space of 4 retires it, while 5 leaves it to the
    // roll. The container still receives the present item.
    if (space < 2 || 2 * space < ContainerCapacity(*container) || game_.random.roll(4) == 4)
      remove_item(candidates, container);
  };
  drop_if_well_filled();
  game_.treasure.withdraw(*item);
  ContainerStow(*container, item);
  // A hidden key takes up space too, so the container is judged again.
  if (locksmith_.hide_a_key(*container)) drop_if_well_filled();
  if (ContainerHasOverlap(*container)) game_.log.line("Generating treasure error! Two entities at the same location!");
  return true;
}

// Lists what was never drawn from items_, with the ident standing in for an empty name.
void TreasurePass::log_unused() const {
  game_.log.line("---------- UNUSED TREASURE ----------");
  for (const auto& [kind, items] : items_) {
    game_.log.line("{}", name_of(kind));
    for (const EntityRef& item : items) game_.log.line("\t{}", item->name.empty() ? item->ident : item->name);
  }
  game_.log.line("-------------------------------------");
}

}  // namespace tarnwick
