/*
 * Places doors, lamps, trees, kegs and puddles on small maps and calls their behaviour directly,
 * without walking the hero into them. State, opacity, image and passability are then compared with
 * what the rules ask for. Several tests call sync, which rebuilds an object from its stored state,
 * and require that nothing is lost by it.
 */
#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/character/map_checks.h"
#include "game/support/scene.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

void step_by(Scene& scene, Entity& object) {
  // The hero sets off the trigger from where it stands, so the object need not be next to it.
  scene.act([&] { object.behaviour().step_trigger(scene.game, object, scene.hero(), scene.hero().cell()); });
}

EntityRef apple_tree(Scene& scene, int apples) {
  EntityRef tree = scene.put("treeapple", {2, 1});
  // The apples are one item with a stack and not several items, so the inventory size says nothing
  // about how many there are.
  scene.give(*tree, "apple")->item->stack = apples;
  return tree;
}

/// The ident of what lies on the cell afterwards.
std::string after_damage(Scene& scene, Point cell, const DamageList& damage) {
  const EntityRef object = entity_at(scene.game, cell, Layer::Object);
  object->behaviour().try_break_object(scene.game, *object, nullptr, damage);
  // The cell is looked up again because breaking can put a different entity there, as keg01
  // becomes keg01_broken, or leave the cell empty.
  const EntityRef left = entity_at(scene.game, cell, Layer::Object);
  return left ? left->ident : "";
}

TEST(MapObjects, EveryPrototypeCanBeCopiedPlacedAndRebuilt) {
  Scene scene{"@."};
  for (const Registry* registry : {&scene.game.objects, &scene.game.terrain}) {
    for (const ProtoGroup& group : registry->groups()) {
      for (const auto& [ident, prototype] : group) {
        const EntityRef object = prototype->clone();
        place(scene.game, object, {2, 1});
        if (const auto& sync = object->behaviour().sync) sync(scene.game, *object);
        EXPECT_EQ(object->passable(), prototype->passable()) << ident;
        // All prototypes share the one cell, so each must be gone before the next is placed and
        // measured.
        scene.game.map.remove(*object);
      }
    }
  }
}

TEST(Doors, BothLeavesOpenTogetherAndCloseApart) {
  Scene scene{"@..", "..."};
  const EntityRef locked = scene.put("doorironEW", {1, 2});
  const EntityRef left = scene.put("doordoubleEWLeft", {2, 2});
  const EntityRef right = scene.put("doordoubleEWRight", {3, 2});
  locked->state = State::Locked;
  EXPECT_FALSE(CheckPassable(scene.game, right->cell()));

  // Only the left leaf is stepped on, and the right one has to follow. The locked door on its
  // other side is then tried by itself and stays locked.
  step_by(scene, *left);
  EXPECT_EQ(right->state, State::Open);
  EXPECT_EQ(right->opacity, 0);
  step_by(scene, *locked);
  EXPECT_EQ(locked->state, State::Locked);

  left->behaviour().close(scene.game, *left);
  EXPECT_EQ(left->opacity, 100);
  // Closing shuts off sight again but not the way: the leaf stays passable, whereas its partner
  // was not before the first opening.
  EXPECT_TRUE(CheckPassable(scene.game, left->cell()));
  EXPECT_EQ(right->state, State::Open);
}

TEST(Doors, OpenNoSecretDoorBesideThem) {
  Scene scene{"@..", "..."};
  const EntityRef door = scene.put("doorironEW", {2, 2});
  const EntityRef secret = scene.game.objects.make("wall1brickEW");
  // An ordinary wall is made into a secret door by hand, before it is placed, so that it is on the
  // portal layer from the start, right beside the door that opens.
  secret->set_layer(Layer::Portal);
  secret->set_tag(Tag::SecretDoor);
  place(scene.game, secret, {3, 2});
  step_by(scene, *door);
  EXPECT_EQ(door->state, State::Open);
  EXPECT_EQ(secret->state, State::Closed);
  EXPECT_FALSE(CheckPassable(scene.game, secret->cell()));
}

