#pragma once

#include "ui/widgets/control.h"

namespace tarnwick {

/// One of the modal screens that come before the game. While one is shown, the editor keeps out of the way.
class FrontScreen : public Control {
 public:
  FrontScreen(Ui& ui, Size size);

  void show(Stacking stacking = Stacking::Ordinary) override;
  void hide() override;
  bool click(Point point) override;
};

}  // namespace tarnwick
