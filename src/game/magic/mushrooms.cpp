/*
 * Adds to the party's mushroom stock and turns it into prepared spells. Every insert ends by
 * offering the queued spells to prepare, and each member then announces its own gains.
 */
#include "game/magic/mushrooms.h"

#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/party.h"
#include "game/character/spellbook.h"
#include "game/magic/spell.h"
#include "util/lists.h"

namespace tarnwick {

void Mushrooms::insert(Flavor flavor, int count) {
  for (const Flavor color : mushroom_colors) {
    if (flavor == color || flavor == Flavor::All) stock[color] += count;
  }
  update_queued_spells();
}

void Mushrooms::update_queued_spells() {
  if (game_.env.combat) return;

  using Copy = std::pair<EntityRef, const Spell*>;
  std::vector<Copy> queued;
  for (const EntityRef& member : game_.main_party.members) {
    for (const Spell* spell : queued_spells_ordered(game_, *member)) queued.emplace_back(member, spell);
  }
  // When the stock can't pay for everything, chance decides who goes first, not the order of the
  // members.
  shuffle(game_.random, queued);
  // The filter does the real work: prepare is called once for each copy, and those it turns down
  // drop out.
  const auto prepared = filtered(queued, [&](const Copy& copy) { return prepare(game_, *copy.first, *copy.second); });

  for (const EntityRef& member : game_.main_party.members) {
    const auto own = filtered(prepared, [&](const Copy& copy) { return copy.first == member; });
    if (own.empty()) continue;
    // One spell is named, while three read "prepared 3 spells".
    const std::string what = own.size() == 1 ? own.front().second->name : fmt::format("{} spells", own.size());
    float_text(game_, *member, "prepared " + what, palette::green);
  }
}

}  // namespace tarnwick
