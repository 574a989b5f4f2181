/*
 * Turns names into resource paths and sends each recipe through one insertion that insists on a
 * new path.
 */
#include "art/catalogue.h"

#include <fmt/format.h>

#include "util/error.h"

namespace tarnwick::art {

void Catalogue::picture(const std::string& name, PictureRecipe recipe) { add(name + ".png", std::move(recipe)); }

void Catalogue::frames(const std::string& name, int count, const std::function<Image(int)>& recipe) {
  for (int frame = 0; frame < count; ++frame) {
    // Frame 0 is filed as NAME_01 while its recipe still receives 0. A count of zero adds nothing.
    picture(fmt::format("{}_{:02}", name, frame + 1), [recipe, frame] { return recipe(frame); });
  }
}

void Catalogue::file(const std::string& path, FileRecipe recipe) { add(path, std::move(recipe)); }

void Catalogue::add(const std::string& path, Recipe recipe) {
  // emplace leaves an existing entry alone and returns false in second, so a repeated path is
  // caught here.
  require(recipes_.emplace(path, std::move(recipe)).second, "two recipes make " + path);
}

}  // namespace tarnwick::art
