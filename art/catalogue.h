#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "host/view/image.h"

namespace tarnwick::art {

/// Every resource of the game, by its path under the resource folder. A module adds only recipes: the baker calls
/// those that are wanted, later and on any thread, so a recipe captures by value and changes nothing shared.
class Catalogue {
 public:
  using PictureRecipe = std::function<Image()>;
  using FileRecipe = std::function<std::string()>;
  using Recipe = std::variant<PictureRecipe, FileRecipe>;

  /// NAME.png, for a name such as "terrain/barrel01".
  void picture(const std::string& name, PictureRecipe recipe);
  /// NAME_01.png, NAME_02.png, ... The recipe is given the frame, counted from 0.
  void frames(const std::string& name, int count, const std::function<Image(int)>& recipe);
  /// The recipe's bytes as they are, for a path such as "sounds/bag.wav".
  void file(const std::string& path, FileRecipe recipe);

  const std::map<std::string, Recipe>& recipes() const { return recipes_; }

 private:
  void add(const std::string& path, Recipe recipe);

  std::map<std::string, Recipe> recipes_;
};

/// What all the art modules add.
Catalogue full_catalogue();

}  // namespace tarnwick::art
