#pragma once

#include <string>

#include "art/model/render.h"

namespace tarnwick::art {

class Catalogue;

/// Stands free on the ground.
inline constexpr Finish standing{};
/// Hangs on a wall.
inline constexpr Finish hanging{.shadow = false};
/// Joins its neighbours, or lies flat like a stain.
inline constexpr Finish seamless{.shadow = false, .outline = false};

/// Puts models into the catalogue as pictures under terrain/.
class Scenery {
 public:
  explicit Scenery(Catalogue& catalogue) : catalogue_{catalogue} {}

  void add(const std::string& name, Model model, Finish finish = standing);

  // These take a model that runs along x and faces +y, and add it crosswise too. A "*" in the name is replaced.

  /// By the way it runs: "NS" along x and "EW" along y.
  void add_running(const std::string& name, const Model& model, Finish finish = standing);
  /// By the way it faces: "W" for +y and "S" for +x.
  void add_facing(const std::string& name, const Model& model, Finish finish = hanging);
  void add_both(const std::string& along_x, const std::string& along_y, const Model& model, Finish finish = standing);

 private:
  Catalogue& catalogue_;
};

/// Everything that stands on the map and is neither a creature nor an item.
void add_terrain(Catalogue& catalogue);

void add_walls(Scenery& scenery);
void add_doors(Scenery& scenery);
void add_fences(Scenery& scenery);
void add_trees(Scenery& scenery);
void add_rocks(Scenery& scenery);
void add_lights(Scenery& scenery);
void add_furniture(Scenery& scenery);
void add_beds(Scenery& scenery);
void add_storage(Scenery& scenery);
void add_vessels(Scenery& scenery);
void add_wall_fittings(Scenery& scenery);
void add_pictures(Scenery& scenery);
void add_monuments(Scenery& scenery);
void add_remains(Scenery& scenery);
void add_fixtures(Scenery& scenery);

}  // namespace tarnwick::art
