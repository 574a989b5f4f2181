/*
 * Builds small rooms on a scratch map and writes them out as template files, so that tests can
 * load and scan real files. Each `add` writes one file into the folder, and `scan` then reads the
 * folder into the game's own template library and returns that library, so the rooms have to be
 * added first.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/tiles.h"
#include "game/generators/generator.h"
#include "game/generators/rim.h"
#include "game/generators/templates/template_export.h"
#include "game/support/scene.h"
#include "host/files/disk.h"

namespace tarnwick {

/// A temporary folder of room templates: rugs inside a ring of walls.
class RoomFolder {
 public:
  /// Idents of objects, on cells counted from the room's corner.
  using Furniture = std::vector<std::pair<std::string, Point>>;

  explicit RoomFolder(Game& game) : game_{game} {}

  const std::string& path() const { return folder_.path(); }

  /// Answers the file's path.
  std::string add(const std::string& name, Size size, const Furniture& furniture = {}, TemplateHeader header = {}) {
    // The room's corner is at (2, 3) on a map of 16 by 16, which leaves space for at most 14 by 13
    // cells.
    const Rect area{2, 3, size.w, size.h};
    Map map{{16, 16}};
    const auto put = [&](const std::string& ident, Point cell) {
      const EntityRef entity = game_.objects.make(ident);
      entity->set_cell(cell);
      map.insert(entity);
    };
    for (const Point cell : area) {
      map.set_tile(cell, game_.tiles.at("rrug"));
      map.set_wall(cell, WallSet::Brick);
      map.set_level(cell, 2);
      if (is_on_rim(area, cell)) put("wall1brickNS", cell);
    }
    for (const auto& [ident, cell] : furniture) put(ident, area.origin() + cell);

    // Portals are worked out only once walls and furniture stand, because furniture decides where
    // a door can go. They replace any that the caller put in the header.
    header.portals = template_portals(map, template_bounds(map));
    std::string file = path() + name + ".template_export";
    write_file(file, template_file_bytes(game_, map, area, std::move(header)));
    return file;
  }

  Template& scan() {
    game_.generators.templates.scan(game_.log, path());
    return game_.generators.templates;
  }

 private:
  Game& game_;
  TemporaryFolder folder_;
};

}  // namespace tarnwick
