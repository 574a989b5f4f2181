#pragma once

#include "ui/widgets/control.h"

namespace tarnwick {

/// The frame and the caption of the large map, which the host draws and closes.
class MapScreen : public Control {
 public:
  explicit MapScreen(Ui& ui);

  void open(Rect cells);
  /// Where the map is drawn on the screen, below the caption.
  Rect chart_area() const;

  void draw(Drawing& drawing) override;
  void screen_resized(Size before) override;

 private:
  void place();
};

}  // namespace tarnwick
