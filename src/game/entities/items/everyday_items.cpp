/*
 * Registers the small goods a party carries, from fruit and keys to lights, maps, jewellery,
 * staves and wands. load_everyday_items hands LoadPlugins a table of loaders, and none of them
 * looks up what another has registered. A loader finishes its prototype, behaviour included,
 * before pictured or add_items clones it for the keys. Loaders that make several kinds gather the
 * copies in one ProtoGroup and pass it to ProtosAddList in a single call.
 */
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/base/plugins.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/entities/items/item_kit.h"
#include "game/entities/items/items.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

void add_fruit(Game& game) {
  struct Fruit {
    const char* name;
    const char* restorehp;
    bool berry;
    const char* verdict;
  };
  constexpr Fruit fruits[]{
      {"apple", "3d4", false, "yummy!"},
      {"mango", "3d8", false, "super yummy!"},
      {"redberries", "2d4", true, "yummy!"},
      {"blueberries", "4d4", true, "super yummy!"},
  };

  ProtoGroup group;
  for (const Fruit& row : fruits) {
    const EntityRef fruit =
        item_prototype(row.name, {.stack = 1, .fruit = true, .berry = row.berry, .restorehp = row.restorehp});
    Behaviour& behaviour = fruit->own_behaviour();
    behaviour.actions = {"eat", "drop_stack"};
    // The hook runs long after the loop has ended, so it captures the verdict pointer by value and
    // not the row. The pointer stays good because it refers to a string literal.
    behaviour.eat_effect = [verdict = row.verdict](Game& game, Entity& self, Entity& eater, bool quiet) {
      if (!quiet) float_text(game, eater, verdict);
      // Rolled afresh at each meal from the dice of the fruit being eaten: an apple's 3d4 heals 3
      // to 12, and blueberries' 4d4 heal 4 to 16. A quiet meal loses the verdict but still heals.
      receive_healing(game, eater, Roll(game.random, self.item->restorehp), quiet);
    };
    insert_table(group, pictured(game, fruit, {{row.name}}));
  }
  ProtosAddList(game.items, std::move(group));
}

void add_keys(Game& game) {
  constexpr auto types = names("iron", "bronze", "silver", "copper", "gold", "crooked", "bone", "rusty", "wierd");
  // Runs parallel to the types, so position ties a type to its key: iron gets key01, bronze key02
  // and so on up to key09. Inserting a type in the middle would shift the idents of those after
  // it; adding one at the end leaves them alone.
  const ItemKeys keys = numbered("key", length(types));

  ProtoGroup group;
  for (std::size_t index = 0; index < types.size(); ++index) {
    const std::string type{types[index]};
    const EntityRef key = item_prototype(type + " key", {.type = type});
    // count_unused_keys reads the lock of a key without testing for one, so the prototype is given
    // its lock before it is cloned.
    key->lock = {.keycode = 0};
    insert_table(group, pictured(game, key, {keys[index]}));
  }
  ProtosAddList(game.items, std::move(group));
}

std::string count_unused_keys(const Game& game, const Entity& /*keyring*/) {
  const Party& party = game.main_party;
  // A key is unused as long as its keycode is missing from the history. With keys coded 5, 7 and 9
  // and only 5 in the history, the text is "2 unused keys". Keys with the same code count together
  // or not at all.
  const auto is_unused = [&](const EntityRef& key) { return !has_item(party.key_history, key->lock->keycode); };
  return fmt::format("{} unused keys", count_where(party.keys, is_unused));
}

void add_keyring(Game& game) {
  const EntityRef keyring = item_prototype("keyring");
  Behaviour& behaviour = keyring->own_behaviour();
  behaviour.long_info = HelpInfo("keyring");
  behaviour.describe_short = count_unused_keys;
  add_items(game, keyring, {{"keyring"}});
}

void add_lights(Game& game) {
  ProtoGroup group;
  const auto add = [&](std::string name, int intensity, const ItemKey& key) {
    const EntityRef light = item_prototype(std::move(name), {.slot = Slot::Light, .intensity = intensity});
    Behaviour& behaviour = light->own_behaviour();
    behaviour.long_info = HelpInfo("carried_light");
    // Reads the intensity from the light being described, so this one captureless function serves
    // all four rows.
    behaviour.describe_short = [](const Game&, const Entity& self) {
      return fmt::format("intensity {}", self.item->intensity);
    };
    insert_table(group, pictured(game, light, {key}));
  };
  add("torch", 3, {"torch01", "torch"});
  add("lantern", 6, {"lantern01", "lantern"});
  add("magic lantern", 7, {"lantern02", "lanterngreen"});
  add("light orb", 10, {"lightorb"});
  ProtosAddList(game.items, std::move(group));
}

void add_lockpicks(Game& game) { add_items(game, item_prototype("lock picks"), {{"lockpicks"}}); }

// Makes a prototype with a single action and, if given, a help text. It is not registered yet, so
// callers can still add a chart or a route before they clone it.
EntityRef usable(std::string name, std::string action, HelpText help = {}) {
  EntityRef item = item_prototype(std::move(name));
  Behaviour& behaviour = item->own_behaviour();
  behaviour.actions = {std::move(action)};
  behaviour.long_info = std::move(help);
  return item;
}

void add_maps(Game& game) {
  const EntityRef map = usable("map", "read_map");
  // Must come before pictured, so that the map is cloned with its chart already in place. The
  // world map is given none, and borrows the map01 picture under a key of its own.
  map->chart.ensure();
  const EntityRef world_map = usable("world map", "read_world_map", HelpInfo("read_world_map"));
  ProtosAddList(game.items,
                combined_arrays(pictured(game, map, {{"map01"}}), pictured(game, world_map, {{"world_map", "map01"}})));
}

void add_necklaces(Game& game) {
  add_items(game, item_prototype("necklace", {.slot = Slot::Necklace}), numbered("necklace", 7));
}

void add_rings(Game& game) { add_items(game, item_prototype("ring", {.slot = Slot::Ring}), numbered("ring", 9)); }

void add_skull(Game& game) { add_items(game, item_prototype("skull", {.slot = Slot::Head}), {{"skull"}}); }

/// Can be swung like a weapon, but has no weapon's summary.
Item rod(Category category, std::string damage, std::string damage_type) {
  // The damage type is wrapped in a list of one because an item can have several, as the dagger
  // does.
  return {.slot = Slot::HandRight,
          .category = category,
          .damage = std::move(damage),
          .damage_type = {std::move(damage_type)},
          .critical = Critical{20, 2}};
}

void add_staves(Game& game) {
  add_items(game, item_prototype("staff", rod(Category::TwoHanded, "1d6", "bludgeon")), numbered("staff", 5));
}

void add_wands(Game& game) {
  add_items(game, item_prototype("wand", rod(Category::Wand, "1d2", "slashing")), numbered("wand", 6));
}

void add_warp_orb(Game& game) {
  const EntityRef orb = usable("warp orb", "use_warp_orb", HelpInfo("warp_orb"));
  orb->route.ensure();
  add_items(game, orb, {{"warporb"}});
}

}  // namespace

void load_everyday_items(Game& game) {
  LoadPlugins(game, "entities/items/items/",
              {{"fruit", add_fruit},
               {"key", add_keys},
               {"keyring", add_keyring},
               {"lights", add_lights},
               {"lockpicks", add_lockpicks},
               {"map", add_maps},
               {"necklace", add_necklaces},
               {"ring", add_rings},
               {"skull", add_skull},
               {"staff", add_staves},
               {"wand", add_wands},
               {"warporb", add_warp_orb}});
}

}  // namespace tarnwick
