#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/damage.h"
#include "game/base/fwd.h"
#include "game/base/help_text.h"
#include "util/geometry.h"

namespace tarnwick {

struct Outcome;

/// An operation of an entity, absent unless its prototype gives it one.
template <class Result, class... Args>
using Hook = std::function<Result(Game&, Entity& self, Args...)>;

enum class Effects { Shown, Suppressed };

/// What a prototype shares with all its instances. None of it is saved: it comes back with the prototype.
struct Behaviour {
  /// Keys in `Actions` of the deeds it offers as a target, beside the standard ones.
  std::vector<std::string> actions;
  HelpText long_info;
  /// Texts that are worked out when asked for; see entity_info.h.
  std::function<std::string(const Game&, const Entity& self)> describe_short;
  std::function<std::string(const Game&, const Entity& self)> describe_long;

  /// Rebuilds images, lights and passability from the saved fields.
  Hook<void> sync;
  Hook<void, Entity& /*stepper*/, Point /*from*/> step_trigger;
  Hook<void, Effects> open;
  Hook<void> close;
  Hook<void, Entity* /*dealer*/, const DamageList&> try_break_object;

  /// Gives a fresh creature its equipment, loot, hit points and skills.
  Hook<void> generate;
  /// May change a creature's damage before it is taken.
  Hook<void, DamageList&> custom_damage;
  /// True when no corpse is to be left.
  Hook<bool> did_die;

  Hook<void, Entity& /*eater*/, bool /*quiet*/> eat_effect;
  Hook<Outcome, Action& /*drinking*/> drink;
  Duration drink_time = Duration::Partial;
  /// A liquid poured out on a cell, which uses it up. No deed pours yet.
  Hook<void, Action& /*pouring*/, Point /*cell*/> pour;
  Hook<void, Action& /*pouring*/, Point /*cell*/> animate_pour;
  /// What a liquid poured on it does.
  Hook<void, Entity& /*liquid*/> pour_on;
  Hook<void, Entity& /*reader*/> apply;
};

}  // namespace tarnwick
