/*
 * Fills rooms one after another, drawing a matching template for each, loading it and stamping it
 * into the building's map. Each stamped room trims the door groups that it shares with its
 * neighbours, so earlier choices narrow later ones. A room without a match gets plain walls, and
 * one whose template fails to load is marked and draws nothing.
 */
#include "game/generators/buildings/room_filling.h"

#include "game/base/game.h"
#include "game/generators/built_cells.h"
#include "game/generators/generator.h"
#include "game/generators/templates/area_block.h"
#include "host/growers/grid_operations.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using Entries = std::vector<const TemplateEntry*>;

constexpr int most_draws = 6;

// The sixth draw is kept even if it is a repeat, so a lone candidate that is already used still
// serves. `candidates` must not be empty.
const TemplateEntry& draw_avoiding_repeats(Random& random, const Entries& candidates, Entries& used_templates) {
  const TemplateEntry* entry = random_item(random, candidates);
  for (int draws = 1; draws < most_draws && has_item(used_templates, entry); ++draws) {
    entry = random_item(random, candidates);
  }
  used_templates.push_back(entry);
  return *entry;
}

std::shared_ptr<AreaBlock> try_to_load(Game& game, const std::string& file) {
  try {
    return std::make_shared<AreaBlock>(load_template(game, file));
  } catch (const std::exception& error) {
    game.log.line("Error loading template {} : {}", file, error.what());
    return nullptr;
  }
}

}  // namespace

void fill_rooms(Game& game, std::vector<RoomRect>& rooms, Grid<int>& map, Point origin) {
  Entries used_templates;
  for (RoomRect& room : rooms) {
    // A room at (12, 7) with the origin at (10, 5) goes to (2, 2) on the map.
    const Rect on_map = room.rect.moved(Point{} - origin);
    const Entries candidates = templates_matching_portal_layout(game.generators.templates, room);
    if (candidates.empty()) {
      game.log.line("Warning: No matching templates were found. Placing empty rect.");
      outline_rect(map, on_map, cells::DUNGEON_WALL);
      continue;
    }

    const TemplateEntry& entry = draw_avoiding_repeats(game.random, candidates, used_templates);
    room.block = try_to_load(game, entry.file);
    room.failed_to_load = !room.block;
    if (room.failed_to_load) continue;
    room.block->apply_map(map, on_map.origin());
    trim_portals(game.log, room, entry.header);
  }
}

}  // namespace tarnwick
