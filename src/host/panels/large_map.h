#pragma once

#include <functional>

#include "host/panels/host_pane.h"

namespace tarnwick {

class Light;
class MinimapView;

/// The large view of the minimap. A tap closes it.
class LargeMap final : public HostPane {
 public:
  LargeMap(Panels& panels, MinimapView& view, const Light& light) : HostPane{panels}, view_{view}, light_{light} {}

  /// Shows `cells` in that part of the screen, with the player's view point marked.
  void show(Rect cells, Rect screen_area, std::function<void()> on_close = {});
  /// Where the screen has turned under it.
  void move_to(Rect screen_area);

  void draw(Drawing& drawing) override;
  bool click(Point point) override;
  bool motion(Point point) override;
  bool click_end(Point point) override;

 private:
  MinimapView& view_;
  const Light& light_;
  std::function<void()> on_close_;
  Point pointer_;
  bool dragged_ = false;
};

}  // namespace tarnwick
