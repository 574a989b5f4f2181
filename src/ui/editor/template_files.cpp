/*
 * Moves room templates between files and the edited map. Replacing the map follows a fixed order:
 * get hold of the template or library, wipe, apply, gather the stray creatures into parties, then
 * reset camera, selection and history. Stamping a template with load skips all of that but the
 * reading and applying.
 */
#include "ui/editor/template_files.h"

#include <array>
#include <ctime>

#include "game/base/game.h"
#include "game/generators/generator.h"
#include "game/generators/templates/area_block.h"
#include "game/generators/templates/template_export.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "host/view/camera.h"
#include "ui/editor/map_commands.h"
#include "ui/editor/workbench.h"
#include "util/error.h"

namespace tarnwick {
namespace {

// Each character of the date is written as its decimal code, so "Mon" becomes 77111110. The name
// thus holds only digits between its "T" and the ending, with no spaces or colons.
std::string dated_file_name() {
  const std::time_t now = std::time(nullptr);
  std::array<char, 64> date{};
  const std::size_t length = std::strftime(date.data(), date.size(), "%a %b %e %H:%M:%S %Y", std::localtime(&now));
  std::string name = "T";
  for (const char character : std::string_view{date.data(), length}) name += std::to_string(int{character});
  return name + ".template";
}

/// An undo would put back what stood on a map that is gone, and creatures that it brought back could rejoin their
/// parties where the new map has no room for them.
void move_into_the_room(Workbench& bench) {
  constexpr Point middle_of_a_small_room{4, 4};
  bench.game.host.camera.center_on(middle_of_a_small_room);
  bench.selection.clear();
  bench.history.clear();
}

}  // namespace

Template& scanned_templates(Game& game) {
  Template& templates = game.generators.templates;
  // The folder is read on the first call; later calls answer from memory.
  if (!templates.scanned()) templates.scan(game.log, templates_folder(game));
  return templates;
}

std::string export_template(Game& game, const std::string& folder) {
  // The bytes are made before the folder, so a map with too little ground leaves nothing on the
  // disk.
  const std::string bytes = template_file_bytes(game, game.map, template_bounds(game.map));
  const std::string path = folder + dated_file_name();
  create_folder(folder);
  write_file(path, bytes);
  game.log.line("Wrote template to {}", path);
  return path;
}

void open_template(Workbench& bench, const std::string& path) {
  // Loading comes before the wipe, because it can fail and the old map must then survive.
  AreaBlock block = load_template(bench.game, path);
  wipe_map(bench.game);
  block.apply_area(bench.game, {0, 0}, 0);
  gather_strays(bench.game);
  move_into_the_room(bench);
}

AreaBlock load(Game& game, const std::string& path) {
  constexpr double base_level = 3;
  AreaBlock block = load_template(game, path);
  game.log.line("Loading {}", path);
  // The stamp lies on a base level of 3, where open_template uses 0.
  block.apply_area(game, {1, 1}, base_level);
  return block;
}

void browse_templates(Workbench& bench, bool backwards) {
  Template& templates = scanned_templates(bench.game);
  // Checked before the wipe, so that an empty library costs nobody the map.
  require(!templates.rooms.empty(), "There are no room templates.");
  wipe_map(bench.game);
  templates.cycle_templates(bench.game, false, backwards);
  gather_strays(bench.game);
  move_into_the_room(bench);
}

}  // namespace tarnwick
