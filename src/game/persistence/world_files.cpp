/*
 * Turns ground, environment and entities into the named grids and lists of a save text, and
 * rebuilds them from the parsed names. The ground goes out as tile numbers beside the dictionary
 * they point into, and load_map resolves them through that dictionary again. Both forms of
 * save_layer run through write_layer, which walks the area and numbers what was written;
 * load_layers hands those records to a rebuild function and returns the entities without placing
 * them. Cells and blocks count from 0 in memory and from 1 in the text, so the readers and writers
 * here must shift by one in step.
 */
#include "game/persistence/world_files.h"

#include "game/base/entity.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/base/tiles.h"
#include "game/persistence/archiver.h"
#include "game/persistence/codecs.h"
#include "host/files/disk.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int no_wall = -1;
// Bounds the height in the file, before load_map adds its `level`.
constexpr double highest_level = 1000;

// The number is the Layer enumerator's own value, so reordering the enumeration would make
// existing files load under other layers.
std::string layer_name(int layer) { return fmt::format("layer_{}", layer); }

/// Early files used longer names.
const Value& either(const Value& names, const char* name, const char* older) {
  return names.has(name) ? names[name] : names[older];
}

// Only the environment is written in every case. What is left out here must match the defaults
// that env_cell fills in.
Value cell_record(const EnvCell& cell) {
  Value record = Value::record({{"environment", cell.environment}});
  if (cell.sounds) record.set("sounds", encode(*cell.sounds));
  if (cell.footstep) record.set("footstep", encode(*cell.footstep));
  if (cell.hide_map) record.set("hide_map", true);
  if (!cell.song.empty()) record.set("song", cell.song);
  return record;
}

EnvCell env_cell(const Value& record) {
  return {record["environment"].integer_or(0), decode<std::optional<AmbientLevels>>(record["sounds"]),
          decode<std::optional<Footstep>>(record["footstep"]), record["hide_map"].truthy(), record["song"].text_or("")};
}

void load_environment(Game& game, const Value& columns) {
  game.env.map = Grid<EnvCell>{game.map.size()};
  // The file's height is taken from its first column. Cells beyond the map are skipped, and map
  // cells beyond the file keep the fresh EnvCell of the new grid.
  for (const Point cell : overlap(game.map.bounds(), {0, 0, columns.size(), columns[1].size()})) {
    game.env.map[cell] = env_cell(columns[cell.x + 1][cell.y + 1]);
    game.map.set_environment(cell, game.env.map[cell].environment == 0 ? Environment::OpenAir : Environment::Indoors);
  }
}

/// `write` writes an entity under the number that it is given, and says whether it wrote anything.
template <class Write>
void write_layer(SaveWriter& file, const Map& map, Layer layer, Rect area, Write write) {
  // Grows only when something was written, so the numbers have no gaps: if the second of three
  // entities is left out, the third becomes 2.
  int count = 0;
  const auto save_cell = [&](Point cell) {
    for (const MapEntity& entity : map.entities(cell)) {
      if (entity.layer() == layer && write(count + 1, static_cast<const Entity&>(entity))) ++count;
    }
  };
  file.stream(layer_name(static_cast<int>(layer)), [&] {
    for (int x = area.x; x < area.right(); ++x) {
      for (int y = area.y; y < area.bottom(); ++y) save_cell({x, y});
    }
  });
}

}  // namespace

void save_map(const Game& game, SaveWriter& file, const Map& map, Rect area) {
  std::vector<Tile> dictionary;
  Grid<int> numbers{area.size()};
  for (const Point cell : area) {
    const auto tile = map.tile(cell);
    if (!tile) continue;
    const auto known = array_index_of(dictionary, [&](Tile each) { return each == *tile; });
    if (!known) dictionary.push_back(*tile);
    // A new tile has just been appended, so the length is already its number counted from 1.
    // Grass, grass, sand gives 1, 1, 2; load_map reads 0 as no tile.
    numbers[cell - area.origin()] = known ? *known + 1 : length(dictionary);
  }
  file.save("t", Value::list_of(dictionary, [&](Tile tile) { return game.tiles.name(tile); }));
  file.save_cmap("m", area.size(), [&](Point at) { return numbers[at]; });
  file.save_cmap("w", area.size(), [&](Point at) {
    const WallSet wall = map.wall(area.origin() + at);
    return wall == WallSet::None ? no_wall : static_cast<int>(wall);
  });
  file.save_cmap("l", area.size(), [&](Point at) { return map.level(area.origin() + at); });
  file.save("r", encode(area.moved({1, 1})));
}

void save_environment(const Game& game, SaveWriter& file) {
  const Grid<EnvCell>& cells = game.env.map;
  // Most cells are alike: each kind is written once and then referred to.
  std::vector<std::pair<EnvCell, Value>> kinds;
  // Returns a copy, since adding a kind may move the vector's elements.
  const auto shared_record = [&](const EnvCell& cell) {
    const auto* known = first(kinds, [&](const auto& kind) { return kind.first == cell; });
    return known ? known->second : kinds.emplace_back(cell, cell_record(cell)).second;
  };
  file.stream("e", [&] {
    for (int x = 0; x < cells.size().w; ++x) {
      file.nested(x + 1, [&] {
        for (int y = 0; y < cells.size().h; ++y) file.field(y + 1, shared_record(cells[{x, y}]));
      });
    }
  });
}

