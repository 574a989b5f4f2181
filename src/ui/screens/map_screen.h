#pragma once

#include "ui/widgets/control.h"

namespace tarnwick {

/// The frame and the caption of the large map, which the host draws and closes.
class MapScreen : public Control {
 public:
  explicit MapScreen(Ui& ui);

  void open(Rect cells);

  void draw(Drawing& drawing) override;

 private:
  Rect map_area() const;
};

}  // namespace tarnwick
