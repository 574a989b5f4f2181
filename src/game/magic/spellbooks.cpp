/*
 * Makes an item for every spell that has a book and lists these items again on request. Both tasks
 * start from spells_with_books, so they cover the same spells in the same order. arcane_books only
 * looks the items up, so load_spellbooks has to run first.
 */
#include "game/magic/spellbooks.h"

#include "game/base/game.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/magic/spell.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The comparison can dereference book because spells without one were left out above it.
std::vector<const Spell*> spells_with_books(const Game& game) {
  std::vector<const Spell*> spells;
  for (const auto& [ident, spell] : game.spells.all()) {
    if (spell.book) spells.push_back(&spell);
  }
  return sorted(std::move(spells), [](const Spell* a, const Spell* b) { return a->book->key < b->book->key; });
}

Prototype load_book(Game& game, const Spell& spell) {
  const Tome& tome = *spell.book;
  // The item carries the spell's ident, by which the learn_spell action knows what to teach.
  const EntityRef book = LoadItem(game, tome.title, {.spell = spell.ident}, tome.sprite);
  book->book = {.language = tome.language};
  book->own_behaviour().actions = {"learn_spell"};
  book->own_behaviour().long_info = spell.long_info;
  return {tome.key, book};
}

}  // namespace

std::vector<EntityRef> arcane_books(const Game& game) {
  return transformed_array(spells_with_books(game),
                           [&](const Spell* spell) { return game.items.find(spell->book->key); });
}

void load_spellbooks(Game& game) {
  ProtosAddList(game.items, transformed_array(spells_with_books(game),
                                              [&](const Spell* spell) { return load_book(game, *spell); }));
}

}  // namespace tarnwick
