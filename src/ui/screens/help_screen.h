#pragma once

#include "ui/widgets/control.h"

namespace tarnwick {

/// The guide to the keys or, for touch, to the gestures. A tap anywhere hides it.
class HelpScreen : public Control {
 public:
  explicit HelpScreen(Ui& ui);

  void draw(Drawing& drawing) override;
  bool click(Point) override;

 private:
  Rect draw_sheet(Drawing& drawing, Size size) const;
  void draw_keys(Drawing& drawing) const;
  void draw_gestures(Drawing& drawing) const;
};

}  // namespace tarnwick
