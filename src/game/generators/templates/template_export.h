#pragma once

#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/templates/template_header.h"

namespace tarnwick {

class Map;

/// The bounding box of the cells that have ground. Less than 3 x 3 is an Error whose text is meant for the player.
Rect template_bounds(const Map& map);

/// The walled cells of the rim of `area` that are bare and can be reached from within.
std::vector<TemplatePortal> template_portals(const Map& map, Rect area);

/// The bytes of a template file with the ground of `area` and every entity on `map`. The header's size is filled in.
std::string template_file_bytes(Game& game, const Map& map, Rect area, TemplateHeader header = {});

}  // namespace tarnwick
