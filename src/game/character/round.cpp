/*
 * Keeps the budget of actions that a character has in a round of a fight: the flags `partial`,
 * `free`, `fivefoot` and `wait`, and the squares used up in `movement`. `begin_round` resets it,
 * `can_act` reads it and `did_act` charges it. `did_act` doesn't ask whether the deed is
 * affordable, so `can_act` has to be asked first. Regeneration comes with the round in a fight and
 * with each step outside one.
 */
#include "game/character/round.h"

#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "util/dice.h"
#include "util/value.h"

namespace tarnwick {
namespace {

constexpr auto ap_meter = "ap";

void recuperate(Game& game, Entity& character) {
  if (const int points = mod(character, "regenerate"); points > 0) receive_healing(game, character, points);
  decrement_temp_hp(game, character);
}

void spend_free_action(Game& game, Entity& character) {
  Character& record = *character.character;
  // Takes the cheapest thing left. With speed 6, the first free action sets `free`, the second
  // uses up the movement, the third trades the partial action for a fresh stretch, and the fourth
  // uses up that stretch. `can_act` refuses a fifth.
  if (!record.free) {
    record.free = true;
  } else if (record.movement < speed(character)) {
    record.movement = speed(character);
  } else if (!record.partial) {
    record.partial = true;
    record.movement = 0;
  } else {
    game.log.line("LOGIC ERROR! Taking a *free* free action!");
  }
}

/// Leaves one square to walk for as long as there was a partial action to fall back on.
void spend_move_action(Entity& character) {
  Character& record = *character.character;
  const int squares_left = record.partial ? 0 : 1;
  const int walked = speed(character) - squares_left;
  // Has to read `movement` before it is overwritten. With speed 6, a first move sets it to 5 and
  // keeps the partial action; a second finds 5 and spends that action.
  record.partial = record.partial || record.movement >= walked;
  record.movement = walked;
  set_ap_meter(character, squares_left);
  if (record.partial) character.set_meter_color(ap_meter, palette::yellow);
}

}  // namespace

void begin_round(Game& game, Entity& character) {
  game.log.line("{} beginning round.", character.name);
  Character& record = *character.character;
  record.partial = record.free = record.fivefoot = record.wait = false;
  record.temp.ready_for_combo = false;
  record.movement = 0;

  // One lying under another creature tries again next round.
  if (record.prone && record.hp.current > 0 && has_room_to_stand(game, character)) {
    float_if_seen(game, character, "got up", palette::green);
    set_prone(game, character, false);
    // Getting up costs the first stretch but leaves the partial action, which can still buy a
    // second one.
    record.movement = speed(character);
    set_ap_meter(character, 1);
  } else {
    set_ap_meter(character, speed(character));
  }
  character.set_meter_color(ap_meter, palette::green);
  if (game.env.combat) recuperate(game, character);
}

bool can_act(const Game& game, const Entity& character, Duration duration) {
  if (!game.env.combat) return true;
  if (!is_conscious(character)) return false;

  const Character& record = *character.character;
  // An unspent partial action can be turned into a second stretch, so walking is possible even
  // with `movement` at full speed.
  const auto can_move = [&] { return !record.partial || record.movement < speed(character); };
  switch (duration) {
    case Duration::Wait: return !record.wait;
    case Duration::Instant: return true;
    case Duration::FiveFoot: return !record.fivefoot && record.movement != speed(character);
    case Duration::Free: return !record.free || can_move();
    case Duration::Move: return can_move();
    case Duration::Partial: return !record.partial;
    // One square walked still leaves time for a full action.
    case Duration::Full: return !record.partial && record.movement <= 1;
    case Duration::Standard:
    case Duration::Long: break;
  }
  return false;
}

// Expects that `can_act` has just refused and doesn't test that itself. A full action after 4
// squares, with the partial action unspent, gives "needs the whole round".
std::string no_time_for(const Entity& character, Duration duration) {
  const Character& record = *character.character;
  if (!is_conscious(character)) return "unconscious";
  // A deed that needs more than a round waits for the fight to end, however much of this round is left.
  if (duration == Duration::Standard || duration == Duration::Long) return "not during a fight";
  // Walking a second stretch spends the partial action as a deed does, and getting up, a move or a second free
  // action use up the movement as walking does: the words hold whichever it was.
  if (duration == Duration::Full && !record.partial) return "needs the whole round";
  if (duration == Duration::Partial || duration == Duration::Full) return "no action left this round";
  return "no time left this round";
}

void did_act(Game& game, Entity& character, Duration duration) {
  Character& record = *character.character;
  switch (duration) {
    case Duration::Wait:
      exhaust(character);
      set_ap_meter(character, 0);
      break;
    case Duration::Free: spend_free_action(game, character); break;
    case Duration::FiveFoot:
      // The first such step just sets the flag; a repeat uses up the movement.
      if (std::exchange(record.fivefoot, true)) record.movement = speed(character);
      break;
    case Duration::Move: spend_move_action(character); break;
    case Duration::Partial:
      record.partial = true;
      character.set_meter_color(ap_meter, palette::yellow);
      break;
    case Duration::Full:
      record.partial = true;
      record.movement = speed(character);
      break;
    // Nothing to charge: an instant deed is free, and `can_act` refuses the other two in a fight.
    case Duration::Instant:
    case Duration::Standard:
    case Duration::Long: break;
  }
}

// Until the next `begin_round`, `can_act` then allows nothing but instant deeds in a fight. The
// meter is left to the caller.
void exhaust(Entity& character) {
  Character& record = *character.character;
  record.partial = record.free = record.fivefoot = record.wait = true;
  record.movement = speed(character);
}

void did_step(Game& game, Entity& character) {
  if (!game.env.combat) recuperate(game, character);
}

std::string act_status(const Entity& character) {
  const Character& record = *character.character;
  // Shows the bare budget; unlike `can_act`, it takes no account of consciousness or of whether
  // there is a fight.
  const Value status = Value::record({{"can_fivefoot", !record.fivefoot},
                                      {"movement", fmt::format("{} out of {}", record.movement, speed(character))},
                                      {"can_free", !record.free},
                                      {"can_partial", !record.partial},
                                      {"can_full", !record.partial && record.movement <= 1}});
  return Dump(status, {.no_newlines = true});
}

void recover_from_blindness(Game& game, Entity& character) {
  constexpr int base_difficulty = 10;
  std::optional<int>& rounds = character.character->temp.blind;
  if (!rounds) return;
  // The longer the blindness has to run, the harder the roll. With 3 rounds left and a bonus of 2,
  // a roll of 12 or more cures it.
  const bool cured = stat_bonus(character, Stat::Con) + d20.roll(game.random) > base_difficulty + *rounds;
  // Having a value at all means blind, even 0, so the last round has to reset it.
  if (cured || --*rounds < 1) rounds.reset();
}

void insert_ap_meter(Entity& character) { character.insert_meter(ap_meter, palette::green, speed(character)); }

void set_ap_meter(Entity& character, int squares) { character.set_meter_level(ap_meter, squares); }

void color_ap_meter(const Game& game, Entity& character) {
  // Outside a fight this gives green, as `can_act` is then true.
  character.set_meter_color(ap_meter, can_act(game, character, Duration::Partial) ? palette::green : palette::yellow);
}

}  // namespace tarnwick
