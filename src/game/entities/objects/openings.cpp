/*
 * Registers doorways, stairs and windows in game.objects, on the portal layer.
 */
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {

void add_openings(Game& game) {
  ObjectGroup openings{game, game.objects};
  for (const std::string axis : {"EW", "NS"}) {
    openings.add({{"doorway1brick" + axis, {"wall1/doorwaybrick" + axis}},
                  {"doorway2brick" + axis, {"wall2/doorwaybrick" + axis}}},
                 {"doorway", 0, 0, 100, Layer::Portal});
    // This works while the group is still open, because alias searches the group's own prototypes
    // first: "doorwaybrickEW" becomes a second key for "doorway1brickEW".
    openings.alias("doorwaybrick" + axis, "doorway1brick" + axis);
  }
  openings.add(facing("stairsiron", {"downEW", "upEW", "downNS", "upNS"}),
               {.name = "stairs", .opacity = 100, .passable = 100, .layer = Layer::Portal, .is_stairs = true},
               {offering({"climb_down", "climb_up"})});
  // Five numbers with two endings give ten keys, from "window01W" to "window05S".
  openings.add(numbered("window", 1, 5, {"W", "S"}),
               {.name = "window", .opacity = 0, .passable = 0, .layer = Layer::Portal});
}

}  // namespace tarnwick
