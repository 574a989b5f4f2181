/*
 * Holds the steps that the combat manoeuvres are built from, and registers those manoeuvres. Each
 * swing becomes an Attack that is made and performed on the spot, and its result is copied into
 * hit.
 */
#include "game/action/combat/manoeuvre.h"

#include "game/action/action_registry.h"
#include "game/base/feedback.h"
#include "game/base/plugins.h"
#include "game/character/attributes.h"
#include "game/character/combat_numbers.h"
#include "game/character/health.h"

namespace tarnwick {

Manoeuvre::Manoeuvre(Game& game, std::string menu_text, std::string key, Duration duration, std::string help_topic)
    : Action{game,
             {.name = std::move(menu_text),
              .ident = std::move(key),
              .dur = duration,
              .lock_input = true,
              .help_topic = std::move(help_topic)}} {}

Chance Manoeuvre::chance_with(int extra, Slot weapon) const {
  // The Attack made from this swing is never performed; it only lends its mod, which thereby takes
  // in given's attack bonus.
  const Swing swing{.weapon = weapon, .attack_bonus = given.attack_bonus};
  return {make_action<Attack>(game(), actor_ref(), target(), swing)->mod()->value + attack_bonus(actor(), weapon) +
          extra};
}

int Manoeuvre::actor_mod(std::string_view attribute, std::optional<Slot> skip) const {
  // Qualified, because inside the class the plain name finds the member mod() and not the free
  // function.
  return tarnwick::mod(actor(), attribute, skip);
}

bool Manoeuvre::has_offhand_weapon() const {
  const EntityRef& item = actor().character->equip[Slot::HandLeft];
  return item && item->item->offhand;
}

bool Manoeuvre::face_guardian() {
  // The target may be another creature after this, so callers must read target() anew.
  if (check_guardian(game(), target(), *this)) pause(hide);
  return is_conscious(actor());
}

void Manoeuvre::strike(const Swing& swing) {
  if (swing.weapon == Slot::HandLeft) float_text(game(), target(), "offhand");
  const auto attack = make_action<Attack>(game(), actor_ref(), target(), swing);
  // Performed directly and not queued, so hit is ready on the next line.
  attack->perform();
  hit = attack->hit;
}

bool Manoeuvre::strike_and_go_on(const Swing& swing) {
  constexpr int time_between_swings = 400;
  // Noted before the swing, as the blow itself may shift the target.
  const Point cell = target().cell();
  strike(swing);
  hold(time_between_swings);
  return target().cell() == cell && can_be_harmed(target()) && can_be_harmed(actor());
}

void load_combat_actions(Game& game) {
  game.actions.add<Attack>("attack");
  LoadPlugins(game, "action/combat_actions/",
              {{"block", add_block},
               {"charge", add_charge},
               {"guard", add_guard},
               {"melee", add_melee_manoeuvres},
               {"ranged", add_ranged_attacks}});
}

}  // namespace tarnwick
