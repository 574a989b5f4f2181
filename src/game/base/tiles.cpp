/*
 * Builds the table of ground tiles and looks tiles up in it by name or by value. LoadTiles appends
 * the sets in a fixed order, and load_set fills each with the images that the host has a sprite
 * for. Lookups scan the sets in that order through first_tile, so the first match wins. Before
 * LoadTiles has run, find comes back empty, and at and name fail.
 */
#include "game/base/tiles.h"

#include "game/base/game.h"
#include "host/host.h"
#include "host/view/sprites.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using Names = std::vector<std::string>;

// Gives 24 names per colour, nine with "rug" and then fifteen with "run". For "r" the list starts
// with rrug and rrugE and ends with rrunW and rrunSW.
Names rug_names(const std::string& color) {
  Names rugs;
  for (const char* edge : {"", "E", "N", "NE", "NW", "S", "SE", "SW", "W"}) rugs.push_back(color + "rug" + edge);
  for (const char* arms : {"", "E", "EW", "N", "NE", "NEW", "NS", "NES", "NSW", "NW", "ESW", "S", "SE", "W", "SW"}) {
    rugs.push_back(color + "run" + arms);
  }
  return rugs;
}

void load_set(Game& game, GroundKind kind, const Names& images) {
  auto& set = game.tiles.sets.emplace_back();
  for (const std::string& name : images) {
    // An image without a sprite is skipped, but its set stays even if empty, so the positions of
    // later sets do not shift.
    if (const SpriteId sprite = game.host.sprites.image("terrain/", name)) set.push_back({name, {sprite, kind}});
  }
}

// The pointer leads into tiles.sets and must not be kept across a change to the sets.
template <class Test>
const NamedTile* first_tile(const Tiles& tiles, Test test) {
  for (const auto& set : tiles.sets) {
    if (const NamedTile* found = first(set, test)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<Tile> Tiles::find(std::string_view name) const {
  const NamedTile* found = first_tile(*this, [&](const NamedTile& each) { return each.name == name; });
  return found ? std::optional{found->tile} : std::nullopt;
}

Tile Tiles::at(std::string_view name) const {
  const auto tile = find(name);
  if (!tile) fail(fmt::format("no ground tile '{}'", name));
  return *tile;
}

const std::string& Tiles::name(Tile tile) const {
  const NamedTile* found = first_tile(*this, [&](const NamedTile& each) { return each.tile == tile; });
  require(found, "not a ground tile");
  return found->name;
}

void LoadTiles(Game& game) {
  load_set(game, GroundKind::Grass,
           {"grass01", "grass02", "grass03", "grasspatchy01", "grasspatchy02", "grasspatchy03", "newgrass1",
            "newgrass2", "newgrass3", "newgrass4", "newgrass5", "newgrass6", "newgrass7", "newgrass8"});
  load_set(game, GroundKind::Dirt,
           {"dirtpatchy01", "dirt01", "dirt02", "dirtcrusty01", "crops01", "crops02", "crops03", "crops04", "crops05",
            "dirt03"});
  load_set(game, GroundKind::Hard,
           {"stone01", "stone02", "stone03", "stone04", "floor01", "floor02", "floor03", "brick01"});
  load_set(game, GroundKind::Soft, rug_names("r"));
  load_set(game, GroundKind::Soft, rug_names("g"));
  load_set(game, GroundKind::Water, {"water01"});
  load_set(game, GroundKind::DeepWater, {"water02", "water03"});
}

}  // namespace tarnwick
