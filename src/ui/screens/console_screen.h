#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/control.h"

namespace tarnwick {

/// A black page over everything, for the progress of a long task.
class ConsoleScreen : public Control {
 public:
  explicit ConsoleScreen(Ui& ui);

  /// Of a text that is too long for the page, the end is shown.
  void set_text(std::string_view text);

  void draw(Drawing& drawing) override;
  bool click(Point) override { return true; }

 private:
  Rect page() const;

  std::string text_ = "loading...";
};

}  // namespace tarnwick
