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

void load_misc(Game& game, const Value& names) {
  for (const Flavor color : mushroom_colors) {
    int& stock = game.mushrooms.stock[color];
    stock = names["shrooms"][name_of(color)].integer_or(stock);
  }
  game.time.rounds = names["time"]["rounds"].integer_or(game.time.rounds);
  game.main_party.keys = unarchive_entities(game, names["keys"]);
  game.main_party.key_history = decode<std::vector<int>>(names["key_history"]);

  Light& light = game.host.light;
  light.set_ambient(names["opts"]["light"].integer_or(light.ambient()));
  game.pather.steps_taken = names["opts"]["steps"].integer_or(game.pather.steps_taken);
  if (names.has("combat")) game.env.unarchive_combat(names["combat"]);
}

}  // namespace tarnwick
