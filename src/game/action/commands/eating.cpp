/*
 * Lets the actor eat or drink an item. In combat the food goes to the actor alone; otherwise the
 * player picks eaters one at a time until the food is gone or the choice is cancelled, with the
 * party's health on show meanwhile. Drinking is left to the item's own hook, which can call the
 * action off.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/party.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

class Eat : public Action {
 public:
  explicit Eat(Game& game) : Action{game, {.name = "eat", .ident = "eat", .item_action = true, .help_topic = "eat"}} {}

  Duration duration() const override {
    // The duration may be asked for while there is no target, so the aim is tested before target()
    // is used.
    return aim().entity && target().item.view().berry ? Duration::Partial : Duration::Long;
  }

  Validity validate() override {
    const auto refuses = [](const EntityRef& member) { return member->character->no_fruit; };
    // One member who eats fruit is enough for the offer, since the food can be handed round.
    if (all_of(party_of(actor()).members, refuses)) return "can't eat";
    return true;
  }

  Outcome perform() override {
    if (!is_somewhere(target())) return cancel;
    close_character_pane(game());
    if (game().env.combat) {
      feed(actor());
    } else {
      share_out();
    }
    return hide;
  }

 private:
  void share_out() {
    show_party_health(game(), true);
    while (is_somewhere(target())) {
      const auto cell = ask_for_cell(game(), select_a_character);
      if (!cell || !is_somewhere(target())) break;
      offer_to(creature_at(game(), *cell));
    }
    show_party_health(game(), false);
  }

  void offer_to(const EntityRef& eater) {
    // A wrong choice uses nothing up: the message appears and share_out() asks again.
    if (!eater) return float_text(game(), actor(), "select a character", palette::red);
    if (eater->character->no_fruit) return float_text(game(), *eater, "can't eat fruit", palette::red);
    feed(*eater);
  }

  void feed(Entity& eater) {
    // The target is still read after a unit has been used, so the entity has to outlive its last
    // unit.
    use_one(game(), target());
    target().behaviour().eat_effect(game(), target(), eater, false);
    eater.changed();
  }
};

class Drink : public Action {
 public:
  explicit Drink(Game& game)
      : Action{game,
               {.name = "drink",
                .ident = "drink",
                .dur = Duration::Partial,
                .item_action = true,
                .help_topic = "drink"}} {}

  Duration duration() const override { return aim().entity ? target().behaviour().drink_time : Action::duration(); }

  Validity validate() override { return holds(actor(), target()) && !actor().character->no_hands; }

  Outcome perform() override {
    if (!is_somewhere(target())) return cancel;
    const auto& drink = target().behaviour().drink;
    // Only a hook that returns cancel cancels the action. An item without a hook, or any other
    // outcome, ends in hide.
    return drink && drink(game(), target(), *this) == cancel ? cancel : hide;
  }
};

}  // namespace

void add_eating(Game& game) {
  game.actions.add<Eat>("eat");
  game.actions.add<Drink>("drink");
}

}  // namespace tarnwick
