#pragma once

#include <string_view>

#include "game/base/fwd.h"
#include "game/treasure/quality.h"

namespace tarnwick {

enum class WeaponSize { Small, Medium, Large };
constexpr auto enum_names(WeaponSize) { return names("small", "medium", "large"); }

enum class ArmorKind { Light, Medium, Heavy, Shield };
constexpr auto enum_names(ArmorKind) { return names("light", "medium", "heavy", "shield"); }

// New equipment, enhanced from "good" upwards. None of it comes from the treasure pools.

EntityRef melee_weapon(Game& game, WeaponSize size, Quality quality);
EntityRef ranged_weapon(Game& game, Quality quality);
EntityRef armor(Game& game, ArmorKind kind, Quality quality);

/// By the words of a generation code: "melee_weapon" or "armor" with its kind, "ranged_weapon", or the name of a
/// SpecialKind. Null for any other words.
EntityRef generate_equip(Game& game, std::string_view category, std::string_view kind, Quality quality);

}  // namespace tarnwick
