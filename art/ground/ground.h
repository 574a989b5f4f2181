#pragma once

namespace tarnwick::art {

class Catalogue;

/// Grass, earth, fields and water.
void add_natural_ground(Catalogue& catalogue);
/// Cave rock, flagstones, boards and cobbles.
void add_hard_ground(Catalogue& catalogue);
void add_rugs(Catalogue& catalogue);
/// The faces that show under a raised cell.
void add_cliffs(Catalogue& catalogue);

}  // namespace tarnwick::art
