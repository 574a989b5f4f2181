#pragma once

namespace tarnwick {

struct Forest;

/// Turns the cell codes into the live map's ground, trees and portals. The heights must be there already.
void draw_map_and_meta(const Forest& forest);

/// Gives every region, above and below, one look: its own ground, and its own kind of accents on the marked cells.
void decorate_regions(const Forest& forest);

}  // namespace tarnwick
