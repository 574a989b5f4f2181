/*
 * Answers what strategies ask about their surroundings: who is hostile, friendly, near or weak,
 * and what can be seen or shot at. Enemies and allies both start from the conscious creatures in
 * the asker's awareness, while adjacent enemies are read from the map. The field of view is kept
 * in the creature's temporary state together with the cell it was taken from, which decides
 * whether it can be used again.
 */
#include "game/ai/queries.h"

#include "game/ai/affinity.h"
#include "game/ai/ai.h"
#include "game/ai/strategy.h"
#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/missile.h"
#include "game/character/perception.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

// Awareness holds weak links, so creatures that no longer exist lock to null and drop out. The
// asker must have an AI.
std::vector<EntityRef> conscious_acquaintances(const Entity& asker) {
  std::vector<EntityRef> creatures;
  for (const Acquaintance& known : asker.ai->awareness) {
    EntityRef other = known.creature.lock();
    if (other && is_conscious(*other)) creatures.push_back(std::move(other));
  }
  return creatures;
}

// Expects an awareness entry for `known`, which those from `conscious_acquaintances` have.
double own_attitude(const Entity& asker, const Entity& known) { return asker.ai->entry_for(known)->affinity; }

// The tests for an AI and a party come first, so `affinity` is not asked for a creature without
// them.
bool hates(Entity& creature, Entity& other) { return creature.ai && creature.party() && affinity(creature, other) < 0; }

}  // namespace

std::vector<EntityRef> enemies(Entity& asker) {
  const auto hated =
      filtered(conscious_acquaintances(asker), [&](const EntityRef& other) { return affinity(asker, *other) < 0; });
  // Hostility is judged by the overall affinity but the order by the personal one. Personal
  // attitudes of 10, -90 and -20 come out as -90, -20, 10.
  return sorted_by(hated, [&](const EntityRef& other) { return own_attitude(asker, *other); });
}

std::vector<EntityRef> allies(const Entity& asker) {
  return filtered(conscious_acquaintances(asker),
                  [&](const EntityRef& other) { return own_attitude(asker, *other) > 0; });
}

std::vector<EntityRef> allies_of_type(const Entity& asker, Style mode) {
  return filtered(allies(asker), [&](const EntityRef& ally) { return style_of(*ally) == mode; });
}

std::vector<EntityRef> adjacent_enemies(const Game& game, Entity& asker, std::optional<Point> cell) {
  std::vector<EntityRef> found;
  for (const Point neighbour : AdjacentSpaces(cell.value_or(asker.cell()), game.map.bounds())) {
    EntityRef other = standing_creature_at(game, neighbour);
    // When another cell is given, the asker may itself stand beside it and must not be counted.
    if (!other || other.get() == &asker) continue;
    if (hates(*other, asker) || hates(asker, *other)) found.push_back(std::move(other));
  }
  return found;
}

bool sees_wounded(const Entity& creature) {
  constexpr double wounded = 0.35;
  return health(creature) <= wounded;
}

std::vector<EntityRef> vulnerable_enemies(const std::vector<EntityRef>& targets) {
  return filtered(targets, [](const EntityRef& target) { return sees_wounded(*target); });
}

EntityRef weakest_enemy(const std::vector<EntityRef>& targets) {
  if (targets.empty()) return nullptr;
  // Equal maximums keep the list's order, so from `enemies` the more hated one wins. The test
  // above keeps `front` off an empty list.
  return sorted_by(targets, [](const EntityRef& target) { return max_hp(*target); }).front();
}

// A cell counts as next to itself. Two cells apart in a straight line is already too far.
bool is_next_to(Point a, Point b) { return Distance(a, b) < 2; }

bool has_clear_line(const Game& game, Point from, Point to) {
  constexpr int worst_penalty = 50;
  // No value means that there is no path at all; a penalty of exactly 50 still passes.
  const auto penalty = path_penalty(game, from, to);
  return penalty && *penalty <= worst_penalty;
}

std::vector<Point> sniper_vantages(const Game& game, const Entity& asker, Point target, double range) {
  const std::vector<Point> seen = cells_of(cells_in_sight(game, asker.cell(), range));
  if (seen.size() <= 1) return seen;

  game.ai.log("Checking {} spots for viability...", seen.size());
  // Cells without a path are dropped here, which lets the sort below dereference the penalty.
  // Cells over the limit of `has_clear_line` stay in, towards the end.
  const auto viable =
      filtered(seen, [&](Point cell) { return CheckPassable(game, cell) && path_penalty(game, cell, target); });
  game.ai.log("Found {} sniper vantages.", viable.size());
  return sorted_by(viable, [&](Point cell) { return *path_penalty(game, cell, target); });
}

const std::vector<SeenCell>& update_fov(const Game& game, Entity& creature) {
  const double range = creature.ai->vision_range.value_or(sight_radius);
  auto& fov = creature.character->temp.fov;
  // This replaces the stored view, so a reference from an earlier call for the same creature must
  // not be used afterwards.
  fov = FieldOfView{creature.cell(), cells_in_sight(game, creature.cell(), range)};
  return fov->cells;
}

// Only the position is compared. After other changes, such as in the light, `update_fov` has to be
// called for a new view.
bool is_fov_valid(const Entity& creature) {
  const auto& fov = creature.character->temp.fov;
  return fov && fov->location == creature.cell();
}

const std::vector<SeenCell>& get_valid_fov(const Game& game, Entity& creature) {
  return is_fov_valid(creature) ? creature.character->temp.fov->cells : update_fov(game, creature);
}

std::vector<EntityRef> nearest_first(const std::vector<EntityRef>& creatures, Point from) {
  return sorted_by(creatures, [&](const EntityRef& creature) { return Distance(creature->cell(), from); });
}

}  // namespace tarnwick
