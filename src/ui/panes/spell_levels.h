#pragma once

namespace tarnwick {

/// The spellbook and the picker have a column for each.
inline constexpr int spell_levels = 3;

}  // namespace tarnwick
