/*
 * Lights and puts out lamps, keeping state, light source, image and passability in step. The two
 * actions only check and delegate; the free functions do the work and can be called without an
 * action. Both change the object first and call the light host's update after that, so the new
 * lighting takes in the whole change.
 */
#include "game/action/commands/lights.h"

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/base/feedback.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int unlit_image = 1;
constexpr int burning_image = 2;
constexpr int passable_when_burning = 10;
constexpr int passable_when_cold = 100;

class Ignite : public Action {
 public:
  explicit Ignite(Game& game)
      : Action{game, {.name = "light", .ident = "ignite", .dur = Duration::Full, .help_topic = "ignite"}} {}

  Validity validate() override { return can_ignite(target()); }

  Outcome perform() override {
    ignite(game(), target());
    return show(target());
  }
};

class Extinguish : public Action {
 public:
  explicit Extinguish(Game& game)
      : Action{game, {.name = "extinguish", .ident = "extinguish", .dur = Duration::Move, .help_topic = "extinguish"}} {
  }

  Validity validate() override { return can_extinguish(target()); }

  Outcome perform() override {
    extinguish(game(), target());
    return show(target());
  }
};

}  // namespace

// Without a lamp an object can be neither lit nor put out.
bool can_ignite(const Entity& object) { return object.lamp && object.lamp->light_state == State::Unlit; }
bool can_extinguish(const Entity& object) { return object.lamp && object.lamp->light_state == State::Lit; }

// Needs an object with a lamp, and leaves light_state and the lighting update to its caller.
void make_shine(Game& game, Entity& object) {
  const Lamp& lamp = *object.lamp;
  object.light_source = game.host.light.add_source(object.cell() + lamp.light_offset, lamp.light_intensity);
  // The source starts at the offset cell and follows the object with the same offset, so that the
  // two stay aligned when it moves.
  object.light_source->follow(object, lamp.light_offset);
  object.light_source->lit = true;
  // An object with a single sprite has no burning image and keeps the one it shows.
  if (length(object.sprites) >= burning_image) object.show_image(burning_image);
  if (lamp.blocking) object.set_passable(passable_when_burning);
}

void ignite(Game& game, Entity& object) {
  object.lamp->light_state = State::Lit;
  make_shine(game, object);
  object.changed();
  game.host.light.update();
  play_sound(game, "ignite");
}

void extinguish(Game& game, Entity& object) {
  object.lamp->light_state = State::Unlit;
  // Lets go of the source that make_shine created; lighting the object again adds a new one.
  object.light_source = nullptr;
  object.show_image(unlit_image);
  if (object.lamp->blocking) object.set_passable(passable_when_cold);
  object.changed();
  game.host.light.update();
  play_sound(game, "blowout");
}

void add_light_commands(Game& game) {
  game.actions.add<Ignite>("ignite");
  game.actions.add<Extinguish>("extinguish");
}

}  // namespace tarnwick
