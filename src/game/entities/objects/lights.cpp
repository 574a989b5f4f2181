/*
 * Registers the light objects of several kinds in game.objects. Each prototype is given two
 * images, the unlit one first, and a lamp fitting that holds its intensity. The wall-hung kinds go
 * through on_walls, which adds a "W" and an "S" piece, and the standing ones are added directly.
 * Nothing reaches the registry until a function's local ObjectGroup is destroyed at its closing
 * brace.
 */
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {
namespace {

// The order matters, as a fresh lamp is unlit: image "lampW" gives {"lampWout", "lampW"}.
Keyed unlit_and_lit(std::string key, const std::string& image) { return {std::move(key), {image + "out", image}}; }

/// The same light hung on a wall's "w" side and on its "s" side, each shining into the cell in front of it.
void on_walls(ObjectGroup& lights, const std::string& key, const std::string& image, const char* name, int intensity,
              const char* material = "") {
  const Definition definition{.name = name, .layer = Layer::WallObject, .material = material};
  // The suffix goes on both key and image, so "lampwall" with "lamp" gives key "lampwallW" with
  // image "lampW".
  lights.add({unlit_and_lit(key + "W", image + "W")}, definition, {lamp(intensity, {0, 1})});
  lights.add({unlit_and_lit(key + "S", image + "S")}, definition, {lamp(intensity, {1, 0})});
}

}  // namespace

void add_candles(Game& game) {
  ObjectGroup lights{game, game.objects};
  on_walls(lights, "candleswall", "candleswall", "candles", 6, "wax");
  lights.add({unlit_and_lit("candlestand", "candlestand")}, {.name = "candles", .material = "wax"}, {lamp(6)});
}

void add_candle_trays(Game& game) {
  ObjectGroup lights{game, game.objects};
  on_walls(lights, "candletray", "candletray", "candles", 7, "wax");
}

void add_fireplaces(Game& game) {
  ObjectGroup lights{game, game.objects};
  on_walls(lights, "fireplace", "fireplace", "fireplace", 8);
}

void add_jack_o_lantern(Game& game) {
  ObjectGroup lights{game, game.objects};
  lights.add({unlit_and_lit("jack_o_lantern", "jack-o-lantern")}, {.name = "jack-o-lantern", .passable = 75},
             {lamp(1)});
}

void add_lamps(Game& game) {
  ObjectGroup lights{game, game.objects};
  on_walls(lights, "lampwall", "lamp", "lamp", 7);
  // A stand passes no offset, so its light stays centred on its own cell.
  lights.add({unlit_and_lit("lampstand", "lampstand")}, {"lamp"}, {lamp(7)});
}

void add_torches(Game& game) {
  ObjectGroup lights{game, game.objects};
  on_walls(lights, "torchwall01", "torchwall01", "torch", 6);
  on_walls(lights, "torchwall02", "torchwall02", "torch", 6);
  lights.add({unlit_and_lit("torchstand", "torchstand")}, {"torch"}, {lamp(6)});
}

}  // namespace tarnwick
