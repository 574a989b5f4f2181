/*
 * Registers objects that hold things, from altars and kegs to chests, desks and racks, along with
 * a broken cauldron that has no grid. add_containers pairs keys and pictures with one Definition
 * and a list of fittings, which supply the grid and any extra behaviour. Chests get open, close
 * and sync handlers that keep state, picture and inventory display in step. Kegs get a break
 * handler that finds its rubble by name, so the keys of the two must match.
 */
#include "game/base/cells.h"
#include "game/entities/objects/object_group.h"
#include "game/entities/objects/objects.h"
#include "host/map/map.h"

namespace tarnwick {
namespace {

// Leaves a number in a Definition unset, which is not the same as 0: the keg has a passability of
// 0 but no opacity or cover of its own.
constexpr auto none = std::nullopt;
constexpr Layer on_floor = Layer::Object;
constexpr Layer on_wall = Layer::WallObject;
constexpr State open = State::Open;

// Reaches through the container, so the entity must already have one; the fitting lists name the
// grid first, as in {square, hide_empty}.
void hide_empty(Entity& container) { container.container->hide_empty = true; }

// Picture numbers count from 1. A state other than Open shows the closed picture.
void sync_chest(Game&, Entity& chest) { chest.show_image(chest.state == State::Open ? 2 : 1); }

// The state is set first because sync_chest reads it to choose the picture. Syncing alone does not
// touch show_inventory, so both lid handlers go through here to change the two together.
void set_lid(Game& game, Entity& chest, State state) {
  chest.state = state;
  chest.container->show_inventory = state == State::Open;
  sync_chest(game, chest);
}

void lidded(Entity& chest) {
  chest.container->opensound = "chestopen";
  chest.container->closesound = "chestclose";
  Behaviour& behaviour = chest.own_behaviour();
  behaviour.sync = sync_chest;
  behaviour.open = [](Game& game, Entity& self, Effects) { set_lid(game, self, State::Open); };
  behaviour.close = [](Game& game, Entity& self) { set_lid(game, self, State::Closed); };
}

/// Any damage breaks it, and what it held is lost.
void TryBreakObject(Game& game, Entity& object, Entity*, const DamageList&) {
  // Holds a reference across the removal, because the ident and the cell are still read from the
  // object afterwards.
  const EntityRef kept = object.ref();
  game.map.remove(object);
  // The name leads to the rubble: keg01 asks for keg01_broken. If clone yields nothing, the object
  // is simply gone. That is the case for the rubble, which is breakable too but has no
  // keg01_broken_broken defined here.
  if (const EntityRef rubble = game.objects.clone(object.ident + "_broken")) {
    game.log.line("Inserting broken {}", object.ident);
    place(game, rubble, object.cell());
  }
}

void breakable(Entity& object) { object.own_behaviour().try_break_object = TryBreakObject; }

// Lists the closed picture before the open one, the order sync_chest counts on: chest06EW gets the
// pictures chest06EW and chest06EWopen.
Keys chests(std::initializer_list<std::string> keys) {
  Keys both;
  for (const std::string& key : keys) both.push_back({key, {key, key + "open"}});
  return both;
}

/// These pictures are named for the other axis.
Keys crossed(const std::string& stem, const std::string& ending = "") {
  // With the stem "bookcase" and the ending "empty", the key bookcaseNSempty gets the picture
  // bookcaseEWempty, and the other way round.
  return {{stem + "NS" + ending, {stem + "EW" + ending}}, {stem + "EW" + ending, {stem + "NS" + ending}}};
}

}  // namespace

// Definitions read: name, opacity, cover, passability, layer, material, state.
void add_containers(Game& game) {
  const std::vector<std::string> axes{"EW", "NS"};
  const std::vector<std::string> sides{"S", "W"};
  const std::vector<std::string> bed_halves{"headE", "headN", "footW", "footS"};
  const Fitting single = open_grid({1, 1});
  const Fitting square = open_grid({2, 2});
  const Fitting row = open_grid({4, 1});
  ObjectGroup group{game, game.objects};

  const Definition altar{"altar", 20, 50, 0, on_floor, "", open};
  // Of the three altars the first alone has a lamp, hence two calls that share one definition.
  group.add(facing("altar01", axes), altar, {single, lamp(2)});
  group.add(numbered("altar", 2, 3, axes), altar, {single});
  group.add(numbered("anvil", 1, 3), {"anvil", none, 30, 40},
            {open_grid({4, 4}), offering({"reforge"}), with_help(HelpInfo("anvil"))});

  group.add(numbered("keg", 1, 3), {"keg", none, none, 0, on_floor, "wood", open}, {single, breakable});
  // Each key is the ident of a keg above with _broken added, which is the name TryBreakObject puts
  // together. The pictures have a hyphen instead. Renaming a keg means renaming its rubble too.
  group.add(
      {{"keg01_broken", {"keg01-broken"}}, {"keg02_broken", {"keg02-broken"}}, {"keg03_broken", {"keg03-broken"}}},
      {"rubble", none, none, 70, on_floor, "wood", open}, {single, breakable});
  group.add({"kegs01"}, {"kegs", none, none, 0, on_floor, "wood", open}, {open_grid({3, 1}), breakable});
  group.add({Keyed{"kegs01_broken", {"kegs01-broken"}}}, {"rubble", none, none, 55, on_floor, "wood", open},
            {single, breakable});

  group.add(numbered("bed", 1, 3, bed_halves), {"bed", 0, 50, 0, on_floor, "wood"}, {square, hide_empty});
  group.add(facing("bed04", bed_halves), {"fine bed", 30, 50, 0, on_floor, "wood"}, {square, hide_empty});
  group.add(crossed("bookcase") + crossed("bookcase", "empty"), {"bookcase", 100, 50, 0, on_wall, "wood", open},
            {square});
  group.add(crossed("cabinet"), {"cabinet", 100, 50, 0, on_wall, "wood"}, {closed_grid({2, 2})});
  group.add(numbered("cauldron", 1, 2), {"cauldron", none, 50, 20, on_floor, "", open}, {single});
  group.add({Keyed{"brokencauldron", {"cauldron03"}}}, {"broken cauldron", none, 20, 30});
  group.add(facing("wallskel", sides), {"skeleton", none, none, none, on_wall, "", open}, {single});

  // Starts Closed, in line with the closed grids below and with the first picture of each chest.
  const Definition chest{"chest", none, none, 60, on_floor, "", State::Closed};
  group.add(chests({"chest02EW", "chest02NS", "chest03EW", "chest03NS"}), chest, {closed_grid({2, 2}), lidded});
  group.add(chests({"chest06EW", "chest06NS"}), chest, {closed_grid({3, 3}), lidded});

  group.add(numbered("sacks", 1, 2), {"cloth sack", none, none, 2, on_wall, "cloth", open}, {square});
  // The fourth coffin shows a picture named coffinopen01, so it is keyed by hand and joined to the
  // numbered ones to share their definition.
  group.add(numbered("coffin", 1, 3) + Keys{Keyed{"coffin04", {"coffinopen01"}}}, {"coffin", none, none, 30},
            {closed_grid({2, 2})});

  const Definition desk{"desk", 0, 20, 0, on_floor, "wood", open};
  group.add(facing("desk01", axes) + facing("desk04", axes), desk, {square});
  // Desks 2 and 3 carry a lamp; 1 and 4, above, do not.
  group.add(numbered("desk", 2, 3, axes), desk, {square, lamp(2)});

  group.add(numbered("drain", 1, 3, sides), {"drain", none, none, none, on_wall, "", open}, {single});
  group.add(crossed("drawers"), {"drawers", 0, 50, 0, on_wall, "wood"}, {closed_grid({2, 2})});
  group.add(facing("hole", sides), {"hole", none, none, none, on_wall, "", open}, {single});
  group.add(numbered("pic", 1, 4, sides), {"picture", none, none, none, on_wall, "cloth"}, {single, hide_empty});
  group.add(numbered("pic", 5, 12, sides), {"portrait", none, none, none, on_wall, "cloth"}, {single, hide_empty});

  // Odd numbers face W and even ones S, so number and side are written together instead of being
  // combined, which would give both sides to every number.
  const std::vector<std::string> racks{"01W", "02S", "03W", "04S", "05W", "06S"};
  // The empty weapon racks show the pictures of the empty wall racks, so those two are keyed by
  // hand.
  group.add(facing("wallrack", racks) + facing("wallrackempty", sides) + facing("weaponrack", racks) +
                Keys{{"weaponrackemptyW", {"wallrackemptyW"}}, {"weaponrackemptyS", {"wallrackemptyS"}}},
            {"rack", 5, none, none, on_wall, "wood", open}, {row});
  group.add(numbered("wallshelf", 1, 2, sides), {"shelf", 0, 0, none, on_wall, "wood", open}, {row});
  group.add(Keys{"atable01"} + facing("atable02", {"", "N", "E", "S", "W", "EW", "NS"}),
            {"table", 0, 20, 0, on_floor, "wood", open}, {square});
  group.add({"tentgreen"}, {"tent", 100, 80, 10, on_floor, "", open}, {square});
  group.add(numbered("crate", 1, 5), {"wooden crate", 25, 50, 0, on_floor, "wood", open}, {square});
  group.add(numbered("crates", 1, 2), {"wooden crates", 25, 50, 0, on_wall, "wood", open}, {square});
}

}  // namespace tarnwick
