/*
 * Keeps one byte for each cell's answer and one revision for each block of cells. renew() compares
 * the revisions of the blocks that an area touches with the map's, and passes those that differ to
 * renew_block(), which asks the test and counts the answers that changed. passage() turns a byte
 * back into what the test said, mask included.
 */
#include "host/search/kept_opacity.h"

#include "host/map/map.h"

namespace tarnwick {
namespace {

constexpr int block_size = Map::revision_block_size;

// Rounds up, so that a partly filled block at the edge counts: with blocks of 16, a width of 33
// gives (33 + 15) / 16 = 3.
Size blocks_covering(Size size) {
  return {(size.w + block_size - 1) / block_size, (size.h + block_size - 1) / block_size};
}

}  // namespace

KeptOpacity::KeptOpacity(const Map& map)
    : map_{map}, cells_{map.size()}, renewed_{blocks_covering(map.size()), unasked} {}

void KeptOpacity::forget() { renewed_.fill(unasked); }

void KeptOpacity::renew(Rect area, SightTest test) {
  const Rect inside = overlap(area, cells_.bounds());
  if (inside.empty()) return;
  // bottom() is one past the last row, hence the 1 taken off: with blocks of 16, an area ending at
  // 32 stops at block 1.
  for (int y = inside.y / block_size; y <= (inside.bottom() - 1) / block_size; ++y) {
    for (int x = inside.x / block_size; x <= (inside.right() - 1) / block_size; ++x) {
      const std::uint64_t revision = map_.block_revision({x, y});
      if (renewed_[{x, y}] != revision) renew_block({x, y}, revision, test);
    }
  }
}

std::optional<Passage> KeptOpacity::passage(Point cell) const {
  const std::uint8_t kept = read(cell);
  if (!(kept & ground)) return std::nullopt;
  if (kept & masked) {
    return Passage::wall({.north = (kept & north) != 0,
                          .east = (kept & east) != 0,
                          .south = (kept & south) != 0,
                          .west = (kept & west) != 0});
  }
  return kept & blocking ? Passage::Blocked : Passage::Clear;
}

std::uint8_t KeptOpacity::encoded(const Passage& passage) {
  std::uint8_t kept = ground;
  if (passage.blocks()) kept |= blocking;
  // A wall with arms to the north and east becomes 1 + 2 + 4 + 16 + 32 = 55.
  if (const std::optional<OcclusionMask>& mask = passage.mask()) {
    kept |= masked;
    if (mask->north) kept |= north;
    if (mask->east) kept |= east;
    if (mask->south) kept |= south;
    if (mask->west) kept |= west;
  }
  return kept;
}

void KeptOpacity::renew_block(Point block, std::uint64_t revision, SightTest test) {
  const Rect area = overlap(Rect{block.x * block_size, block.y * block_size, block_size, block_size}, cells_.bounds());
  std::uint64_t& renewed = renewed_[block];
  for (int y = area.y; y < area.bottom(); ++y) {
    for (int x = area.x; x < area.right(); ++x) {
      const Point cell{x, y};
      // `unasked` is the largest value there is, so without the first check no cell would seem
      // newer and the whole block would be skipped.
      if (renewed != unasked && map_.cell_revision(cell) <= renewed) continue;
      const std::uint8_t answer = map_.has_ground(cell) ? encoded(test(cell)) : 0;
      if (answer != cells_[cell]) ++changes_;
      cells_[cell] = answer;
    }
  }
  // Set last: the loop compares with the old revision, and if the test throws, the block still
  // counts as due.
  renewed = revision;
}

}  // namespace tarnwick
