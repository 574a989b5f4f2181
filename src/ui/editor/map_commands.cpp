/*
 * Carries out the editor's larger commands: moving the party, giving stray creatures a party,
 * wiping or cleaning the map, building a test dungeon and changing what is selected. Those that
 * take a Workbench work on its selection, the others on the game directly. Of them all, only
 * delete_selection itself pushes an undo step, made from the records that take_away returns.
 */
#include "ui/editor/map_commands.h"

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/containers.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/forest/plots.h"
#include "game/generators/templates/template_library.h"
#include "game/persistence/save_game.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/search/paths.h"
#include "host/view/camera.h"
#include "ui/editor/removal.h"
#include "ui/editor/template_files.h"
#include "ui/editor/workbench.h"

namespace tarnwick {
namespace {

constexpr Rect test_dungeon_plot{0, 0, 64, 64};
constexpr double party_range = 10;

void see_from(Game& game, Point cell) {
  game.host.light.set_view_point(cell);
  game.host.light.update();
}

}  // namespace

void warp_party(Game& game, Point cell) {
  const auto free = AdjacentSpaces(cell, game.map.bounds(), [&](Point near) { return CheckPassable(game, near); });
  const std::vector<EntityRef>& members = game.main_party.members;
  // Checked before anybody moves, so the party is never split: four members and three free cells
  // leave all where they are.
  if (free.size() < members.size()) return game.log.line("Can't warp there!");
  // Without members the test above passes even when no cell is free, and free.front() needs one.
  if (members.empty()) return;
  for (std::size_t index = 0; index < members.size(); ++index) place(game, members[index], free[index]);
  if (game.env.actor_cursor) game.env.actor_cursor->show_at(free.front());
  see_from(game, free.front());
}

// Moves the leader alone, to exactly this cell; unlike warp_party it does not ask whether the cell
// is passable.
void warp_char(Game& game, Point cell) {
  const EntityRef leader = game.main_party.leader();
  if (!leader) return;
  place(game, leader, cell);
  see_from(game, cell);
  game.host.camera.center_on(cell);
}

// Takes the first party found among creatures of the same race within range, or else a new one. A
// creature without a party cannot match itself. Joining is left to the caller.
PartyRef party_for(Game& game, const Entity& creature) {
  for (const ReachedCell& reached : cells_in_range(game, creature.cell(), party_range)) {
    const EntityRef other = standing_creature_at(game, reached.cell);
    if (!other || !other->party() || other->race != creature.race) continue;
    game.log.line("Joining an {} party.", creature.race);
    return other->party()->ref();
  }
  return game.npc.new_party();
}

void gather_strays(Game& game) {
  std::vector<EntityRef> strays;
  for (const Point cell : game.map.bounds()) {
    for (const EntityRef& entity : entities_at(game, cell)) {
      if (can_be_harmed(*entity) && !entity->party()) strays.push_back(entity);
    }
  }
  // Each stray joins before the next one looks around, so of two neighbours of one race the first
  // gets a new party and the second finds it.
  for (const EntityRef& stray : strays) party_for(game, *stray)->insert_member(stray);
}

void wipe_map(Game& game) {
  // With nobody left in the party, no save can put the empty map in the place of the game. They leave before the
  // fight ends, or its end would ask for an autosave that finds them gone.
  game.main_party.remove_all();
  game.env.end_combat();
  // Let go before the world is cleared, so that it does not go on naming a creature that is gone.
  game.env.actor = nullptr;
  clear_world(game);
  clear_all(game);
  game.world_wiped = true;
}

void clean_area(Game& game) {
  for (const Point cell : game.map.bounds()) {
    // Cells with ground keep their level and their entities. The records from take_away are
    // dropped, so there is no undo for the rest.
    if (game.map.has_ground(cell)) continue;
    game.map.set_level(cell, 0);
    for (const EntityRef& entity : entities_at(game, cell)) take_away(game, entity);
  }
}

void build_test_dungeon(Game& game) {
  scanned_templates(game);
  put_building(Forest{game}, {}, test_dungeon_plot);
  // Comes last, to take in the creatures that the building brought along.
  gather_strays(game);
}

bool delete_selection(Workbench& bench) {
  std::vector<std::pair<EntityRef, UndoRecord>> removed;
  bool emptied_a_container = false;
  for (const EntityRef& entity : bench.selection.entities()) {
    // What lies in a container is taken out of it and gets no record. With two entities on the map
    // and one in a chest selected, undo puts back the two.
    if (const EntityRef holder = entity->holder()) {
      ContainerRemove(*holder, *entity);
      emptied_a_container = true;
    } else if (entity->on_map()) {
      removed.emplace_back(entity, take_away(bench.game, entity));
    }
  }
  bench.selection.clear();
  // The records are captured by value because they outlive this call; the bench is held by
  // reference and has to outlive its history.
  bench.history.push_undo([&bench, removed] {
    bench.selection.clear();
    for (const auto& [entity, put_back] : removed) {
      put_back();
      bench.selection.add(entity);
    }
  });
  return emptied_a_container;
}

void make_container(Workbench& bench, Size space) {
  const EntityRef entity = bench.selection.first();
  if (!entity) return;
  Inventory& container = entity->container.ensure();
  container.stay_open = true;
  container.space = space;
  // An entity that already was a container loses its contents here.
  container.inventory.clear();
  entity->changed();
}

void light_selected(Workbench& bench) {
  const EntityRef entity = bench.selection.first();
  if (!entity) return;
  entity->lamp.ensure().light_state = State::Lit;
  entity->changed();
}

}  // namespace tarnwick
