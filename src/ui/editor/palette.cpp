/*
 * Gathers what the editor can paint with into five categories, each a face for its button and a
 * list of groups. Ground tiles and wall sets come from the tiles, the rest from the registries of
 * prototypes. Every group pushed has at least one member, since a view reads the member at index 0
 * of a fresh group.
 */
#include "ui/editor/palette.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/tiles.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The named sets come first and the four wall sets last, as a group of their own.
PaletteCategory ground(const Tiles& tiles) {
  PaletteCategory category{tiles.at("grass01"), {}};
  for (const auto& set : tiles.sets) {
    if (set.empty()) continue;
    category.groups.push_back({transformed_array(set, [](const NamedTile& each) { return Paint{each.tile}; })});
  }
  category.groups.push_back({{WallSet::Earth, WallSet::Stone, WallSet::Brick, WallSet::Water}});
  return category;
}

// A name that is not registered fails here with a message, so that no face is ever null.
EntityRef prototype(const Registry& registry, std::string_view ident) {
  EntityRef found = registry.find(ident);
  require(found, fmt::format("the palette needs the prototype '{}'", ident));
  return found;
}

// Groups keep the order of the registry, but the members of each are sorted by name.
PaletteCategory entities(const Registry& registry, std::string_view face) {
  const auto by_name = [](const Prototype& a, const Prototype& b) { return a.entity->name < b.entity->name; };
  const auto as_paint = [](const Prototype& each) { return Paint{each.entity}; };
  PaletteCategory category{prototype(registry, face), {}};
  for (const ProtoGroup& group : registry.groups()) {
    if (!group.empty()) category.groups.push_back({transformed_array(sorted(group, by_name), as_paint)});
  }
  return category;
}

/// The brush picks the shapes of the brick walls, so one entry does for them all.
PaletteCategory objects(const Registry& registry) {
  PaletteCategory category = entities(registry, "door1brickwoodEW");
  // It is dropped by position, so it has to stay the first group that is not empty among the
  // registered objects.
  category.groups.erase(category.groups.begin());  // The mark of a block, which only a fight sets.
  const Paint wall = prototype(registry, "wall1brickEW");
  // A group that holds the EW piece shrinks to that piece alone; the others keep their members.
  for (PaletteGroup& group : category.groups) {
    if (has_item(group.members, wall)) group.members = {wall};
  }
  return category;
}

}  // namespace

// The order matters: the first category supplies the paint that the editor starts with.
std::vector<PaletteCategory> palette_categories(const Game& game) {
  return {ground(game.tiles), entities(game.terrain, "treesmixed01"), objects(game.objects),
          entities(game.items, "longsword01"), entities(game.creatures, "kobold01")};
}

}  // namespace tarnwick
