#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {
namespace {

Keyed unlit_and_lit(std::string key, const std::string& image) { return {std::move(key), {image + "out", image}}; }

}  // namespace

void add_lights(Game& game) {
  ObjectGroup lights{game, game.objects};
  const auto on_walls = [&](const std::string& key, const std::string& image, const char* name, int intensity,
                            const char* material = "") {
    const Definition definition{.name = name, .layer = Layer::WallObject, .material = material};
    lights.add({unlit_and_lit(key + "W", image + "W")}, definition, {lamp(intensity, {0, 1})});
    lights.add({unlit_and_lit(key + "S", image + "S")}, definition, {lamp(intensity, {1, 0})});
  };
  on_walls("candleswall", "candleswall", "candles", 6, "wax");
  on_walls("candletray", "candletray", "candles", 7, "wax");
  on_walls("fireplace", "fireplace", "fireplace", 8);
  on_walls("lampwall", "lamp", "lamp", 7);
  on_walls("torchwall01", "torchwall01", "torch", 6);
  on_walls("torchwall02", "torchwall02", "torch", 6);

  lights.add({unlit_and_lit("candlestand", "candlestand")}, {.name = "candles", .material = "wax"}, {lamp(6)});
  lights.add({unlit_and_lit("jack_o_lantern", "jack-o-lantern")}, {.name = "jack-o-lantern", .passable = 75},
             {lamp(1)});
  lights.add({unlit_and_lit("lampstand", "lampstand")}, {"lamp"}, {lamp(7)});
  lights.add({unlit_and_lit("torchstand", "torchstand")}, {"torch"}, {lamp(6)});
  lights.add({unlit_and_lit("firepit", "firepit")}, {"fire pit"},
             {lamp(7), [](Entity& pit) { pit.lamp->blocking = true; }});
}

}  // namespace tarnwick
