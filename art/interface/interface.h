#pragma once

namespace tarnwick::art {

class Catalogue;

/// The pictures of buttons, menus, empty equipment slots and the editor's tools.
void add_symbols(Catalogue& catalogue);
void add_backgrounds(Catalogue& catalogue);
void add_key_guide(Catalogue& catalogue);
/// The title scene and the window's icon.
void add_title(Catalogue& catalogue);

}  // namespace tarnwick::art
