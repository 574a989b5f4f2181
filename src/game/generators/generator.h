#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/templates/template_library.h"
#include "util/geometry.h"

namespace tarnwick {

/// Builds a world into the live map. It runs inside the action of generate_world, so it may wait and hold.
class Generator {
 public:
  Generator(Game& game, std::string generator_name) : name{std::move(generator_name)}, game_{game} {}
  virtual ~Generator() = default;

  std::string ident;
  std::string name;
  /// Left by a successful run: at least one cell for each member of a new party.
  std::vector<Point> starting_points;
  std::optional<Size> overworld_size;

  /// Called once for each new world, before its action is queued.
  virtual void init() {}
  /// Finds the map empty and no creature party. True once a playable world stands, false to be called again.
  /// An attempt fails by throwing.
  virtual bool generate() = 0;
  /// Called whenever generate() has returned.
  virtual void cleanup() {}

 protected:
  Game& game() const { return game_; }

 private:
  Game& game_;
};

/// The registered generators, and what they share.
class Generators {
 public:
  Template templates;
  /// The prototypes of the unique creatures that the world being generated has already.
  std::vector<std::string> used_uniques;

  void insert(std::string ident, std::unique_ptr<Generator> generator);
  /// The first one registered under the ident. An unknown ident is an Error.
  Generator& find(std::string_view ident) const;
  /// The one that makes new worlds.
  Generator& first() const;

 private:
  std::vector<std::unique_ptr<Generator>> registered_;
};

/// Replaces the environment map by one that is open air everywhere.
void create_environment_map(Game& game);

/// Marks every block and every creature party, so that the world save writes them all.
void post_creation(Game& game);

}  // namespace tarnwick
