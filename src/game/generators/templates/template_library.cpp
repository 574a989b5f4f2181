/*
 * Lists the template files by their headers, picks entries by size, terrain and tags, and loads a
 * chosen file into an AreaBlock. Scanning and matching use the headers alone; the map content is
 * read only by load_template. The editor's browser joins these steps: it empties the map, loads a
 * room, stamps it and moves its index.
 */
#include "game/generators/templates/template_library.h"

#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/generators/templates/area_block.h"
#include "game/persistence/world_files.h"
#include "host/files/files.h"
#include "host/host.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int browsing_level = 3;

std::vector<TemplateEntry> read_headers(const Log& log, const std::string& folder) {
  std::vector<TemplateEntry> entries;
  int broken = 0;
  for (const std::string& name : list_files(folder, ".template_export")) {
    const std::string file = folder + name;
    // A file without a readable header is counted and skipped. One whose header text is damaged
    // throws instead, and that ends the scan.
    if (const auto text = read_chunked_header(file)) {
      entries.push_back({read_template_header(*text, file), file});
    } else {
      ++broken;
    }
  }
  log.line("Found {} templates.", entries.size());
  log.line("Skipped {} broken headers.", broken);
  return entries;
}

// Both sides must fit: a 5 x 9 room fails a minimum of 6 x 4, because 5 is less than 6.
bool fits_inside(Size inner, Size outer) { return inner.w <= outer.w && inner.h <= outer.h; }

bool matches(const TemplateHeader& header, const TemplateFilter& filter) {
  const auto is_tagged = [&](const std::string& tag) { return has_item(header.tags, tag); };
  if (filter.minsize && !fits_inside(*filter.minsize, header.size)) return false;
  if (filter.maxsize && !fits_inside(header.size, *filter.maxsize)) return false;
  if (filter.terrain && !has_item(header.terrain, *filter.terrain)) return false;
  return all_of(filter.tags, is_tagged) && !any_of(filter.notags, is_tagged);
}

// Portal cells count from the template's first cell. They serve as map cells here because the
// browser stamps at {0, 0}.
void outline_portals(Game& game, const TemplateHeader& header) {
  for (const TemplatePortal& portal : header.portals) {
    if (const EntityRef wall = entity_at(game, portal.cell, Layer::Wall)) {
      wall->outline = Outline::Neutral;
      wall->touch();
    }
  }
}

}  // namespace

void Template::scan(const Log& log, const std::string& folder) {
  rooms = read_headers(log, folder);
  stairs = read_headers(log, folder + "stairs/");
  // Set last, so a first scan that throws does not count as done.
  scanned_ = true;
}

void Template::cycle_templates(Game& game, bool nohigh, bool back) {
  // The browser works on its own copy of the rooms, taken at first use. A later scan does not
  // change it.
  if (cycle_.empty()) cycle_ = rooms;
  require(!cycle_.empty(), "there are no room templates");
  const std::string& file = cycle_[static_cast<std::size_t>(cycle_index_)].file;

  // Stamping replaces only what stands in its way, so without this the rest of a larger room shown
  // before would remain.
  clear_all(game);
  AreaBlock block = load_template(game, file);
  block.apply_area(game, {0, 0}, browsing_level);
  game.log.line("Loaded {}", file);

  // Moved only after the room has loaded. With 3 rooms, going forward runs 0, 1, 2, 0, while going
  // back stops at 0.
  cycle_index_ = back ? std::max(cycle_index_ - 1, 0) : (cycle_index_ + 1) % length(cycle_);
  if (!nohigh) outline_portals(game, block.header);
}

std::string templates_folder(const Game& game) { return game.host.files.resource_folder() + "templates/"; }

std::vector<const TemplateEntry*> matching_templates(const std::vector<TemplateEntry>& entries,
                                                     const TemplateFilter& filter) {
  std::vector<const TemplateEntry*> matching;
  for (const TemplateEntry& entry : entries) {
    if (matches(entry.header, filter)) matching.push_back(&entry);
  }
  return matching;
}

AreaBlock load_template(Game& game, const std::string& path) {
  const ChunkedFile file = read_chunked_file(path);
  TemplateHeader header = read_template_header(file.header, path);
  const Value names = read_save_text(file.chunk, path).names;
  const Rect source = saved_area(names);
  // Templates are chosen by the size in their header, so a wrong one would put a block of another
  // size into the space planned for it.
  require(header.size == source.size(), "the template is not of the size that its header gives");
  require(!names.has("e") && !names.has("environment"), "a template cannot have an environment map");

  AreaBlock block{source.size()};
  block.header = std::move(header);
  load_map(game, names, block.ground(), {0, 0});
  // Moves the saved area's first cell to {-1, -1}, as stamping expects. For an area saved from {4,
  // 6} the offset is {-5, -7}.
  const Point offset = AreaBlock::entity_offset - source.origin();
  for (EntityRef& entity : load_layers(game, names, Layer::Wall, Layer::Creature, unarchive_entity, offset)) {
    block.insert_entity(game, std::move(entity));
  }
  return block;
}

void clear_all(Game& game) {
  game.map.clear(game.map.bounds());
  // The cleared map still gets an earth wall on each cell, which apply_tiles overwrites where a
  // block lands.
  for (const Point cell : game.map.bounds()) game.map.set_wall(cell, WallSet::Earth);
}

}  // namespace tarnwick
