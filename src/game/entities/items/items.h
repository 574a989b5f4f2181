#pragma once

#include <array>
#include <string_view>

#include "game/base/fwd.h"

namespace tarnwick {

void load_everyday_items(Game& game);
void load_armor(Game& game);
/// The spells must be registered, since a scroll takes its name and help from its spell.
void load_books(Game& game);
void load_clothes(Game& game);
void load_potions(Game& game);
void load_weapons(Game& game);

inline constexpr std::array<std::string_view, 8> scroll_idents{
    "scroll_of_acid",  "scroll_of_banish", "scroll_of_blast",  "scroll_of_fireball",
    "scroll_of_golem", "scroll_of_heal",   "scroll_of_iceray", "scroll_of_escape"};

}  // namespace tarnwick
