#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/control.h"

namespace tarnwick {

/// A row of equal buttons of which one, at the start the first, is active and the others are dimmed.
class Tabs : public Box {
 public:
  /// Given the tab's place, from 0.
  using Callback = std::function<void(int tab)>;

  Tabs(Ui& ui, Rect frame, const std::vector<std::string>& titles, const Callback& on_tap);

 private:
  void activate(int tab);
};

}  // namespace tarnwick