void save_layer(Game& game, SaveWriter& file, const Map& map, Layer layer, Rect area) {
  write_layer(file, map, layer, area,
              [&](int number, const Entity& entity) { return write_entity(game, file, number, entity); });
}

void save_layer(Game& game, SaveWriter& file, const Map& map, Layer layer, Rect area, ArchiveFunction archive) {
  write_layer(file, map, layer, area, [&](int number, const Entity& entity) {
    // A nil record leaves the entity out and its number free for the next.
    const Value record = archive(game, entity);
    if (!record.is_nil()) file.field(number, record);
    return !record.is_nil();
  });
}

Rect saved_area(const Value& names) {
  const auto area = decode<Rect>(either(names, "r", "maprect"));
  const Rect world{1, 1, Map::world_size.w, Map::world_size.h};
  // The size is tested as if it were a point. As `world` starts at 1, a width or height of 0 is
  // refused, and so is one above the world's.
  require(world.contains(area.origin()) && world.contains({area.w, area.h}), "the saved area does not fit the world");
  return area.moved({-1, -1});
}

void load_map(Game& game, const Value& names, Map& target, Point origin, double level) {
  // An unknown tile keeps its place as an empty entry, so the later numbers still fit: with the
  // second of three names unknown, 3 still finds the third, and 2 lays no tile.
  const auto dictionary = transformed_array(either(names, "t", "tiles").items(), [&](const Value& name) {
    const auto tile = game.tiles.find(name.text());
    if (!tile) game.log.line("Unable to load tile {}", name.text());
    return tile;
  });
  // Only the size counts here; where the area was saved from gives way to `origin`.
  const Size size = saved_area(names).size();
  for (int x = 0; x < size.w; ++x) {
    const Value& tiles = either(names, "m", "tilemap")[x + 1];
    const Value& walls = either(names, "w", "wallmap")[x + 1];
    const Value& levels = either(names, "l", "levelmap")[x + 1];
    for (int y = 0; y < size.h; ++y) {
      const Point cell = origin + Point{x, y};
      const int number = tiles[y + 1].integer();
      const int wall = walls[y + 1].integer();
      const double height = levels[y + 1].number();
      // Negative walls pass, as they stand for no wall. A height that is not a number fails the
      // comparison and is refused.
      require(wall <= static_cast<int>(WallSet::Water) && std::abs(height) <= highest_level, "the ground is damaged");
      target.set_tile(
          cell, number >= 1 && number <= length(dictionary) ? *(dictionary.begin() + (number - 1)) : std::nullopt);
      // Without a wall in the file, the one already on `target` stays, whereas the tile and level
      // are overwritten.
      if (wall >= 0) target.set_wall(cell, static_cast<WallSet>(wall));
      target.set_level(cell, height + level);
    }
  }
  if (const Value& environment = either(names, "e", "environment"); !environment.is_nil()) {
    // The environment is laid from the map's first cell, not shifted by `origin`.
    load_environment(game, environment);
  }
}

bool has_layer(const Value& names, Layer layer) { return names.has(layer_name(static_cast<int>(layer))); }

std::vector<EntityRef> load_layers(Game& game, const Value& names, Layer first, Layer last, RebuildFunction rebuild,
                                   Point offset) {
  std::vector<EntityRef> entities;
  for (int layer = static_cast<int>(first); layer <= static_cast<int>(last); ++layer) {
    for (const Value& archive : names[layer_name(layer)].items()) {
      // An entity that `rebuild` answers with null is dropped; the others keep the order of
      // layers, then of the file.
      if (EntityRef entity = rebuild(game, archive, offset)) entities.push_back(std::move(entity));
    }
  }
  return entities;
}

Rect block_area(Point block) {
  constexpr int side = Archiver::block_size;
  return {block.x * side, block.y * side, side, side};
}

// Block (0, 2) is "block_1_3.lua". A moves list accepts only letters, digits and underscores
// before the ending, which this form keeps to for blocks from 0 up.
std::string name_for_block_file(Point block) { return fmt::format("block_{}_{}.lua", block.x + 1, block.y + 1); }

std::string block_file_text(Game& game, Point block) {
  game.log.line("Saving block ({}, {})...", block.x + 1, block.y + 1);
  SaveWriter file;
  for (const Layer layer : block_layers) {
    save_layer(game, file, game.map, layer, block_area(block));
  }
  return file.text();
}

SaveFile load_table(const std::string& path) {
  if (!anything_at(path)) fail(fmt::format("Unarchiver.load_table unable to run file '{}'.", path));
  return read_save_text(read_file(path), path);
}

}  // namespace tarnwick
