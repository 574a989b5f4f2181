/*
 * Splits a rect into rooms by working through a queue of pieces until none can be cut further.
 */
#include "game/generators/buildings/room_cutting.h"

#include "util/lists.h"

namespace tarnwick {
namespace {

/// Two pieces, or none for a finished room.
std::vector<Rect> cut(Random& random, Rect rect, Size minsize) {
  if (rect.w <= largest_room_side && rect.h <= largest_room_side) return {};
  // Width is tried first even when only the height is too large: with a minimum of 5, an 11 by 20
  // rect is cut by column.
  if (rect.w > 2 * minsize.w) {
    // With x 0, width 20 and a minimum of 5, column 8 gives widths 9 and 12, which add up to 21
    // because both pieces contain column 8.
    const int column = random.between(rect.x + minsize.w, rect.right() - minsize.w);
    return {{rect.x, rect.y, column - rect.x + 1, rect.h}, {column, rect.y, rect.right() - column, rect.h}};
  }
  if (rect.h > 2 * minsize.h) {
    const int row = random.between(rect.y + minsize.h, rect.bottom() - minsize.h);
    return {{rect.x, rect.y, rect.w, row - rect.y + 1}, {rect.x, row, rect.w, rect.bottom() - row}};
  }
  return {};
}

}  // namespace

std::vector<Rect> BSP(Random& random, Rect rect, Size minsize) {
  std::vector<Rect> rooms;
  std::vector<Rect> waiting{rect};
  while (const auto next = pop_front(waiting)) {
    const std::vector<Rect> pieces = cut(random, *next, minsize);
    if (pieces.empty()) rooms.push_back(*next);
    insert_table(waiting, pieces);
  }
  return rooms;
}

}  // namespace tarnwick
