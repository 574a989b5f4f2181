#pragma once

#include <map>
#include <string>

#include "game/base/fwd.h"

namespace tarnwick {

/// The bytes of each file, by its path under "templates/".
using TemplateFiles = std::map<std::string, std::string>;

/// Several rooms of every size that a building can ask for. One that would spoil a building is an Error.
TemplateFiles room_templates(Game& game);
/// The surroundings of stairs, and the decorations of the forest.
TemplateFiles outdoor_templates(Game& game);

}  // namespace tarnwick
