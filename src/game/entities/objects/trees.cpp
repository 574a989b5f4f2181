/*
 * Registers trees, stumps, saplings and a cactus as terrain. The local lambda tree puts the tree
 * tag ahead of a call's own fittings, picks the layer from the passability and hands the rest to
 * the group. The plant fitting is passed separately, since the pines go without it.
 */
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"

namespace tarnwick {
namespace {

void plant(Entity& tree) {
  tree.is_plant = true;
  tree.material = "hardwood";
}

// For keys whose images have another stem: "treedead", "deadtree" and 6 pair "treedead01" with
// "deadtree01", and so on to 06.
Keys renamed(const std::string& key, const std::string& image, int count) {
  Keys keys;
  for (int number = 1; number <= count; ++number) {
    keys.push_back({fmt::format("{}{:02}", key, number), {fmt::format("{}{:02}", image, number)}});
  }
  return keys;
}

}  // namespace

void add_trees(Game& game) {
  ObjectGroup group{game, game.terrain};
  // A tree that cannot be walked past counts as a wall.
  const auto tree = [&](const Keys& keys, const char* name, int opacity, int cover, int passable,
                        std::vector<Fitting> fittings) {
    // Put in front so that a call's own fittings, such as tagged(Tag::OtherTree), run after it.
    fittings.insert(fittings.begin(), tagged(Tag::Tree));
    group.add(keys, {name, opacity, cover, passable, passable < 50 ? Layer::Wall : Layer::Object}, fittings);
  };
  // The empty ending keeps the plain key, so "treemaple" stands beside "treemaplered" and
  // "treemapleyellow".
  const std::vector<std::string> autumn{"", "red", "yellow"};

  tree({Keyed{"treeacacia", {"treetropical"}}}, "acacia", 25, 40, 80, {plant});
  tree({"treeoakbare"}, "bare tree", 30, 50, 75, {plant});
  tree(facing("treesmixed", {"01", "red"}), "trees", 70, 50, 25, {plant});
  tree({"cactus"}, "tree", 75, 50, 75, {plant});
  tree({"treecoconut"}, "coconut tree", 25, 40, 80, {plant, closed_grid({1, 1})});
  tree({"treescoconut"}, "coconut trees", 40, 50, 40, {plant, closed_grid({2, 2})});
  tree(renamed("treedead", "deadtree", 6), "dead tree", 60, 30, 40, {plant, tagged(Tag::OtherTree)});
  tree(renamed("saplingdead", "deadsapling", 1), "dead tree", 60, 30, 60, {plant});
  tree(renamed("pinedead", "deadpine", 2), "dead tree", 60, 30, 60, {plant, tagged(Tag::OtherTree)});
  tree({"treeoakfallen"}, "fallen tree", 40, 50, 25, {plant});
  tree(facing("treemaple", autumn), "maple", 55, 50, 50, {plant});
  tree(facing("treesmaple", autumn), "maples", 65, 50, 40, {plant});
  tree(renamed("treestump", "treestumps", 1), "tree stump", 5, 10, 90, {plant});
  // The images run one ahead of the keys, because "treestumps01" is the image of the single stump
  // above.
  tree({{"treestumps01", {"treestumps02"}}, {"treestumps02", {"treestumps03"}}}, "tree stumps", 10, 25, 80, {plant});
  tree({"treewillow"}, "willow", 75, 50, 75, {plant});
  tree({"treepine"}, "pine", 55, 50, 50, {});
  tree(facing("treespine", {"", "W", "N", "E", "S"}), "pines", 90, 60, 15, {});
  tree(numbered("treessmallpine", 1, 3), "pine saplings", 45, 20, 50, {});
}

}  // namespace tarnwick
