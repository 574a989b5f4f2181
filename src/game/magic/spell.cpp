/*
 * Keeps the spells by ident, with one lookup that returns null and one that fails.
 */
#include "game/magic/spell.h"

#include <fmt/format.h>

#include "util/error.h"

namespace tarnwick {

void Spells::add(Spell spell) {
  // Copied first, because the next line moves the spell away. A repeated ident replaces the
  // earlier spell.
  const std::string ident = spell.ident;
  spells_.insert_or_assign(ident, std::move(spell));
}

const Spell* Spells::find(std::string_view ident) const {
  const auto found = spells_.find(ident);
  return found == spells_.end() ? nullptr : &found->second;
}

const Spell& Spells::at(std::string_view ident) const {
  const Spell* spell = find(ident);
  if (!spell) fail(fmt::format("no spell '{}'", ident));
  return *spell;
}

}  // namespace tarnwick
