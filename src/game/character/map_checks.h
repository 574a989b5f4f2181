#pragma once

#include <optional>
#include <vector>

#include "game/base/entity.h"
#include "host/search/paths.h"
#include "host/search/sight.h"

namespace tarnwick {

// The rules' answers to the host's searches, and those searches with the rules plugged in.

bool CheckPassable(const Game& game, Point cell, const Entity* mover = nullptr);
/// Ignores items and creatures.
bool CheckPassableObjects(const Game& game, Point cell);
bool CheckPassableVal(const Game& game, Point cell, int threshold);
int CheckCover(const Game& game, Point cell);
/// 0 when the step cannot be taken.
int CheckMoveCost(const Game& game, Point from, Point to, const Entity* mover = nullptr);
/// Whether CheckMoveCost answers blocked into that cell from every side, whatever its height: it has no footing, or
/// what lies at its bottom does not let the mover pass.
bool IsWalledOff(const Game& game, Point to, const Entity* mover);
int BlastCostFunc(const Game& game, Point from, Point step, int cost);

Passage CheckOpacity(const Game& game, Point cell);
Passage CheckPassableSpell(const Game& game, Point cell);

/// Under CheckOpacity.
std::vector<SeenCell> cells_in_sight(const Game& game, Point origin, double radius);
/// Under CheckPassableSpell.
std::vector<Point> cells_in_spell_reach(const Game& game, Point origin, double radius);

/// Without its start; empty when there is none.
std::vector<Point> find_path(const Game& game, Point from, Point to, const Entity* mover,
                             std::optional<int> step_limit = {});
/// The centre first, then cheapest first. Without a mover it passes through creatures and trees.
std::vector<ReachedCell> cells_in_range(const Game& game, Point centre, double range, const Entity* mover = nullptr);
/// Under BlastCostFunc.
std::vector<Point> cells_in_blast(const Game& game, Point centre, double range);

/// Whether somebody could be put down on the cell: it is passable, and nobody stands or lies there.
bool is_free(const Game& game, Point cell);

}  // namespace tarnwick
