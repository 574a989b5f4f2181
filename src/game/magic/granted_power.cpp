/*
 * Lets an item or a gift cast a spell without using the caster's prepared ones. load_powers
 * registers one action for each table entry, make_power creates it for a user and ties it to its
 * source, and perform() runs an ordinary cast inside itself. The source keeps the charges and the
 * time of last use, so these outlast the single action.
 */
#include "game/magic/granted_power.h"

#include "game/action/action_registry.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/magic/cast.h"

namespace tarnwick {
namespace {

constexpr auto general_help = "A power that comes from an inborn gift or from an item that is worn or wielded.";

std::vector<Power> all_powers() {
  using enum Duration;
  return {
      {.ident = "acid", .name = "acid", .dur = Partial, .spell = "acid", .spell_help = true},
      {.ident = "blink", .name = "blink", .dur = Move, .spell = "teleport", .targets_user = true},
      {.ident = "fireblast", .name = "fireblast", .dur = Partial, .spell = "blast", .effect_radius = 1},
      {.ident = "heal_all_power",
       .name = "heal all",
       .dur = Full,
       .spell = "heal_all",
       .power = 4,
       .heeds_no_spells = true},
      {.ident = "kinesis", .name = "kinesis", .dur = Move, .spell = "push"},
      {.ident = "minorheal", .name = "heal", .dur = Partial, .spell = "heal", .heeds_no_spells = true},
      {.ident = "sticky", .name = "sticky", .dur = Move, .spell = "web"},
      {.ident = "zap", .name = "zap", .dur = Move, .spell = "bolt"},
  };
}

}  // namespace

// The base class is built first and copies the names, so moving `power` into the member afterwards
// is harmless.
GrantedPower::GrantedPower(Game& game, Power power)
    : Action{game, {.name = power.name, .ident = power.ident, .dur = power.dur}}, power_{std::move(power)} {}

HelpText GrantedPower::long_info() const {
  return power_.spell_help ? game().spells.at(power_.spell).long_info : HelpText{general_help};
}

Validity GrantedPower::validate() {
  require(source, "a power needs its source");
  if (power_.heeds_no_spells && actor().character->no_spells.contains(power_.spell)) return false;
  // A source without a charge count is unlimited and passes as if it had 1.
  if (source->charges.value_or(1) < 1) return false;
  if (!game().env.combat || !source->last_use.contains(ident)) return true;

  // The wait applies only in combat. Used at 10 with a freq of 5, the power has 3 rounds left at
  // 12 and is ready at 15. Without a freq the wait is 1.
  const int rounds_left = source->last_use[ident] + source->item.view().freq.value_or(1) - game().time.now();
  if (rounds_left <= 0) return true;
  return fmt::format("{} @-{}@", name, rounds_left);
}

Outcome GrantedPower::perform() {
  require(source, "a power needs its source");
  // A power such as blink falls back on its user only when no target was given.
  const Target target = power_.targets_user && !aim() ? Target{actor()} : aim();
  const CastRef cast = make_cast(game(), game().spells.at(power_.spell), actor(), target);
  cast->is_power = true;
  // The item's own power level takes precedence over the table's.
  cast->fixed_power = source->item.view().power_level.value_or(power_.power);
  cast->fixed_radius = power_.effect_radius;
  cast->target_spot = target_spot;
  // Only a cancelled cast is free. One that ends in `hide` without taking effect still costs a
  // charge and starts the wait.
  if (cast->perform() == cancel) return cancel;
  did_use();
  return hide;
}

// The time is kept for each ident, so two powers of one source wait separately, but they draw on
// the same charges. An absent count does not compare as greater than 0 and stays absent.
void GrantedPower::did_use() {
  source->last_use[ident] = game().time.now();
  // A creature never checks whether its item is spent.
  if (source->charges > 0) --*source->charges;
  source->changed();
}

std::shared_ptr<GrantedPower> make_power(Game& game, std::string_view key, Entity& user, Entity& source) {
  // The registry holds other actions too, so a key that names one of those gives null here and
  // fails.
  auto power = std::dynamic_pointer_cast<GrantedPower>(game.actions.make(key, user.ref()));
  if (!power) fail(fmt::format("'{}' is not a power", key));
  power->source = source.ref();
  return power;
}

void load_powers(Game& game) {
  for (const Power& power : all_powers()) {
    // The power is captured by value because the list it comes from is gone once the loop ends.
    game.actions.add(power.ident, [power](Game& owner) { return std::make_shared<GrantedPower>(owner, power); });
  }
}

}  // namespace tarnwick
