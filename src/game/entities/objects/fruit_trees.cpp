/*
 * Lets the party harvest fruit trees and berry bushes by walking past them. Stepping beside one
 * calls StepNextToFruitTree, which takes each stack of fruit in turn, feeds hurt party members
 * from it and gives the rest to the stepper, then syncs the picture. Feeding lowers the stack
 * count in place, and the hand-over reads what is left.
 */
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"
#include "host/host.h"
#include "host/view/floating_text.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double well_fed = 0.9;

bool is_fruit(const EntityRef& item) { return item->item.view().fruit; }

void sync(Game&, Entity& tree) { tree.show_image(any_of(tree.container->inventory, is_fruit) ? 1 : 2); }

void feed_the_hungry(Game& game, Entity& fruit) {
  // A reference, so the stack itself shrinks with each piece eaten. If the first of 3 pieces
  // brings the weakest member to 0.95, the loop stops with 2 left.
  for (int& pieces = *fruit.item->stack; pieces > 0; --pieces) {
    // Looked up anew for each piece, since eating can change who is weakest.
    Entity& weakest = *game.main_party.weakest_member();
    // Ends the feeding instead of trying the next member.
    if (health(weakest) >= well_fed || mod(weakest, "regenerate") > 0 || weakest.character->no_fruit) return;
    fruit.behaviour().eat_effect(game, fruit, weakest, false);
  }
}

void hand_over(Game& game, Entity& tree, const EntityRef& fruit, Entity& picker) {
  const int pieces = *fruit->item->stack;
  // Without a matching stack or free space the fruit stays on the tree. A stack eaten down to 0
  // needs no room, so it passes and is removed below.
  if (pieces > 0 && !matching_stack(picker, *fruit) && ContainerSpace(picker) <= 0) return;
  ContainerRemove(tree, *fruit);
  if (pieces == 0) return;
  for (int piece = 0; piece < pieces; ++piece) {
    game.host.floating_text.show_picture(picker.cell(), fruit->shown_sprite(), fmt::format("x{}", pieces));
  }
  insert_item(game, picker, fruit);
  play_sound(game, "fruit");
}

void StepNextToFruitTree(Game& game, Entity& tree, Entity& stepper, Point) {
  const auto shuns_fruit = [](const EntityRef& member) { return member->character->no_fruit; };
  if (game.env.combat || !in_main_party(stepper) || all_of(game.main_party.members, shuns_fruit)) return;

  // A separate list, because hand_over takes fruit out of the inventory while the loop runs.
  const std::vector<EntityRef> crop = filtered(tree.container->inventory, is_fruit);
  if (crop.empty()) return;
  for (const EntityRef& fruit : crop) {
    // Fruit without a stack count is given 1, since both steps below dereference it.
    fruit->item->stack = fruit->item->stack.value_or(1);
    feed_the_hungry(game, *fruit);
    hand_over(game, tree, fruit, stepper);
  }
  sync(game, tree);
  tree.changed();
}

void bearing(Entity& tree) {
  tree.trigger = {.adjacent = true};
  tree.own_behaviour().step_trigger = StepNextToFruitTree;
  tree.own_behaviour().sync = sync;
}

}  // namespace

void add_fruit_trees(Game& game) {
  ObjectGroup group{game, game.terrain};
  const auto tree = [&](const std::string& key, const char* name) {
    // Both trees share the second picture, which sync shows once no fruit is left, even if other
    // items are.
    group.add({Keyed{key, {key, "treefruit-empty"}}}, {name, 60, 35, 25, Layer::Object, "hardwood", State::Open},
              {open_grid({2, 2}), bearing, [](Entity& each) { each.is_plant = true; }});
  };
  const auto bush = [&](const std::string& key) {
    group.add({Keyed{key, {key, "bush-empty"}}}, {"berry bush", 40, 30, 50, Layer::Object, "", State::Open},
              {open_grid({2, 2}), bearing, [](Entity& each) { each.container->show_inventory = true; }});
  };
  tree("treeapple", "apple tree");
  tree("treepeach", "peach tree");
  bush("bushredberry");
  bush("bushblueberry");
}

}  // namespace tarnwick
