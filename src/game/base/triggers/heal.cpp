/*
 * Registers a trigger that heals a main-party member who steps on it and lifts a low base speed to
 * a minimum. Others pass over it without using it up.
 */
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/base/triggers/kinds.h"
#include "game/character/health.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

constexpr int healing = 100;
constexpr int least_speed = 4;

void heal(Game& game, Entity& spot, Entity& stepper, Point) {
  if (!in_main_party(stepper)) return;
  receive_healing(game, stepper, healing);
  int& speed = stepper.character->speed_base;
  if (speed < least_speed) {
    // The text is made before `speed` is overwritten, as it needs the old value: a base of 2 shows
    // "movement +2" and becomes 4. A base of 4 or more is left alone.
    float_text(game, stepper, fmt::format("movement +{}", least_speed - speed), palette::green);
    speed = least_speed;
  }
  did_trigger(game, spot);
}

}  // namespace

void add_heal_trigger(Game& game) { ProtosAdd(game.triggers, "heal", LoadTrigger(game, {}, "triggercustom", heal)); }

}  // namespace tarnwick
