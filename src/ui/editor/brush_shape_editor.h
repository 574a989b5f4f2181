#pragma once

#include "ui/widgets/control.h"

namespace tarnwick {

class Editor;

/// A grid of pips that shows the size of the brush. A tap on a pip makes it the brush's bottom right corner.
class BrushShapeEditor : public Control {
 public:
  BrushShapeEditor(Ui& ui, Editor& editor);

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  Editor& editor_;
};

}  // namespace tarnwick
