#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/entities/items/item_kit.h"
#include "game/entities/items/items.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

using Drink = Hook<Outcome, Action&>;

/// Null when the player cancels or picks an empty cell.
EntityRef choose_receiver(Game& game, Entity& drinker) {
  if (game.env.combat || game.main_party.size() <= 1) return drinker.ref();
  const auto choice = game.frontend().get_target({.message = select_a_character, .range = 0});
  return choice ? creature_at(game, choice->cell) : nullptr;
}

/// A drink that can be handed to someone else outside a fight.
Drink shareable(void (*effect)(Game&, Entity& receiver)) {
  return [effect](Game& game, Entity& potion, Action& drinking) -> Outcome {
    const bool pane_was_open = close_character_pane(game);
    show_party_health(game, true);
    const EntityRef receiver = choose_receiver(game, drinking.actor());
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
  receive_damage(game, drinking.actor(), &drinking.actor(), Damage(Roll(game.random, 4, d10), Effect::Acid));
  return done;
}

void invigorate(Game& game, Entity& receiver) {
  receiver.character->hp.base += 2;
  receive_healing(game, receiver, Roll(game.random, 5, d8));
  animate_mod(game, receiver, "+2 max hp", palette::green, "sparkle_yellow", "vision");
}

void shield(Game& game, Entity& receiver) {
  const int points = Roll(game.random, 6, d6);
  receiver.character->hp.temp += points;
  set_meter_level_for_hp(receiver);
  animate_mod(game, receiver, fmt::format("+{} temp hp", points), palette::green, "sparkle_red", "vision");
}

}  // namespace

void load_potions(Game& game) {
  const auto add = [&](const ItemKey& key, std::string name, Duration drink_time, Drink drink, HelpText help = {}) {
    const EntityRef potion = item_prototype(std::move(name));
    potion->own_behaviour() = {
        .actions = {"drink"}, .long_info = std::move(help), .drink = std::move(drink), .drink_time = drink_time};
    add_items(game, potion, {key});
  };
  add({"green_acid", "potiongreen01"}, "green acid", Duration::Partial, drink_acid);
  add({"elixer", "potionblue01"}, "elixer", Duration::Partial, shareable(invigorate), HelpInfo("elixer"));
  add({"shield_brew", "vialred"}, "shield brew", Duration::Move, shareable(shield), HelpInfo("shield_brew"));
}

}  // namespace tarnwick
