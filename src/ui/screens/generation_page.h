#pragma once

#include <memory>
#include <string_view>

namespace tarnwick {

class Label;
class Ui;

/// A black label over the whole screen, on which a world in the making writes its progress from the left edge.
std::shared_ptr<Label> make_generation_page(Ui& ui);

/// Fits the page to the screen and its border to the size of the interface, and shows the text on it.
void show_generation_page(Ui& ui, std::string_view text);

}  // namespace tarnwick
