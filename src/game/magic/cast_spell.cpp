/*
 * Registers the action that opens the list of a party member's prepared spells. It casts nothing
 * itself: validate() decides whether it is offered, and perform() hands over to the frontend.
 */
#include "game/action/action_registry.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/round.h"
#include "game/magic/magic_commands.h"
#include "game/magic/spell.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double any_distance = 99999;

// Counts only spells whose cast time the caster can still afford. With 2 copies of a quick spell
// and 3 of one that takes too long, the total is 2.
int castable_copies(const Game& game, const Entity& caster) {
  int total = 0;
  for (const auto& [ident, copies] : caster.character->spellbook) {
    if (can_act(game, caster, game.spells.at(ident).cast_time)) total += copies;
  }
  return total;
}

/// Opens the picker of its target's prepared spells.
class CastSpell : public Action {
 public:
  explicit CastSpell(Game& game)
      : Action{game, {.name = "cast spell", .ident = "cast_spell", .range = any_distance, .help_topic = "cast_spell"}} {
  }

  Validity validate() override {
    // In combat a member can open only their own spells; outside it, those of anyone in the main
    // party.
    if (!in_main_party(target()) || (game().env.combat && &actor() != &target())) return false;
    return castable_copies(game(), target()) > 0;
  }

  Outcome perform() override {
    // Looser than validate(): any prepared copy will do, whatever its cast time.
    if (any_of(target().character->spellbook, [](const auto& entry) { return entry.second > 0; })) {
      game().pather.clear_steps();
      game().frontend().show_prepared(target());
    }
    return hide;
  }
};

}  // namespace

void add_cast_spell(Game& game) { game.actions.add<CastSpell>("cast_spell"); }

}  // namespace tarnwick
