/*
 * Registers stairs, signs and switches in one ObjectGroup. Most of it is data: offering lists the
 * actions an object puts forward, and small lambdas set what the definitions leave out, such as
 * step cost, sign text or the picture for a lever's state. Adding signs also needs the game,
 * because one sign shows an animation that is registered with the host's sprites first.
 */
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"
#include "host/host.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

constexpr auto switch_help =
    "Somebody went to the trouble of putting this here, so @flipping@ it will make something happen close by. A door "
    "or "
    "a chest may unlock, or a stretch of false wall may slide aside. Then again, the people who build such things are "
    "also fond of traps.";

void add_stairs(ObjectGroup& group) {
  const Fitting climbable = offering({"climb_down", "climb_up"});
  group.add({"crypt01"}, {.name = "crypt", .opacity = 80, .cover = 60, .passable = 20, .is_stairs = true}, {climbable});
  group.add({Keyed{"ladder", {"ladderNS"}}}, {.name = "ladder", .opacity = 5, .passable = 50, .is_stairs = true},
            {climbable, [](Entity& ladder) { ladder.step_cost = 5; }});
  group.add({Keyed{"stairs_down", {"stairsdown"}}},
            {.name = "stairs", .opacity = 0, .cover = 10, .passable = 80, .is_stairs = true}, {climbable});
  // Offers a way down but none up, and unlike the three above it is not marked as stairs.
  group.add({"well"}, {.name = "well", .opacity = 60, .passable = 10}, {offering({"climb_down", "search_object"})});
}

void add_signs(Game& game, ObjectGroup& group) {
  constexpr int frames = 20;
  std::vector<std::string> glimmer;
  // Frames are numbered from 1, so the bound is inclusive and the names run from signpost02-1 to
  // signpost02-20.
  for (int frame = 1; frame <= frames; ++frame) glimmer.push_back(fmt::format("terrain/signpost02-{}", frame));
  const SpriteId animation = game.host.sprites.add_animation("special_sign", glimmer);

  const auto lettered = [](Entity& sign) { sign.short_info = "put sign info here."; };
  group.add(numbered("signpost", 1, 4), {}, {lettered});
  // The picture list is empty because the second fitting sets the sprites to the animation.
  group.add({Keyed{"signspecial", {}}}, {}, {lettered, [&](Entity& sign) { sign.sprites = {animation}; }});
  // Wall signs also turn on show_info, which the signposts leave alone.
  group.add({{"signS", {"wallsignS"}}, {"signW", {"wallsignW"}}}, {.layer = Layer::WallObject, .material = "paper"},
            {lettered, [](Entity& sign) { sign.show_info = true; }});
}

void add_switches(ObjectGroup& group) {
  const auto levered = [](Entity& lever) {
    // Picture 1 is down and 2 is up, the order in which the lists below name them. The starting
    // state Down therefore goes with the first picture.
    lever.own_behaviour().sync = [](Game&, Entity& self) { self.show_image(self.state == State::Down ? 1 : 2); };
  };
  group.add({{"switchS", {"switchSdown", "switchSup"}}, {"switchW", {"switchWdown", "switchWup"}}},
            {.name = "switch", .layer = Layer::WallObject, .state = State::Down},
            {levered, offering({"flip_switch"}), with_help(switch_help)});
}

}  // namespace

void add_fittings(Game& game) {
  ObjectGroup group{game, game.objects};
  add_stairs(group);
  add_signs(game, group);
  add_switches(group);
}

}  // namespace tarnwick
