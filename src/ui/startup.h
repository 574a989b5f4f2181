#pragma once

namespace tarnwick {

class Ui;

/// The banners of the interface's plug-in folders, which the rules' loading calls at their places.
void load_interface_plugins(Ui& ui);
void load_editor_plugins(Ui& ui);

/// Builds the screens, hidden.
void build_screens(Ui& ui);

/// The interface's share of entering the game: the four sliding panes, the stored options and the game's keys.
void enter_interface(Ui& ui);

/// Builds the editor, hidden, where the platform has one. Its palette needs the tiles to have been loaded.
void enter_editor(Ui& ui);

}  // namespace tarnwick
