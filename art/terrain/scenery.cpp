/*
 * Turns models into named entries of the catalogue and runs the builders that supply them. The
 * other adding methods all end in add, the one place here that registers a picture. add_terrain
 * lends a single Scenery to each builder in turn.
 */
#include "art/terrain/scenery.h"

#include "art/catalogue.h"
#include "art/terrain/compass.h"
#include "util/text.h"

namespace tarnwick::art {

void Scenery::add(const std::string& name, Model model, Finish finish) {
  // The lambda owns its model and does not capture `this`, so it can run after the caller's model
  // and the Scenery are gone.
  catalogue_.picture("terrain/" + name, [model = std::move(model), finish] { return render_standing(model, finish); });
}

void Scenery::add_running(const std::string& name, const Model& model, Finish finish) {
  // "bookcase*empty" becomes "bookcaseNSempty" and "bookcaseEWempty".
  add_both(replaced(name, "*", "NS"), replaced(name, "*", "EW"), model, finish);
}

void Scenery::add_facing(const std::string& name, const Model& model, Finish finish) {
  add_both(replaced(name, "*", "W"), replaced(name, "*", "S"), model, finish);
}

void Scenery::add_both(const std::string& along_x, const std::string& along_y, const Model& model, Finish finish) {
  add(along_x, model, finish);
  add(along_y, crosswise(model), finish);
}

void add_terrain(Catalogue& catalogue) {
  Scenery scenery{catalogue};
  add_walls(scenery);
  add_doors(scenery);
  add_fences(scenery);
  add_trees(scenery);
  add_rocks(scenery);
  add_lights(scenery);
  add_furniture(scenery);
  add_beds(scenery);
  add_storage(scenery);
  add_vessels(scenery);
  add_wall_fittings(scenery);
  add_pictures(scenery);
  add_monuments(scenery);
  add_remains(scenery);
  add_fixtures(scenery);
}

}  // namespace tarnwick::art
