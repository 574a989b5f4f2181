#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "host/map/map.h"

namespace tarnwick {

struct NamedTile {
  std::string name;
  Tile tile;
};

/// The ground tiles.
class Tiles {
 public:
  /// Grass, dirt, stone, the two rugs, water and deep water.
  std::vector<std::vector<NamedTile>> sets;

  std::optional<Tile> find(std::string_view name) const;
  /// An unknown name is an Error.
  Tile at(std::string_view name) const;
  const std::string& name(Tile tile) const;
};

void LoadTiles(Game& game);

}  // namespace tarnwick
