#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

/// The fields that prototypes of every kind may have. The rest is set on the entity that a loader answers.
struct Definition {
  std::string name;
  std::optional<int> opacity;
  std::optional<int> cover;
  std::optional<int> passable;
  std::optional<Layer> layer;
  std::string material;
  std::optional<State> state;
  bool is_stairs = false;
};

using SpriteNames = std::vector<std::string>;

/// An image that is not found is left out.
EntityRef LoadEntity(Game& game, const Definition& definition, const SpriteNames& sprites, std::string_view folder);

/// These three take their images from "terrain/" and lie on their own layer unless the definition names another.
EntityRef LoadTerrain(Game& game, const Definition& definition, const SpriteNames& sprites);
EntityRef LoadObject(Game& game, const Definition& definition, const SpriteNames& sprites);
EntityRef LoadWallObject(Game& game, const Definition& definition, const SpriteNames& sprites);

EntityRef LoadItem(Game& game, std::string name, Item item, std::string sprite);

/// On the creature layer, with an empty pack and images from "creatures/".
EntityRef LoadCharacter(Game& game, std::string name, Character record, const SpriteNames& sprites);

}  // namespace tarnwick
