#pragma once

#include <string_view>

#include "art/model/model.h"

namespace tarnwick::art {

class Catalogue;

void add_spell_icons(Catalogue& catalogue);

// All of these reach about 1 from the origin and face +y.

/// What the icon of that name shows.
Model spell_emblem(std::string_view name);
Model fire_tongues();
Model open_eye(Rgb iris);
Model hourglass(Material frame);
Model spiral(double radius, Material material);
/// Points up.
Model broad_arrow(Material material);

}  // namespace tarnwick::art
