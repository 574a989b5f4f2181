#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/fwd.h"

namespace tarnwick {

/// The characters that a party is chosen from, four to a row. An empty slot is null.
using CharPool = std::array<EntityRef, 16>;

inline constexpr std::string_view pool_file = "charpool.lua";

/// A character with its race's default scores.
EntityRef default_character(Game& game, std::string_view race);
/// One of each race: two columns of fighters, one of rogues and one of mages.
CharPool default_pool(Game& game);
std::string pool_text(Game& game, const CharPool& pool);

/// The player's pool or, failing that or with `load_default`, the one that came with the game.
std::optional<CharPool> load_pool(Game& game, bool load_default);
void save_pool(Game& game, const CharPool& pool);

/// Whether the player has changed a character since the default pool was last taken.
bool pool_was_edited(const Game& game);
void mark_pool_edited(Game& game);

}  // namespace tarnwick
