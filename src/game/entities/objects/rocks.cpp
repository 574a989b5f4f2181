/*
 * Registers crystals, standing stones, ruins and other rocks as terrain. The kinds differ mostly
 * in their definitions; the menhirs and the obelisk also get fittings for a grid, actions or help.
 */
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {

// Definitions read: name, opacity, cover, passability.
void add_rocks(Game& game) {
  // Leaves the opacity unset, which is not the same as an opacity of 0.
  constexpr auto none = std::nullopt;
  constexpr auto warp_help = "@Activate@ the stone to add it to the ring. Then @warp@ to travel to the one before it.";

  ObjectGroup group{game, game.terrain};
  group.add(facing("crystals", {"green", "black", "red", "blue"}), {"crystals", none, 15, 0});
  group.add(numbered("menhir", 1, 2), {"standing stone", none, 50, 0}, {open_grid({1, 1})});
  group.add(
      numbered("menhirblack", 1, 2), {"warp stone", none, 50, 0},
      {offering({"warp_activate", "warp_stone"}), with_help(warp_help), [](Entity& stone) { stone.route.ensure(); }});
  group.add({"obelisk01"}, {"obelisk", none, 50, 0}, {offering({"bless_party"})});
  // Only the name is given, so the other fields keep the defaults of Definition.
  group.add({"pebbles01"}, {"pebbles"});
  group.add({"rocks01"}, {"rocks", none, 35, 0});
  group.add(numbered("ruins", 1, 2), {"ruins", none, 25, 50});
  group.add(numbered("stalag", 1, 7), {"stalagtites", none, 50, 50});
}

}  // namespace tarnwick
