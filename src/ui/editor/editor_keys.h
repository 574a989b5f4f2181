#pragma once

#include <string>

namespace tarnwick {

class InputKeyboard;
class Ui;

/// Those that change the map or an entity pass their key on while the editor is hidden.
void add_editor_keys(Ui& ui);

/// A line for each key that has one, then the short words together.
std::string command_help(const InputKeyboard& keyboard);

}  // namespace tarnwick
