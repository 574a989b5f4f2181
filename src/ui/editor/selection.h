#pragma once

#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "util/function_ref.h"
#include "util/geometry.h"

namespace tarnwick {

/// Entities in the order in which they were picked, each once. They are outlined while selected.
class EntitySelection {
 public:
  const std::vector<EntityRef>& entities() const { return entities_; }
  /// Null when nothing is selected.
  EntityRef first() const { return entities_.empty() ? nullptr : entities_.front(); }

  void add(const EntityRef& entity);
  void clear();

 private:
  std::vector<EntityRef> entities_;
};

/// The cells of `bounds` that pass `include` and are joined to `start` by their sides. The fill ends altogether at the
/// first cell that lies further than `max_dist` from the start, which by default is twice the longer side of `bounds`.
std::vector<Point> flood_select(Rect bounds, Point start, FunctionRef<bool(Point)> include,
                                std::optional<double> max_dist = std::nullopt);

}  // namespace tarnwick
