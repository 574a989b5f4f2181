#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "game/persistence/entity_archive.h"
#include "host/map/map.h"
#include "util/save_text.h"

namespace tarnwick {

// The ground and the entities of the play area or of a template, as the names of a file.

/// The grids and names that the ground of `area` takes: `t`, `m`, `w`, `l` and `r`.
void save_map(const Game& game, SaveWriter& file, const Map& map, Rect area);
void save_environment(const Game& game, SaveWriter& file);

/// With whole archives, as archive_entity makes them.
void save_layer(Game& game, SaveWriter& file, const Map& map, Layer layer, Rect area);
using ArchiveFunction = Value (*)(Game&, const Entity&);
void save_layer(Game& game, SaveWriter& file, const Map& map, Layer layer, Rect area, ArchiveFunction archive);

/// The area that a file's ground was saved from, counted from 0.
Rect saved_area(const Value& names);

/// Lays the ground of a file on `target` with its first cell at `origin`, raised by `level`.
/// An environment map goes to the live map, whatever the target.
void load_map(Game& game, const Value& names, Map& target, Point origin, double level = 0);

/// Whether the file names the layer, empty or not.
bool has_layer(const Value& names, Layer layer);

using RebuildFunction = EntityRef (*)(Game&, const Value&, Point);
/// The entities of the layers `first` to `last`, off the map.
std::vector<EntityRef> load_layers(Game& game, const Value& names, Layer first = Layer::Wall,
                                   Layer last = Layer::Creature, RebuildFunction rebuild = unarchive_entity,
                                   Point offset = {});

/// Blocks count from 0 here, and from 1 in their files' names.
Rect block_area(Point block);
/// What a block's file holds, each layer written even when it is empty.
inline constexpr std::array block_layers{Layer::Portal, Layer::WallObject, Layer::Object, Layer::Item};
std::string name_for_block_file(Point block);
std::string block_file_text(Game& game, Point block);

/// A file that is missing, is not a regular file, is far too large or does not parse is an Error that names it.
SaveFile load_table(const std::string& path);

}  // namespace tarnwick
