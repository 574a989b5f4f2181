#pragma once

namespace tarnwick {

class Ui;

/// Builds the screens, hidden.
void build_screens(Ui& ui);

/// The interface's share of entering the game: the four sliding panes, the stored options and the game's keys.
void enter_interface(Ui& ui);

}  // namespace tarnwick
