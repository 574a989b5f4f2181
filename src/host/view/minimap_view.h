#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "host/view/picture.h"
#include "host/view/spot.h"
#include "util/geometry.h"

namespace tarnwick {

class Canvas;
class Map;
class Minimap;

/// Draws the minimap, turned like the map itself.
class MinimapView {
 public:
  MinimapView(const Minimap& minimap, const Map& map) : minimap_{minimap}, map_{map} {}

  /// The small map in the top right corner of `screen`, around `centre`. Draws nothing while the minimap is hidden.
  void draw_overlay(const Canvas& canvas, Rect screen, Point centre) const;
  /// Where draw_overlay puts the small map on `screen`.
  static Rect overlay_frame(Rect screen);

  /// Starts the large view of these cells, whose explored part is then drawn centred and as large as fits its frame,
  /// with the party marked at `party`.
  void open_large(Rect cells, Point party);
  void draw_large(const Canvas& canvas, Rect frame);

  /// The cells of a chart as drawn, and all that decides how they look: the revisions of the map and the minimap, the
  /// cells shown, the frame in units and in pixels, the projected point in the middle and the interface's scale.
  struct DrawnCells {
    using Key = std::tuple<std::uint64_t, std::uint64_t, Rect, Rect, Rect, Spot, double>;
    std::optional<Key> key;
    Picture picture;
  };

 private:
  const Minimap& minimap_;
  const Map& map_;
  Rect large_cells_;
  /// What the large view must show, projected with a step of one unit a cell: the corners of the box around the
  /// diamonds of the explored cells.
  Spot large_least_;
  Spot large_most_;
  Point party_cell_;
  /// The overlay is drawn in every frame, and its cells seldom change.
  mutable DrawnCells overlay_cells_;
};

}  // namespace tarnwick
