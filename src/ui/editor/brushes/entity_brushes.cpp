/*
 * Places, erases and moves entities, and strips the ground. Placing and erasing hand the history a
 * closure for each change, while the teleport brush acts once for the whole rectangle.
 */
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "host/search/paths.h"
#include "ui/editor/brushes/brush.h"
#include "ui/editor/map_commands.h"
#include "ui/editor/removal.h"

namespace tarnwick {
namespace {

class EntityBrush : public Brush {
 public:
  explicit EntityBrush(Workbench& bench)
      : Brush{bench,
              "@L@ click: place entity clone\n"
              "Creatures placed nearby will automatically form a party if they are of the same race."} {}

  void apply(Point cell, MouseButton) override {
    const EntityRef& prototype = bench_.current_entity;
    // One entity to a layer, so a stroke that crosses itself does not pile up clones.
    if (!prototype || entity_at(game_, cell, prototype->layer())) return;
    const bool is_creature = prototype->layer() == Layer::Creature;
    const EntityRef entity = is_creature ? generate_creature(game_, prototype->ident) : prototype->clone();
    place(game_, entity, cell);
    if (is_creature) {
      party_for(game_, *entity)->insert_member(entity);
      apply_build(game_, *entity, "wizard");
    }
    bench_.history.push_undo([&game = game_, entity] { take_away(game, entity); });
  }
};

class EraseBrush : public Brush {
 public:
  explicit EraseBrush(Workbench& bench)
      : Brush{bench, "@L click@: erase an entity\n@R click@: erase a tile and flatten it"} {}

  void reset() override { first_.clear(); }

  void apply(Point cell, MouseButton button) override {
    if (button == MouseButton::Secondary) return erase_ground(cell);
    // Only the top entity goes at each visit; a stroke that comes back to the cell takes the next
    // one. What take_away() returns is itself the undo action.
    if (const EntityRef entity = as_entity(game_.map.top_entity(cell))) {
      bench_.history.push_undo(take_away(game_, entity));
    }
  }

 private:
  struct Ground {
    std::optional<Tile> tile;
    double level = 0;
  };

  // Static, so that the undo closure needs the map alone and not the brush.
  static void lay(Map& map, Point cell, const Ground& ground) {
    map.set_tile(cell, ground.tile);
    map.set_level(cell, ground.level);
  }

  void erase_ground(Point cell) {
    Map& map = game_.map;
    // On a second visit the cell is already bare, but note() still answers what it first held: a
    // cell from level 2 goes back to 2, not to 0. A cell without ground is noted at level 0.
    const Ground before = first_.note(cell, {map.tile(cell), map.has_ground(cell) ? map.level(cell) : 0});
    bench_.history.push_undo([&map, cell, before] { lay(map, cell, before); });
    lay(map, cell, {std::nullopt, 0});
  }

  FirstValues<Ground> first_;
};

class TeleportBrush : public Brush {
 public:
  explicit TeleportBrush(Workbench& bench) : Brush{bench, "@L click@: move selected entities"} {}

  void apply(Point cell, MouseButton) override { warp_party(game_, cell); }
  // One move for the whole rectangle: 3 by 2 cells from {4, 4} give {5, 4}.
  void apply_rect(Rect bounds, MouseButton button) override { apply(middle_cell(bounds), button); }
};

}  // namespace

void add_entity_brushes(Brushes& brushes, Workbench& bench) {
  brushes[BrushKind::Entity] = std::make_unique<EntityBrush>(bench);
  brushes[BrushKind::Erase] = std::make_unique<EraseBrush>(bench);
  brushes[BrushKind::Teleport] = std::make_unique<TeleportBrush>(bench);
}

}  // namespace tarnwick
