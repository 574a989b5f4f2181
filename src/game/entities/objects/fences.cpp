/*
 * Registers iron and wooden fences, gateways and gates. For the gates, sync turns the state into
 * picture and passability; wooden gates swing without a sound, while iron ones play one and can
 * open for a walker.
 */
#include "game/base/feedback.h"
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {
namespace {

void sync(Game&, Entity& gate) {
  const bool open = gate.state == State::Open;
  show_state(gate, open ? 2 : 1, open ? 100 : 0);
}

void swing(Game& game, Entity& gate, State state) {
  gate.state = state;
  sync(game, gate);
}

void wooden_gate(Entity& gate) {
  Behaviour& behaviour = gate.own_behaviour();
  behaviour.sync = sync;
  behaviour.open = [](Game& game, Entity& self, Effects) { swing(game, self, State::Open); };
  behaviour.close = [](Game& game, Entity& self) { swing(game, self, State::Closed); };
}

void open_iron_gate(Game& game, Entity& gate, Effects) {
  swing(game, gate, State::Open);
  play_sound(game, "gateopen");
}

/// Once it has been open, it opens for whoever walks into it.
void iron_gate(Entity& gate) {
  Behaviour& behaviour = gate.own_behaviour();
  behaviour.sync = sync;
  behaviour.open = open_iron_gate;
  // Does not go through swing, since sync would set the passability of a closed gate to 0. At 100
  // a walker can still step in and set off the step_trigger below.
  behaviour.close = [](Game& game, Entity& self) {
    self.state = State::Closed;
    show_state(self, 1, 100);
    play_sound(game, "gateclose");
  };
  // Testing for Closed keeps an open gate from playing its sound again at each crossing.
  behaviour.step_trigger = [](Game& game, Entity& self, Entity&, Point) {
    if (self.state == State::Closed) open_iron_gate(game, self, Effects::Shown);
  };
}

// The closed picture comes first and the open one second, matching the numbers 1 and 2 in sync.
Keys gates(const std::string& stem) {
  return {{stem + "NS", {stem + "NS", stem + "NSopen"}}, {stem + "EW", {stem + "EW", stem + "EWopen"}}};
}

}  // namespace

void add_fences(Game& game) {
  const std::vector<std::string> runs_and_corners{"NS", "EW", "NE", "SE", "NW", "SW"};
  ObjectGroup fences{game, game.objects};
  fences.add(facing("ironfence", {"N", "E", "S", "W"}) + facing("ironfence", runs_and_corners), {"fence", 10, 25, 0});
  fences.add(facing("irongateway", {"NS", "EW"}), {"gateway", 5, 20, 50, Layer::Portal});
  // Closed is spelled out because step_trigger tests for it. The wooden gates have no step_trigger
  // and leave their state at the default.
  fences.add(gates("irongate"), {"gate", 10, 25, 0, Layer::Portal, "", State::Closed}, {iron_gate});
  fences.add(facing("woodfence", runs_and_corners), {"fence", 5, 20, 60});
  fences.add(gates("woodgate"), {"gate", 5, 20, 0, Layer::Portal}, {wooden_gate});
}

}  // namespace tarnwick
