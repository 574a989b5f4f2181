#pragma once

#include <optional>
#include <vector>

#include "host/search/occlusion.h"
#include "util/function_ref.h"
#include "util/geometry.h"

namespace tarnwick {

class KeptOpacity;
class Map;

/// What a cell does to a line through it. A wall may hand over its mask too; the shadow caster shades the whole
/// cell behind a masked wall, as behind any other that blocks.
class Passage {
 public:
  static const Passage Clear;
  static const Passage Blocked;
  static constexpr Passage wall(OcclusionMask mask) { return Passage{true, mask}; }

  constexpr bool blocks() const { return blocks_; }
  constexpr const std::optional<OcclusionMask>& mask() const { return mask_; }

  friend bool operator==(const Passage&, const Passage&) = default;

 private:
  constexpr explicit Passage(bool blocks, std::optional<OcclusionMask> mask = {}) : blocks_{blocks}, mask_{mask} {}

  bool blocks_;
  std::optional<OcclusionMask> mask_;
};

inline constexpr Passage Passage::Clear{false};
inline constexpr Passage Passage::Blocked{true};

/// Asked at most once for each cell, and only about cells with ground: those without always block.
using SightTest = FunctionRef<Passage(Point cell)>;

/// The cells with ground that can be seen from `origin`: the origin first, then ring by ring outward, blocking cells
/// included. Between two clear cells sight is mutual, and what stands on the origin never blocks it.
std::vector<Point> field_of_view(const Map& map, Point origin, double radius, SightTest test);
/// The same from the answers that `kept` holds, asking `test` only about the cells that changed since. `kept` must be
/// of the same map, and `test` the one it was renewed from since it last forgot.
std::vector<Point> field_of_view(const Map& map, Point origin, double radius, KeptOpacity& kept, SightTest test);

}  // namespace tarnwick
