/*
 * Registers plain furnishings and debris, such as benches, columns, gravestones and webs, pairing
 * keys and pictures with one Definition each; the fire pit alone takes extra fittings.
 */
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {

// Definitions read: name, opacity, cover, passability, layer, material.
void add_furniture(Game& game) {
  constexpr auto none = std::nullopt;
  constexpr Layer on_floor = Layer::Object;
  constexpr Layer on_wall = Layer::WallObject;
  const std::vector<std::string> sides{"S", "W"};

  ObjectGroup group{game, game.objects};
  group.add(facing("bench", {"N", "E", "S", "W"}), {"bench", 10, 25, 35, on_floor, "wood"});
  group.add(facing("wallbench", sides), {"bench", 10, 10, 75, on_wall, "wood"});
  // The three unset numbers hold their places so that on_wall lands in the layer position. Where
  // nothing follows the name, as with the bones below, they can be left out.
  group.add(numbered("blood", 1, 6), {"blood", none, none, none, on_wall});
  group.add(numbered("bones", 1, 7), {"bones"});
  group.add(facing("chairs01", {"EW", "NS"}), {"chairs", 15, 15, 50, on_wall, "wood"});
  group.add(facing("chair01", sides), {"fine chair", 25, 25, 40, on_floor, "wood"});
  // Key and picture differ in name, so the pair is spelled out. This column keeps the default
  // layer, while the two below go on the wall layer and need a call of their own.
  group.add({Keyed{"column01", {"columngrey01"}}}, {"column", 40, 50, 50});
  group.add({{"column02", {"columngrey02"}}, {"column03", {"columngrey03"}}}, {"column", 40, 50, 50, on_wall});
  group.add(facing("curtainred", sides), {"curtain", none, none, none, on_wall, "cloth"});
  // A light that stands in the way while it burns.
  group.add({{"firepit", {"firepitout", "firepit"}}}, {"fire pit"},
            {lamp(7), [](Entity& pit) { pit.lamp->blocking = true; }});
  group.add(numbered("grave", 1, 3), {"gravestone", none, 50, 20});
  group.add(facing("rubbish", sides), {"rubbish", none, none, none, on_wall});
  group.add({"skull"}, {"skull"});
  group.add({"skulls"}, {"skulls"});
  group.add(numbered("stonework", 1, 2), {"carved stone", 40, 40, 40});
  group.add(numbered("web", 1, 2), {"web", 15, 20, 50, on_wall});
}

}  // namespace tarnwick
