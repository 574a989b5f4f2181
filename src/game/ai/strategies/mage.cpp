/*
 * Chooses deeds for a spell caster. With an enemy adjacent it tries a psybomb on its own cell,
 * then an escape, and goes on to the ordinary tactics if both fail. Those come from a table
 * shuffled afresh for each choice; a tactic offers an action, and aim() must find it a target
 * before it is returned. When no tactic yields a deed, the creature moves instead, or asks for
 * another strategy if it cannot.
 */
#include "game/ai/ai.h"
#include "game/ai/queries.h"
#include "game/ai/spell_aim.h"
#include "game/ai/spell_choice.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/character/attributes.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"

namespace tarnwick {
namespace {

struct Tactic {
  std::string_view name;
  ActionRef (*attempt)(Game&, Entity&);
};

// The order here carries no weight, since random_pool() shuffles a copy. An entry may return null
// when it has nothing to offer.
constexpr Tactic tactics[]{
    {"powers", try_powers},
    {"heal", try_heal},
    {"heal_ally", try_heal_ally},
    {"shield_ally", try_shield_ally},
    {"curse", try_curse},
    {"teleport_ambush", try_teleport_ambush},
    {"teleport_into", try_teleport_into},
    {"summon", try_summon},
    {"attack_spell", try_attack_spell},
};

/// Keeps out of melee, and tries its tactics in a random order until one can be aimed.
class Mage : public Strategy {
 public:
  using Strategy::Strategy;

  bool validate() const override {
    // One spellbook entry with a value above zero is enough; an empty book fails, and
    // can_use_strategy() then refuses this strategy.
    return any_of(actor().character->spellbook, [](const auto& entry) { return entry.second > 0; });
  }

  Decision next_action() override {
    if (!adjacent_enemies(game(), actor()).empty()) {
      if (ActionRef bomb = try_psybomb()) return bomb;
      if (auto escape = escape_melee(game(), actor())) return *escape;
    }
    const std::vector<EntityRef> foes = enemies(actor());
    if (foes.empty()) return nullptr;

    ActionRef last_offered;
    for (const Tactic& tactic : random_pool()) {
      last_offered = tactic.attempt(game(), actor());
      if (!last_offered) continue;
      if (ActionRef deed = aim(last_offered, foes)) return deed;
    }
    if (!last_offered) return step_aside();
    return movement_to_vantage(game(), actor(), *nearest_first(foes, actor().cell()).front(), speed(actor()));
  }

 private:
  ActionRef try_psybomb() {
    const Spell* spell = has_spell(game(), actor(), "psybomb");
    if (!spell || !can_act(game(), actor(), spell->cast_time)) return nullptr;
    return centred_on(make_cast(game(), *spell, actor()), actor().cell());
  }

  std::vector<Tactic> random_pool() {
    std::vector<Tactic> pool = shuffled(game().random, std::vector(std::begin(tactics), std::end(tactics)));
    if (game().ai.logging()) {
      game().ai.log("{} choosing from action pool:", actor().ai->current_strategy);
      for (const Tactic& tactic : pool) game().ai.write(1, tactic.name);
    }
    return pool;
  }

  ActionRef aim(const ActionRef& action, const std::vector<EntityRef>& foes) {
    // Some actions find their own target; the foes matter only to those that do not.
    if (action->aim()) return action;
    const auto aim_at = [&](const EntityRef& foe) { return target_spell(game(), actor(), *foe, action); };
    const CastRef area_spell = as_area_spell(action);
    if (!area_spell) return first_action(foes, aim_at);

    // An area spell gets one attempt, at the first foe, where other actions go through the foes
    // until one can be targeted. The caller has already ruled out an empty list.
    ActionRef deed = aim_at(foes.front());
    // Equal pointers mean that deed is the spell itself and not some other action, so recentring
    // the spell recentres the deed that is returned.
    if (deed == area_spell && area_spell->spell().ident == "drain") centred_on(area_spell, foes.front()->cell());
    return deed;
  }

  Decision step_aside() {
    std::optional<Point> cell = safest_step(game(), actor());
    if (!cell) cell = random_step(game(), actor());
    // Hemmed in on all sides, it asks for a strategy without naming one.
    if (!cell) return Switch{};
    return step_to(game(), actor(), cell);
  }
};

}  // namespace

std::shared_ptr<Strategy> make_mage(Game& game, Entity& actor) { return std::make_shared<Mage>(game, actor); }

}  // namespace tarnwick
