#pragma once

#include "util/enum_names.h"

namespace tarnwick {

enum class Quality { Poor, Normal, Good, Superior, Artifact };
constexpr auto enum_names(Quality) { return names("poor", "normal", "good", "superior", "artifact"); }

/// Treasure levels and the powers of magic items both run from 1 to this.
inline constexpr int max_item_power = 10;

}  // namespace tarnwick
