/*
 * Carries the parts that restoring spells share: the meters, the course of a spell on one
 * creature, and the changes to hit points and movement. Blessing::perform shows the party's meters
 * while the player chooses, narrows them to the chosen creature and hands it to the subclass's
 * bless. A cancelled choice never reaches linger, so the display's destructor hides the meters at
 * once.
 */
#include "game/magic/restoring.h"

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/queue/timers.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int time_to_linger = 1500;
constexpr double healing_per_square = 10;

/// A fight keeps the meters up.
void hide_meters(Game& game, const Entity* except = nullptr) {
  if (game.env.combat) return;
  for (const EntityRef& member : game.main_party.members) {
    if (member.get() != except) member->meters_shown = false;
  }
}

}  // namespace

HealthDisplay::HealthDisplay(Game& game) : game_{game} {
  if (game.env.combat) return;
  for (const EntityRef& member : game.main_party.members) {
    insert_hp_meter(*member);
    member->meters_shown = true;
  }
}

HealthDisplay::~HealthDisplay() {
  if (lingers_) {
    // Captures the game and not this object, which is gone when the timer fires. hide_meters looks
    // at combat again at that moment, so a fight begun in the meantime keeps its meters.
    game_.host.timers.after(time_to_linger, [&game = game_] { hide_meters(game); });
  } else {
    hide_meters(game_);
  }
}

void HealthDisplay::narrow_to(const Entity& creature) const { hide_meters(game_, &creature); }

Outcome Blessing::perform() {
  HealthDisplay display{game()};
  const auto cell = choose_target({.message = cancellable("   select an ally")});
  const EntityRef creature = cell ? creature_at(game(), *cell) : nullptr;
  if (!creature) return cancel;

  display.narrow_to(*creature);
  show_effect(*creature, "sparkle_yellow");
  bless(*creature);
  display.linger();
  return complete();
}

// Half the power, rounded up: power 5 gives 3 dice.
int restoring_dice(int power) { return ceil_int(power / 2.0); }

void mend(Game& game, Entity& creature, int amount) {
  if (amount <= 0) return;
  receive_healing(game, creature, amount);

  std::optional<int>& penalty = creature.character->speed_penalty;
  // Healing 25 gives back 3 squares, since 2.5 is rounded up, but never more than the penalty.
  // Without a penalty the relief is 0 and the function returns before the empty optional is
  // dereferenced.
  const int relief = std::min(ceil_int(amount / healing_per_square), penalty.value_or(0));
  if (relief <= 0) return;
  float_text(game, creature, fmt::format("+{} move", relief), palette::green);
  *penalty -= relief;
  creature.changed();
}

void add_temp_hp(Entity& creature, int amount) {
  creature.character->hp.temp += amount;
  set_meter_level_for_hp(creature);
  creature.changed();
}

void announce_temp_hp(Game& game, const Entity& creature, int amount) {
  float_text(game, creature, fmt::format("+{} temp hp", amount), palette::green);
}

}  // namespace tarnwick