TEST(Doors, GreenAcidEatsAWoodenDoorForGood) {
  Scene scene{"@.."};
  const EntityRef door = scene.put("doorwoodwoodEW", {2, 1});
  const EntityRef acid = scene.game.items.make("green_acid");
  ASSERT_EQ(acid->name, "green acid");
  scene.act([&] { door->behaviour().pour_on(scene.game, *door, *acid); });
  // Rebuilding it, as a load does, keeps it eaten away.
  for (int rebuilt = 0; rebuilt < 2; ++rebuilt) {
    // The first pass sees the door as the acid left it, and the second sees it after a sync.
    EXPECT_EQ(door->opacity, 0);
    EXPECT_TRUE(CheckPassable(scene.game, door->cell()));
    door->behaviour().sync(scene.game, *door);
  }
}

TEST(Lamps, ALitOneIsRebuiltShiningAndAFirePitThenBlocks) {
  Scene scene{"@.."};
  const EntityRef pit = scene.put("firepit", {3, 1});
  EXPECT_TRUE(CheckPassable(scene.game, pit->cell()));
  // Only the stored state is set here. The light, the image and the blocking must all come from
  // the sync that follows.
  pit->lamp->light_state = State::Lit;
  pit->behaviour().sync(scene.game, *pit);
  EXPECT_TRUE(pit->light_source);
  EXPECT_EQ(pit->image(), 2);
  EXPECT_FALSE(CheckPassable(scene.game, pit->cell()));
}

TEST(FruitTrees, FeedTheHurtAndHandOverTheRestButOnlyFruit) {
  Scene scene{"@."};
  const EntityRef tree = apple_tree(scene, 3);
  const EntityRef torch = scene.give(*tree, "torch01");
  scene.hero().character->hp.current = 17;
  step_by(scene, *tree);

  EXPECT_GT(scene.hero().character->hp.current, 17);
  ASSERT_EQ(scene.hero().container->inventory.size(), 1U);
  // Of three apples the hurt hero eats one and receives the other two as one stack. The torch is
  // no fruit and stays in the tree.
  EXPECT_EQ(scene.hero().container->inventory[0]->item->stack, 2);
  EXPECT_EQ(tree->container->inventory, std::vector{torch});
  EXPECT_EQ(tree->image(), 2);
}

TEST(FruitTrees, KeepWhatDoesNotFitIntoThePack) {
  Scene scene{"@."};
  const EntityRef tree = apple_tree(scene, 3);
  while (ContainerSpace(scene.hero()) > 0) scene.give(scene.hero(), "torch01");
  step_by(scene, *tree);

  ASSERT_EQ(tree->container->inventory.size(), 1U);
  EXPECT_EQ(tree->container->inventory[0]->item->stack, 3);
  // The unhurt hero eats nothing and its pack is full, so all three apples stay and the tree keeps
  // image 1. A tree without fruit shows image 2, as above.
  EXPECT_EQ(tree->image(), 1);
}

TEST(MapObjects, DamageBreaksKegsAndFireDriesPuddles) {
  struct Case {
    const char* before;
    DamagePart damage;
    const char* after;
  };
  // Fire works on a full puddle in steps: 6 leaves it, 9 shrinks it and 12 removes it, while the
  // small one is already gone at 9. Acid does nothing to a puddle even at 20, and one point is
  // enough for a keg or for oil.
  const Case cases[] = {{"keg01", {1, Effect::Acid}, "keg01_broken"}, {"keg01_broken", {1, Effect::Fire}, ""},
                        {"puddle01", {6, Effect::Fire}, "puddle01"},  {"puddle01", {9, Effect::Fire}, "puddle01_small"},
                        {"puddle01", {12, Effect::Fire}, ""},         {"puddle01", {20, Effect::Acid}, "puddle01"},
                        {"puddle01_small", {9, Effect::Fire}, ""},    {"oilpuddle01", {1, Effect::Fire}, ""}};
  Scene scene{"@........"};
  Point cell{1, 1};
  for (const auto& [before, damage, after] : cases) {
    // Each case has a cell of its own, so nothing left by one is found by the next. Eight cases
    // fill x = 2 to 9, the end of the row, and a further case needs a longer one.
    ++cell.x;
    scene.put(before, cell);
    EXPECT_EQ(after_damage(scene, cell, {damage}), after) << before << " hit for " << damage.amount;
  }
}

}  // namespace
}  // namespace tarnwick
