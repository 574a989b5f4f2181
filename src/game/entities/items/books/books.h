#pragma once

#include <string>

#include "game/entities/items/item_kit.h"

namespace tarnwick {

/// One that has a `language` and a text can be read. It still lacks a key and a picture.
EntityRef book_prototype(std::string title, Book fields, HelpText text);

/// These are studied once, for a lasting gain.
void add_move_books(Game& game);
void add_power_books(Game& game);
void add_sacred_book(Game& game);
void add_skill_books(Game& game);
void add_stat_books(Game& game);

void add_lore_books(Game& game);
void add_plain_books(Game& game);
void add_tomes(Game& game);

}  // namespace tarnwick
