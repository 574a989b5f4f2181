/*
 * Makes one item prototype for each Flavor and lets the main party gather mushrooms by walking
 * over them. load_mushroom installs pick as the step trigger, and pick moves the mushroom from the
 * map into the shared stock in game.mushrooms.
 */
#include "game/magic/mushroom_items.h"

#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/character/party.h"
#include "game/magic/mushrooms.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/view/floating_text.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// The queued spells are tried after each, so the order decides which of them is prepared first.
constexpr std::array patch_colors{Flavor::Black, Flavor::White, Flavor::Red, Flavor::Green, Flavor::Blue};

// Loading and lookup both build their key here, so they can't drift apart. The patch is
// "mushroompatch".
std::string key_of(Flavor flavor) {
  return fmt::format("mushroom{}", flavor == Flavor::All ? "patch" : name_of(flavor));
}

void pick(Game& game, Entity& mushroom, Entity& stepper, Point) {
  // For anybody else the mushroom stays on the map.
  if (!in_main_party(stepper)) return;
  const Flavor flavor = *mushroom.item->flavor;
  game.host.floating_text.show_picture(stepper.cell(), mushroom.shown_sprite());
  game.map.remove(mushroom);
  // A patch matches all five colors and adds one of each, a single mushroom only its own. Each
  // color is a separate insert, which is why the queue is tried in between.
  for (const Flavor color : patch_colors) {
    if (flavor == color || flavor == Flavor::All) game.mushrooms.insert(color);
  }
  play_sound(game, "mushroom");
}

Prototype load_mushroom(Game& game, Flavor flavor) {
  const EntityRef mushroom =
      LoadItem(game, "", {.flavor = flavor}, flavor == Flavor::All ? "mushrooms" : key_of(flavor));
  mushroom->walkover = true;
  mushroom->trigger = {.adjacent = true};
  mushroom->own_behaviour().step_trigger = pick;
  return {key_of(flavor), mushroom};
}

}  // namespace

EntityRef mushroom_item(const Game& game, Flavor flavor) { return game.items.find(key_of(flavor)); }

void load_mushrooms(Game& game) {
  ProtosAddList(game.items,
                transformed_array(every<Flavor>(), [&](Flavor flavor) { return load_mushroom(game, flavor); }));
}

}  // namespace tarnwick
