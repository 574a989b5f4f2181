#pragma once

#include "ui/widgets/control.h"

namespace tarnwick {

/// The veil behind which the party is moved. Each fade takes half a second, and a new one ends the last.
class BlackScreen : public Control {
 public:
  explicit BlackScreen(Ui& ui);

  /// Leaves the screen black.
  void fade_in();
  void fade_out();

  void draw(Drawing& drawing) override;

 private:
  void step(int fade, int direction);

  int darkness_ = 0;
  int fades_ = 0;
};

}  // namespace tarnwick
