/*
 * Makes doors that open on command or when walked into, that close again, and that acid can
 * destroy if they are hardwood. Handlers set door.state first, then sync turns it into picture,
 * passability and opacity, and the light is updated after that because the opacity may have
 * changed. Shut is the starting state, while Closed means closed after having been open; the two
 * look the same but differ in passability. add_doors registers each kind for both axes through
 * add_door.
 */
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"
#include "host/host.h"
#include "host/light/light.h"

namespace tarnwick {
namespace {

constexpr double door_volume = 0.1;

void sync(Game&, Entity& door) {
  if (door.state == State::Open || door.state == State::Broken) {
    show_state(door, door.state == State::Open ? 2 : 3, 100, 0);
  } else {
    // A door that was opened before is walked into, and opens by itself.
    show_state(door, 1, door.state == State::Closed ? 100 : 0, 100);
  }
}

// Opens the other half of a double door. Suppressed effects make open return before it gets here
// again, so the chain stops at the direct neighbours, and sound, light and AI are handled once by
// the first door. Locked, broken and secret doors are skipped.
void open_other_leaves(Game& game, const Entity& door) {
  for (const Point step : side_steps) {
    const EntityRef leaf = entity_at(game, door.cell() + step, Layer::Portal);
    if (!leaf || (leaf->state != State::Shut && leaf->state != State::Closed) || leaf->tag() == Tag::SecretDoor)
      continue;
    if (const auto& open = leaf->behaviour().open) open(game, *leaf, Effects::Suppressed);
  }
}

void open(Game& game, Entity& door, Effects effects) {
  door.state = State::Open;
  sync(game, door);
  if (effects == Effects::Suppressed) return;
  open_other_leaves(game, door);
  // Comes after the neighbours have opened, so one update covers all the leaves.
  game.host.light.update();
  play_sound(game, "dooropen", door_volume);
  game.ai.update_active();
}

void close(Game& game, Entity& door) {
  door.state = State::Closed;
  sync(game, door);
  game.host.light.update();
  play_sound(game, "doorclose", door_volume);
}

// Shut and Closed doors get past this test; a locked one stays as it is.
void open_for_walker(Game& game, Entity& door, Entity& walker, Point) {
  if (door.state == State::Open || door.state == State::Locked || door.state == State::Broken) return;
  game.log.line("{} auto-opened door at ({}, {})", walker.name, door.cell().x, door.cell().y);
  open(game, door, Effects::Shown);
}

/// Acid eats a wooden door away, as if it had been broken.
void dissolve(Game& game, Entity& door, Entity& liquid) {
  if (liquid.name != "green acid") return;
  door.state = State::Broken;
  sync(game, door);
  game.host.light.update();
}

void add_door(ObjectGroup& group, Keyed keyed, std::string name = "door", std::string material = "hardwood") {
  // Whether the door is wooden is worked out and copied into the lambda here, because material is
  // moved from further down.
  const auto hinged = [wooden = material == "hardwood"](Entity& door) {
    Behaviour& behaviour = door.own_behaviour();
    behaviour.sync = sync;
    behaviour.open = open;
    behaviour.close = close;
    behaviour.step_trigger = open_for_walker;
    if (wooden) behaviour.pour_on = dissolve;
  };
  group.add({std::move(keyed)},
            {.name = std::move(name),
             .opacity = 100,
             .cover = 100,
             .passable = 0,
             .layer = Layer::Portal,
             .material = std::move(material),
             .state = State::Shut},
            {tagged(Tag::Door), hinged});
}

}  // namespace

void add_doors(Game& game) {
  ObjectGroup doors{game, game.objects};
  for (const std::string axis : {"EW", "NS"}) {
    for (int set = 1; set <= 5; ++set) {
      const std::string folder = fmt::format("wall{}/", set);
      add_door(doors, {fmt::format("door{}brickwood{}", set, axis),
                       {folder + "doorbrickwood" + axis, folder + "doorwaybrick" + axis,
                        folder + "doorbrickwood" + axis + "broken"}});
    }
    // Lets the name without a number stand for set 3.
    doors.alias("doorbrickwood" + axis, "door3brickwood" + axis);

    // The pictures are named for the other axis: doorwoodwoodEW shows doorwoodwoodNS.
    const std::string plain = axis == "EW" ? "doorwoodwoodNS" : "doorwoodwoodEW";
    add_door(doors, {"doorwoodwood" + axis, {plain, plain + "open", plain + "broken"}});

    for (const std::string& leaf : {"doordouble" + axis + "Left", "doordouble" + axis + "Right"}) {
      // The open picture is given twice because sync asks for picture 3 when a door is Broken, and
      // these are hardwood, so acid can bring that about.
      add_door(doors, {leaf, {leaf, leaf + "Open", leaf + "Open"}});
    }

    const std::string iron = "dooriron" + axis;
    // Iron is not hardwood, so add_door installs no pour_on handler and acid leaves this door
    // alone.
    add_door(doors, {iron, {iron, iron + "open"}}, "iron door", "iron");
  }
}

}  // namespace tarnwick
