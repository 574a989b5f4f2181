/*
 * Turns an aimed cell into the area it affects and the path a missile takes there. choose_cell()
 * serves a tapped cell and fixed_choice() a request whose source is the target; both get their
 * area from area_around(). Beams are traced from the source instead of being spread around the
 * cell, and so have no separate missile path.
 */
#include "game/action/targeting.h"

#include "game/base/game.h"
#include "game/character/map_checks.h"
#include "game/character/missile.h"
#include "host/host.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

Point beam_step(Point way) {
  // Reduces the way to one of eight steps by its slope: (4, 3) gives (0, 1), (4, 2) gives (1, 1)
  // and (4, 0) gives (1, 0). The test for x == 0 also takes in a way straight up or down.
  if (way.x == 0 || std::abs(way.y) >= 0.75 * std::abs(way.x)) return {0, sign(way.y)};
  return {sign(way.x), std::abs(way.y) >= 0.25 * std::abs(way.x) ? sign(way.y) : 0};
}

/// Cells are read as if they were points of the screen, so each heading names the neighbour in that direction.
Point neighbour_towards(Point source, Point cell) {
  // The order must match the values of direction(), which serve as the index.
  constexpr Point by_heading[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  return source + by_heading[static_cast<int>(direction(source, cell))];
}

std::vector<Point> missile_cells(Game& game, const TargetRequest& request, Point cell) {
  const Point source = *request.source;
  if (request.type == Aiming::Direction) {
    return cell == source ? std::vector<Point>{} : std::vector{neighbour_towards(source, cell)};
  }
  std::vector<Point> line = line_of_fire(game, source, cell);
  if (line.size() < 2) {
    game.log.line("Unable to target missile!");
    return {};
  }
  // The path ends before the first cell that cannot be passed, and that cell is dropped too. A
  // request's own `passable` replaces the usual check.
  const auto blocked = std::find_if_not(line.begin(), line.end(), [&](Point each) {
    return request.passable ? request.passable(each) : CheckPassable(game, each);
  });
  if (blocked != line.end()) game.log.line("Path is blocked!");
  line.erase(blocked, line.end());
  return line;
}

}  // namespace

std::vector<Point> area_around(const Game& game, const TargetRequest& request, Point cell) {
  constexpr double beam_length = 1.5;
  if (!request.range) return {};
  switch (request.kind) {
    case AreaKind::Blast: return cells_in_blast(game, cell, *request.range);
    case AreaKind::Path: return cells_of(cells_in_range(game, cell, *request.range));
    case AreaKind::Sight: return cells_in_spell_reach(game, cell, *request.range);
    case AreaKind::Beam: break;
  }
  // Only a beam gets this far. Without a source, or aimed at the source itself, it has no
  // direction to take.
  if (!request.source || cell == request.source) return {};
  // A beam reaches half as far again as the range: 10 becomes 15.
  return cells_of(game.host.sight.beam(*request.source, beam_step(cell - *request.source), *request.range * beam_length,
                                       [&](Point each) { return CheckPassableSpell(game, each); }));
}

TargetChoice choose_cell(Game& game, const TargetRequest& request, Point cell) {
  if (request.on_click) request.on_click(cell);
  TargetChoice choice{cell, area_around(game, request, cell)};
  if (request.source) {
    // The source's own cell is taken out of a tapped area, unlike in fixed_choice().
    remove_item(choice.points, *request.source);
    if (request.kind != AreaKind::Beam) choice.missile_path = missile_cells(game, request, cell);
  }
  return choice;
}

TargetChoice fixed_choice(Game& game, const TargetRequest& request) {
  require(request.source, "a fixed selection needs its cell");
  return {*request.source, area_around(game, request, *request.source)};
}

}  // namespace tarnwick
