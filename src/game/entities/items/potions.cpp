/*
 * Registers the potions and what happens when they are drunk or poured. load_potions fits each
 * prototype with a drink hook, which answers done or cancel, and a pour hook, which is told the
 * cell. The hooks detach the potion before they apply its effect, so a used potion is already gone
 * when damage or healing lands. A drink that is cancelled never gets that far and leaves the
 * potion where it was.
 */
#include "game/action/action.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/entities/items/item_kit.h"
#include "game/entities/items/items.h"
#include "host/host.h"
#include "host/view/animations.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

using Drink = Hook<Outcome, Action&>;
using Pour = Hook<void, Action&, Point>;

/// Null when the player cancels or picks an empty cell.
EntityRef choose_receiver(Game& game, Entity& drinker) {
  // During combat, or with a party of one, nobody is asked and the drinker gets the effect.
  if (game.env.combat || game.main_party.size() <= 1) return drinker.ref();
  const auto choice = game.frontend().get_target({.message = select_a_character, .range = 0});
  return choice ? creature_at(game, choice->cell) : nullptr;
}

/// A drink that can be handed to someone else outside a fight.
Drink shareable(void (*effect)(Game&, Entity& receiver)) {
  // The effect is a plain function pointer captured by value, so the hook stays valid after
  // shareable returns.
  return [effect](Game& game, Entity& potion, Action& drinking) -> Outcome {
    // Remembered so that the pane comes back only if it was open before. The party health display
    // and the pane are both put back on a cancel too.
    const bool pane_was_open = close_character_pane(game);
    show_party_health(game, true);
    const EntityRef receiver = choose_receiver(game, drinking.actor());
    // The potion is used up only once there is a receiver; a cancelled choice costs nothing.
    if (receiver) {
      detach(game, potion);
      receiver->changed();
      effect(game, *receiver);
    }
    show_party_health(game, false);
    if (pane_was_open) game.frontend().swipe(Direction::Left, true);
    return receiver ? done : cancel;
  };
}

Outcome drink_acid(Game& game, Entity& potion, Action& drinking) {
  // Used up first, or it would be left on the corpse of whoever it kills.
  detach(game, potion);
  // 4d10 gives 4 to 40 points. The drinker is both the victim and the source of the damage.
  receive_damage(game, drinking.actor(), &drinking.actor(), Damage(Roll(game.random, 4, d10), Effect::Acid));
  return done;
}

/// What the liquid falls on: the topmost thing on the cell.
EntityRef poured_on(Game& game, Point cell) {
  const auto found = entities_at(game, cell);
  return found.empty() ? nullptr : found.back();
}

/// Used up first, as when drunk. Hands itself to what it fell on, if that reacts to liquids, and answers that.
EntityRef pour_out(Game& game, Entity& potion, Point cell) {
  // This reference keeps the potion alive after detach, whoever else lets go of it, because
  // pour_on is handed the potion afterwards.
  const EntityRef kept = potion.ref();
  detach(game, potion);
  EntityRef target = poured_on(game, cell);
  if (target && target->behaviour().pour_on) target->behaviour().pour_on(game, *target, *kept);
  return target;
}

void pour_onto(Game& game, Entity& potion, Action&, Point cell) { pour_out(game, potion, cell); }

void pour_acid(Game& game, Entity& potion, Action& pouring, Point cell) {
  const EntityRef target = pour_out(game, potion, cell);
  // A target with its own pour_on has already reacted inside pour_out, so the acid does not hurt
  // it a second time here. Empty cells and things that can't be harmed end here too, with the
  // potion already spent.
  if (!target || target->behaviour().pour_on || !can_be_harmed(*target)) return;
  receive_damage(game, *target, &pouring.actor(), Damage(Roll(game.random, 4, d10), Effect::Acid));
}

void animate_acid(Game& game, Entity&, Action&, Point cell) {
  game.host.animations.effect("rain_green", cell);
  pause(game, hide);
  game.host.animations.effect("blast_green", cell);
  pause(game);
}

void invigorate(Game& game, Entity& receiver) {
  // The maximum goes up first, so receive_healing already sees the new value. The heal itself is
  // 5d8, or 5 to 40.
  receiver.character->hp.base += 2;
  receive_healing(game, receiver, Roll(game.random, 5, d8));
  animate_mod(game, receiver, "+2 max hp", palette::green, "sparkle_yellow", "vision");
}

void shield(Game& game, Entity& receiver) {
  // Rolled once and kept, since the same number is added and shown. The points stack on what is
  // there: brews of 20 and 15 add 35 in all.
  const int points = Roll(game.random, 6, d6);
  receiver.character->hp.temp += points;
  set_meter_level_for_hp(receiver);
  animate_mod(game, receiver, fmt::format("+{} temp hp", points), palette::green, "sparkle_red", "vision");
}

}  // namespace

void load_potions(Game& game) {
  // A potion that names no pour hook gets pour_onto, which leaves the reaction to whatever was
  // hit. An omitted animate_pour stays an empty hook.
  const auto add = [&](const ItemKey& key, std::string name, Duration drink_time, Drink drink, HelpText help = {},
                       Pour pour = pour_onto, Pour animate_pour = {}) {
    const EntityRef potion = item_prototype(std::move(name));
    // Replaces the whole behaviour at once, so anything set on it earlier would be lost.
    potion->own_behaviour() = {.actions = {"drink"},
                               .long_info = std::move(help),
                               .drink = std::move(drink),
                               .drink_time = drink_time,
                               .pour = std::move(pour),
                               .animate_pour = std::move(animate_pour)};
    add_items(game, potion, {key});
  };
  add({"green_acid", "potiongreen01"}, "green acid", Duration::Partial, drink_acid, {}, pour_acid, animate_acid);
  add({"elixer", "potionblue01"}, "elixer", Duration::Partial, shareable(invigorate), HelpInfo("elixer"));
  add({"shield_brew", "vialred"}, "shield brew", Duration::Move, shareable(shield), HelpInfo("shield_brew"));
}

}  // namespace tarnwick
