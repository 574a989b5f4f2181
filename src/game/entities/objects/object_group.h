#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/game.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"

namespace tarnwick {

/// A prototype's key, and its images where they are not just the one of that name.
struct Keyed {
  std::string key;
  SpriteNames images;

  Keyed(const char* its_key) : key{its_key}, images{key} {}
  Keyed(std::string its_key) : key{std::move(its_key)}, images{key} {}
  Keyed(std::string its_key, SpriteNames its_images) : key{std::move(its_key)}, images{std::move(its_images)} {}
};

using Keys = std::vector<Keyed>;

/// "bones" from 1 to 3 gives "bones01", "bones02", "bones03"; each with every one of `endings`, if there are any.
Keys numbered(std::string_view stem, int first, int last, const std::vector<std::string>& endings = {""});
/// "bench" and {"N", "E"} give "benchN", "benchE".
Keys facing(std::string_view stem, const std::vector<std::string>& endings);
Keys operator+(Keys a, const Keys& b);

/// Gives a fresh prototype what its Definition cannot say.
using Fitting = std::function<void(Entity&)>;

/// Prototypes that are registered together when the group ends.
class ObjectGroup {
 public:
  ObjectGroup(Game& game, Registry& registry) : game_{game}, registry_{registry} {}
  ObjectGroup(const ObjectGroup&) = delete;
  ~ObjectGroup() { ProtosAddList(registry_, std::move(group_)); }

  void add(const Keys& keys, const Definition& definition, const std::vector<Fitting>& fittings = {});
  /// A second key for a prototype of this or an earlier group.
  void alias(std::string key, std::string_view existing);

 private:
  Game& game_;
  Registry& registry_;
  ProtoGroup group_;
};

/// A grid that shows whenever its menu opens.
Fitting open_grid(Size space);
/// A grid that must be opened first.
Fitting closed_grid(Size space);
Fitting offering(std::vector<std::string> actions);
Fitting tagged(Tag tag);
Fitting with_help(HelpText help);
/// Unlit. One with an offset hangs on a wall and shines from the cell beside it.
Fitting lamp(int intensity, Point offset = {});

/// Sets what a door's state decides.
void show_state(Entity& entity, int image, int passable, std::optional<int> opacity = {});

}  // namespace tarnwick
