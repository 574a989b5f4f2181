/*
 * Provides the prototype on which the other book sources build, makes the spell scrolls, and hands
 * LoadPlugins a named list of the functions that add each family of books. A book begins as an
 * item prototype with book fields and a help text, and gets its key and picture afterwards.
 */
#include "game/entities/items/books/books.h"

#include "game/base/game.h"
#include "game/base/plugins.h"
#include "game/entities/items/items.h"
#include "game/magic/spell.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Cuts the prefix off by length without comparing it, so an ident has to begin with "scroll_of_"
// for the rest to be a spell's key. The healing scroll is the exception, as its spell is kept
// under "heal_all".
const Spell& spell_of_scroll(const Game& game, std::string_view ident) {
  constexpr std::string_view prefix = "scroll_of_";
  return game.spells.at(ident == "scroll_of_heal" ? "heal_all" : ident.substr(prefix.size()));
}

void add_scrolls(Game& game) {
  ProtoGroup group;
  for (const std::string_view ident : scroll_idents) {
    const Spell& spell = spell_of_scroll(game, ident);
    const EntityRef scroll = book_prototype("scroll of " + spell.name, {.language = "common"}, spell.long_info);
    // Takes the ident from the spell that was found, so the healing scroll does not store the
    // shortened name.
    scroll->item->spell = spell.ident;
    scroll->own_behaviour().actions = {"use_scroll"};
    insert_table(group, pictured(game, scroll, {{std::string{ident}}}));
  }
  ProtosAddList(game.items, std::move(group));
}

}  // namespace

EntityRef book_prototype(std::string title, Book fields, HelpText text) {
  EntityRef book = item_prototype(std::move(title));
  book->book = std::move(fields);
  book->own_behaviour().long_info = std::move(text);
  return book;
}

void load_books(Game& game) {
  LoadPlugins(game, "entities/items/books/",
              {{"lore_books", add_lore_books},
               {"move_books", add_move_books},
               {"plain_books", add_plain_books},
               {"power_books", add_power_books},
               {"sacred_book", add_sacred_book},
               {"scrolls", add_scrolls},
               {"skill_books", add_skill_books},
               {"stat_books", add_stat_books},
               {"tomes", add_tomes}});
}

}  // namespace tarnwick
