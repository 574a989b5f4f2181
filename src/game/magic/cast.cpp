/*
 * Gives spells their common steps: finding a target, working out power, showing effects, doing
 * harm and ending the cast. A target set beforehand is generally used as it is; without one the
 * player is asked, and a creature's cast gets nothing and so comes to an end. make_cast must have
 * set the actor before any of these steps run, since nearly all of them use it.
 */
#include "game/magic/cast.h"

#include "game/action/targeting.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/hostility.h"
#include "game/character/party.h"
#include "game/character/spellbook.h"
#include "host/host.h"
#include "host/view/animations.h"

namespace tarnwick {

Cast::Cast(Game& game, const Spell& spell)
    : Action{game, {.name = spell.name, .ident = spell.ident, .dur = spell.cast_time, .range = spell.range}},
      spell_{spell} {}

// A fixed power replaces only the caster's magic power. In power_with, a fixed 4 with a modifier
// of 1 and a rank of 2 still makes 7.
int Cast::base_power() const { return fixed_power ? *fixed_power : magic_power(actor()); }

int Cast::power_with(std::string_view modifier) const {
  return base_power() + tarnwick::mod(actor(), modifier) + spell_rank(actor(), spell_);
}

bool Cast::by_player() const { return in_main_party(actor()); }

std::optional<TargetChoice> Cast::ask(const TargetRequest& request) const {
  return by_player() ? game().frontend().get_target(request) : std::nullopt;
}

std::optional<Point> Cast::choose_target(const TargetRequest& request) const {
  if (aim()) return target_cell();
  const auto choice = ask(request);
  return choice ? std::optional{choice->cell} : std::nullopt;
}

// There are three cases: no target asks the player, a target with cells is taken as it is, and a
// target without cells has its area worked out around it.
std::optional<TargetChoice> Cast::choose_area(const TargetRequest& request) const {
  if (!aim()) return ask(request);
  if (aim().points) return TargetChoice{target_cell(), *aim().points};
  return choose_cell(game(), request, target_cell());
}

std::optional<TargetChoice> Cast::ask_area(const TargetRequest& request) const {
  return by_player() ? ask(request) : choose_area(request);
}

// Cells given beforehand need no confirmation. Otherwise the area is fixed around `centre`; the
// player may only accept or cancel it, and a creature accepts it unasked.
std::optional<std::vector<Point>> Cast::confirm_area(Point centre, CursorChoice cursor) const {
  if (aim().points) return aim().points;
  TargetRequest request = area_request(std::move(cursor));
  request.message.clear();
  request.source = centre;
  if (!by_player()) return fixed_choice(game(), request).points;
  const auto choice = game().frontend().confirm_fixed_target(request);
  return choice ? std::optional{choice->points} : std::nullopt;
}

EntityRef Cast::choose_victim(CursorColor cursor) const {
  const auto cell = choose_target({.message = cancellable("  select an enemy"), .color = cursor});
  if (!cell) return nullptr;
  // The caster's own cell is treated like an empty one: both show the red text. Cancelling the
  // question itself returns null without it.
  EntityRef victim = *cell == actor().cell() ? nullptr : creature_at(game(), *cell);
  if (!victim) refuse("cancelled");
  return victim;
}

TargetRequest Cast::area_request(CursorChoice cursor) const {
  return {.message = cancellable("    select area"),
          .range = effect_radius(),
          .kind = AreaKind::Path,
          .color = std::move(cursor)};
}

// The cursor holds a pointer to this cast, so it must not be used after the cast is gone.
CursorChoice Cast::attack_cursor() const {
  return [this](Point cell) { return attack_cursor_for_type(game(), actor(), cell); };
}

void Cast::look_at(Point cell) const {
  game().host.animations.center_on(cell);
  pause(hide);
}

void Cast::follow_choice(Point cell) const {
  if (!aim()) look_at(cell);
}

void Cast::show_effect(const Entity& over, std::string_view effect) const {
  play_effect(game(), over, effect);
  pause(hide);
}

// Returns the outcome so that a cast can tell the reason and end in one statement.
Outcome Cast::refuse(std::string_view reason, Directive outcome) const {
  float_text(game(), actor(), reason, palette::red);
  return outcome;
}

void Cast::hurt(Entity& victim, double amount, Effect kind) const {
  receive_damage(game(), victim, &actor(), Damage(amount, kind));
}

void Cast::provoke(Entity& victim) const { HostileAction(game(), actor(), victim); }

// A granted power keeps its own account of uses, in GrantedPower::did_use.
void Cast::spend() const {
  if (!is_power) finished_casting(game(), actor(), spell_);
}

// The outcome is the same `hide` as for a cast that only used up its time. What sets this ending
// apart is the call to spend().
Outcome Cast::complete() const {
  spend();
  return hide;
}

std::string cancellable(std::string_view question) { return std::string{question} + "\n@(tap here to cancel)@"; }

// The cast keeps a reference to `spell`, so the spell must outlive it.
CastRef make_cast(Game& game, const Spell& spell, Entity& caster, Target target) {
  CastRef cast = spell.new_cast(game, spell);
  cast->set_actor(caster.ref());
  cast->set_target(std::move(target));
  return cast;
}

}  // namespace tarnwick
