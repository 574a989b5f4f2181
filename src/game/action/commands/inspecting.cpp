/*
 * Shows or hides two things about an entity: its short description and the contents of its
 * container. Each pair of actions works on a flag, show_info or show_inventory, and validate reads
 * the same flag, so that only the half that would change something is offered. A container may
 * bring its own open or close behaviour, which then runs in place of the plain change of flag.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/theft.h"
#include "game/base/entity_info.h"
#include "game/base/feedback.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

class ShowInfo : public Action {
 public:
  explicit ShowInfo(Game& game)
      : Action{game,
               {.name = "show info",
                .ident = "show_info",
                .item_action = true,
                .help_text = "Adds a short description to this menu."}} {}

  Validity validate() override {
    const Entity& entity = target();
    // Something held or worn is refused, as is an entity that short_info has nothing to tell
    // about.
    return !entity.show_info && !entity.holder() && !entity.wielder() && short_info(game(), entity);
  }

  Outcome perform() override {
    target().show_info = true;
    return show(target());
  }
};

class HideInfo : public Action {
 public:
  explicit HideInfo(Game& game)
      : Action{game,
               {.name = "hide info",
                .ident = "hide_info",
                .item_action = true,
                .help_text = "Takes the short description out of this menu."}} {}

  Validity validate() override { return target().show_info && !target().name.empty(); }

  Outcome perform() override {
    target().show_info = false;
    return show(target());
  }
};

class ShowInventory : public Action {
 public:
  explicit ShowInventory(Game& game)
      : Action{game, {.name = "open", .ident = "show_inventory", .help_topic = "open"}} {}

  Validity validate() override {
    const Entity& chest = target();
    if (chest.character || !chest.container || chest.state == State::Locked) return false;
    // A container marked stay_open gets neither "open" nor "close", since both actions test for
    // it.
    return !chest.container->show_inventory && !chest.container->stay_open;
  }

  Outcome perform() override {
    Entity& chest = target();
    if (!chest.container->opensound.empty()) play_sound(game(), chest.container->opensound);
    // The owner's side is handled before the container opens, and only a fixture with an owner has
    // one.
    if (const auto& owner = chest.fixture.view().owner) witness_opening(game(), actor(), *owner, chest);
    if (const auto& open = chest.behaviour().open) {
      open(game(), chest, Effects::Shown);
    } else {
      chest.container->show_inventory = true;
    }
    // Set whichever way the container opened. Treasure maps read it: an object already explored
    // gets no marker from them.
    chest.container->explored = true;
    return show(chest);
  }
};

class HideInventory : public Action {
 public:
  explicit HideInventory(Game& game)
      : Action{game, {.name = "close", .ident = "hide_inventory", .help_topic = "close"}} {}

  Validity validate() override {
    const Inventory& contents = target().container.view();
    // Validation also picks the label, so the name follows the target each time: a party member's
    // pack is hidden, while anything else is closed.
    name = in_main_party(target()) ? "hide inventory" : "close";
    return contents.show_inventory && !contents.stay_open;
  }

  Outcome perform() override {
    Entity& chest = target();
    if (const auto& close = chest.behaviour().close) {
      close(game(), chest);
    } else {
      chest.container->show_inventory = false;
    }
    if (!chest.container->closesound.empty()) play_sound(game(), chest.container->closesound);
    return show(chest);
  }
};

}  // namespace

void add_inspecting(Game& game) {
  game.actions.add<ShowInfo>("show_info");
  game.actions.add<HideInfo>("hide_info");
  game.actions.add<ShowInventory>("show_inventory");
  game.actions.add<HideInventory>("hide_inventory");
}

}  // namespace tarnwick
