#pragma once

namespace tarnwick::art {

class Catalogue;

void add_effects(Catalogue& catalogue);
void add_missiles(Catalogue& catalogue);
/// Cursors, path arrows and the other marks that lie on the map's cells.
void add_marks(Catalogue& catalogue);

}  // namespace tarnwick::art
