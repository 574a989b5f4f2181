/*
 * Opens, closes and unlocks doors, and works the hidden switches of secret ones. The moving itself
 * is left to the open and close hooks in the door's behaviour; two small helpers call the hook and
 * then mark the door as changed. Those helpers check nothing, so the tests sit in the validate()
 * methods and in can_close(), which other code can use too.
 */
#include "game/action/commands/doors.h"

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/skills/skills.h"
#include "game/ai/ai.h"
#include "game/base/feedback.h"
#include "game/character/equipment.h"

namespace tarnwick {
namespace {

void open_door(Game& game, Entity& door) {
  door.behaviour().open(game, door, Effects::Shown);
  door.changed();
}

class Open : public Action {
 public:
  explicit Open(Game& game)
      : Action{game, {.name = "open", .ident = "open", .dur = Duration::Move, .help_topic = "open"}} {}

  Validity validate() override {
    const Entity& door = target();
    // A locked door is refused here and has to go through Unlock. States not named pass, provided
    // that there is an open hook.
    if (door.state == State::Open || door.state == State::Locked || door.state == State::Broken) return false;
    return door.behaviour().open && !door.container;
  }

  Outcome perform() override {
    open_door(game(), target());
    return show(target());
  }
};

class Close : public Action {
 public:
  explicit Close(Game& game)
      : Action{game, {.name = "close", .ident = "close", .dur = Duration::Move, .help_topic = "close"}} {}

  Validity validate() override { return can_close(target()); }

  Outcome perform() override {
    close_door(game(), target());
    return show(target());
  }
};

class Unlock : public Action {
 public:
  explicit Unlock(Game& game)
      : Action{game,
               {.name = "unlock", .ident = "unlock", .dur = Duration::Partial, .range = 1, .help_topic = "unlock"}} {}

  Validity validate() override {
    // The key is matched by keycode, so a locked thing without one is not offered, whatever the
    // actor carries.
    const auto code = target().lock.view().keycode;
    return target().state == State::Locked && code && has_key(actor(), *code);
  }

  Outcome perform() override {
    release_lock(game(), actor(), target());
    play_sound(game(), "unlock");
    return show(target());
  }
};

/// Works the switch inside a secret door.
class FlipSwitch : public Action {
 public:
  explicit FlipSwitch(Game& game)
      : Action{game,
               {.name = "flip", .ident = "flip", .dur = Duration::Move, .item_action = true, .help_topic = "flip"}} {}

  Validity validate() override { return target().fixture.view().secret_door; }

  Outcome perform() override {
    // The switch is held by the door it works. With no holder it still clicks, but nothing moves
    // and the text floats over the switch itself.
    const EntityRef door = target().holder();
    if (door && validate().offered()) toggle(*door);
    float_text(game(), door ? *door : target(), "click!");
    play_sound(game(), "switch");
    game().ai.update_active();
    return hidemain;
  }

 private:
  void toggle(Entity& door) {
    // The checks of Open do not apply here: every state other than Open goes to the open hook.
    if (door.state == State::Open) {
      close_door(game(), door);
    } else {
      open_door(game(), door);
    }
  }
};

}  // namespace

bool can_close(const Entity& object) {
  return object.state == State::Open && object.behaviour().close && !object.container;
}

void close_door(Game& game, Entity& door) {
  door.behaviour().close(game, door);
  door.changed();
}

void add_door_commands(Game& game) {
  game.actions.add<Open>("open");
  game.actions.add<Close>("close");
  game.actions.add<Unlock>("unlock");
  game.actions.add<FlipSwitch>("flip_switch");
}

}  // namespace tarnwick
