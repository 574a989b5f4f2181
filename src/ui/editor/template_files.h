#pragma once

#include <string>

#include "game/base/fwd.h"
#include "game/generators/templates/area_block.h"

namespace tarnwick {

class Template;
struct Workbench;

/// The library of room templates, read if it has not been yet.
Template& scanned_templates(Game& game);

/// Writes all ground and entities into `folder`, under a name made from the date, and answers the path. Too little
/// ground or a failed write is an Error whose text is meant for the player.
std::string export_template(Game& game, const std::string& folder);

/// Replaces the whole map by the template, and forgets the undo history and the selection of the old one. A file that
/// is none is an Error, and leaves the map as it was.
void open_template(Workbench& bench, const std::string& path);
/// Stamps the template over what is there, one cell in from the corner.
AreaBlock load(Game& game, const std::string& path);

/// Replaces the whole map by the library's next room, as open_template does.
void browse_templates(Workbench& bench, bool backwards);

}  // namespace tarnwick
