/*
 * Builds equal buttons side by side; a tap recolours them all through activate and then tells the
 * caller which tab was chosen.
 */
#include "ui/widgets/tabs.h"

#include "ui/widgets/button.h"
#include "util/lists.h"

namespace tarnwick {

Tabs::Tabs(Ui& ui, Rect frame, const std::vector<std::string>& titles, const Callback& on_tap) : Box{ui} {
  constexpr int gap = 2;
  set_frame(frame);
  // The last tab has no gap after it, so one gap is added before dividing: 298 for three tabs
  // gives a pitch of 100 and buttons 98 wide.
  const int pitch = (frame.w + gap) / length(titles);
  for (int tab = 0; tab < length(titles); ++tab) {
    const auto choose = [this, tab, on_tap] {
      activate(tab);
      on_tap(tab);
    };
    add<Button>(titles[tab], choose, Rect{tab * pitch, 0, pitch - gap, frame.h});
  }
  activate(0);
}

void Tabs::activate(int tab) {
  for (int index = 0; index < child_count(); ++index) {
    // The cast holds only while buttons are the sole children.
    auto& button = static_cast<Button&>(*children()[index]);
    button.back_color = button.base_back_color = index == tab ? palette::select : palette::label;
    button.text_color = index == tab ? palette::white : palette::grey;
  }
  redraw();
}

}  // namespace tarnwick
