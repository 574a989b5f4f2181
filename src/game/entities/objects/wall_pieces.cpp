/*
 * Registers the brick wall pieces, 15 shapes in each of five sets, and a set of keys without a
 * number. Each piece gets a tag and the occlusion mask of its shape; the straight ones also get an
 * "open" image and hooks to slide open and shut. Those hooks change the state and then let sync
 * derive image, passability and opacity from it.
 */
#include "game/base/feedback.h"
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

constexpr int wall_sets = 5;
constexpr const char* shapes[] = {"EW", "NS", "N",   "E",   "S",   "W",   "ES",  "NE",
                                  "SW", "NW", "ESW", "NES", "NEW", "NSW", "NESW"};

// Image 2 is the "open" one, so this hook belongs only on pieces that have been given that second
// image.
void sync(Game&, Entity& wall) {
  if (wall.state == State::Open) {
    show_state(wall, 2, 80, 20);
  } else {
    show_state(wall, 1, 0, 100);
  }
}

void slide(Game& game, Entity& wall, State state) {
  // The state must change first, as sync reads it, and the light is updated last so that it works
  // from the new opacity.
  wall.state = state;
  sync(game, wall);
  game.host.light.update();
  play_sound(game, "secretdoor");
}

/// The straight pieces can be made into secret doors.
Fitting sliding(Axis axis) {
  return [axis](Entity& wall) {
    wall.dir = axis;
    Behaviour& behaviour = wall.own_behaviour();
    behaviour.sync = sync;
    behaviour.open = [](Game& game, Entity& self, Effects) { slide(game, self, State::Open); };
    behaviour.close = [](Game& game, Entity& self) { slide(game, self, State::Closed); };
  };
}

}  // namespace

void add_wall_pieces(Game& game) {
  const Definition piece{.opacity = 100, .cover = 100, .passable = 0, .layer = Layer::Wall, .state = State::Closed};
  for (int set = 1; set <= wall_sets; ++set) {
    // Declared inside the loop, so each set is registered at the end of its pass.
    ObjectGroup walls{game, game.objects};
    for (const char* shape : shapes) {
      Keyed keyed{fmt::format("wall{}brick{}", set, shape), {fmt::format("wall{}/wallbrick{}", set, shape)}};
      const OcclusionMask mask = game.host.sprites.occlusion_mask(shape);
      std::vector<Fitting> fittings{tagged(set == 1 ? Tag::Wall : Tag::OtherWall),
                                    [mask](Entity& wall) { wall.visibility = mask; }};
      // Only a shape that names an Axis gets past this, such as "EW"; corners and junctions stay
      // plain walls.
      if (const auto axis = enum_named<Axis>(shape)) {
        keyed.images.push_back(keyed.images.front() + "open");
        fittings.push_back(sliding(*axis));
      }
      walls.add({keyed}, piece, fittings);
    }
  }

  ObjectGroup aliases{game, game.objects};
  // The sets' groups have ended by now, so alias finds "wall3brickEW" in the registry.
  for (const std::string shape : shapes) aliases.alias("wallbrick" + shape, "wall3brick" + shape);
}

}  // namespace tarnwick
