/*
 * Turns the game's loose state into the text of a save and back again, in two steps. Reading first
 * builds a GameStatus, touching each value the second step will need, so bad data throws while the
 * game is still unchanged. Only then does load_misc copy the result into the game. The names
 * written in game_status_text must match those that both later steps look up.
 */
#include "game/persistence/game_status.h"

#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/base/game.h"
#include "game/base/game_time.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/magic/mushrooms.h"
#include "game/persistence/codecs.h"
#include "game/persistence/entity_archive.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/save_text.h"

namespace tarnwick {

std::string game_status_text(Game& game) {
  Value shrooms = Value::table();
  for (const Flavor color : mushroom_colors) shrooms.set(name_of(color), game.mushrooms.stock[color]);
  // Light and steps share the record of the frontend's options, which the loader requires: a file
  // without "opts" is refused as incomplete.
  Value options = encode(game.frontend().archive_options());
  options.set("light", game.host.light.ambient()).set("steps", game.pather.steps_taken);

  SaveWriter file;
  file.save("shrooms", shrooms);
  file.save("time", Value::record({{"rounds", game.time.rounds}}));
  file.save("keys", archive_entities(game, game.main_party.keys));
  file.save("key_history", encode(game.main_party.key_history));
  file.save("opts", options);
  file.save("combat", game.env.archive_combat());
  return file.text();
}

namespace {

/// Takes the saved fight apart as its unarchiving will, so that a damaged one is refused first.
void check_combat(const Value& record) {
  const int saved_index = record["actor_index"].integer();
  // The index counts from 1: with three in the order, 1 to 3 pass, and an empty order refuses
  // every index.
  require(saved_index >= 1 && saved_index <= record["order"].size(), "the saved turn is not in the saved order");
  for (const Value& entry : record["order"].items()) {
    static_cast<void>(entry["party_ident"].text());
    static_cast<void>(entry["index"].integer());
  }
  for (const auto& [ident, fights] : record["teams"].fields()) static_cast<void>(ident.text());
}

}  // namespace

GameStatus read_misc(Game& game, Value names) {
  // The results are dropped; the reads matter only for what they throw.
  for (const Flavor color : mushroom_colors) static_cast<void>(names["shrooms"][name_of(color)].integer_or(0));
  static_cast<void>(names["time"]["rounds"].integer_or(0));
  static_cast<void>(names["opts"]["light"].integer_or(0));
  static_cast<void>(names["opts"]["steps"].integer_or(0));
  if (names.has("combat")) check_combat(names["combat"]);
  GameStatus status{.names = names,
                    .keys = unarchive_entities(game, names["keys"]),
                    .key_history = decode<std::vector<int>>(names["key_history"])};
  return status;
}

void load_misc(Game& game, const GameStatus& status) {
  const Value& names = status.names;
  for (const Flavor color : mushroom_colors) {
    int& stock = game.mushrooms.stock[color];
    // A missing color keeps its stock of, say, 4, while a saved 0 empties it.
    stock = names["shrooms"][name_of(color)].integer_or(stock);
  }
  game.time.rounds = names["time"]["rounds"].integer_or(game.time.rounds);
  // Both lists are replaced whole, with no fallback to what the party held.
  game.main_party.keys = status.keys;
  game.main_party.key_history = status.key_history;

  Light& light = game.host.light;
  light.set_ambient(names["opts"]["light"].integer_or(light.ambient()));
  game.pather.steps_taken = names["opts"]["steps"].integer_or(game.pather.steps_taken);
  // The saved order names fighters by party and index, so the loaders put the parties back before
  // calling this.
  if (names.has("combat")) game.env.unarchive_combat(names["combat"]);
}

}  // namespace tarnwick
