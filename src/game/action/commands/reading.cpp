/*
 * Reads books, treasure and region maps, and world maps. A book opens in a text pane and a world
 * map in its own view, and both are kept. A treasure or region map instead writes its contents to
 * the minimap, marks what it finds on the map and is then detached from its owner. Both kinds of
 * map are refused in a fight or once read.
 */
#include <array>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/entity_info.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/entities/item_info.h"
#include "host/host.h"
#include "host/map/minimap.h"
#include "host/panels/text_panes.h"

namespace tarnwick {
namespace {

constexpr Rect overworld{0, 0, 192, 192};
constexpr double rustle_volume = 0.1;
constexpr Color gate_color = rgb(0xff0000);
constexpr std::array region_colors{palette::green, palette::blue, palette::yellow, palette::purple, palette::orange};
constexpr double region_opacity = 0.35;

bool is_unread(const Game& game, const Entity& map) { return !game.env.combat && !map.chart.view().read; }

void mark(Game& game, Entity& found, const ChartMarker& marker) {
  // The marker's ident is stored on the entity found, which links it to the marker of that ident
  // on the minimap.
  found.fixture.ensure().marked = marker.ident;
  found.changed();
  // A colour name that is not recognised gives a yellow marker.
  game.host.minimap.insert_marker(marker.ident, marker.cell, color_named(marker.color).value_or(palette::yellow));
}

// Looks for an object and an item on the marker's cell separately, so both can be marked. If the
// cell has neither, the minimap gets no marker.
void mark_treasure(Game& game, const ChartMarker& marker) {
  const EntityRef object = entity_at(game, marker.cell, Layer::Object);
  // An object whose container has been opened is passed over; ShowInventory sets that flag. An
  // item lying there is marked regardless.
  if (object && !object->container.view().explored) mark(game, *object, marker);

  game.log.line("Checking for marked item...");
  const EntityRef item = entity_at(game, marker.cell, Layer::Item);
  if (item) mark(game, *item, marker);
  game.log.line("{}", item ? "Found marked item." : "Marked item not in place?");
}

void reveal_region(Minimap& minimap, const Chart& chart) {
  // Region colours count from 1 and wrap around the palette: 1 is green, 5 is orange and 6 is
  // green again.
  const auto shade = static_cast<std::size_t>(chart.region_color - 1) % region_colors.size();
  for (const Point cell : chart.region) {
    minimap.reveal(cell);
    minimap.paint(cell, region_colors[shade].faded(region_opacity));
  }
  // Gates come after the region, so that their red is painted last where a gate lies inside it.
  for (const ChartGateway& gate : chart.gateways) {
    // The posts stand on either side along the gate's orientation: for a gate at 10, 5 they are
    // 10, 4 and 10, 6 if it is "v", otherwise 9, 5 and 11, 5.
    const Point along = gate.orientation == "v" ? Point{0, 1} : Point{1, 0};
    minimap.paint(gate.cell, gate_color);
    for (const Point post : {gate.cell - along, gate.cell + along}) minimap.paint(post, gate_color.faded(0.5));
  }
}

class Read : public Action {
 public:
  explicit Read(Game& game)
      : Action{game,
               {.name = "read", .ident = "read", .dur = Duration::Long, .item_action = true, .help_topic = "read"}} {}

  // Having a long text is not enough: the book must also name a language.
  Validity validate() override { return has_long_info(target()) && !target().book.view().language.empty(); }

  Outcome perform() override {
    play_sound(game(), "bookopen");
    game().host.text_panes.show_book(GetInfo(game(), target()));
    return hidemain;
  }
};

class ReadMap : public Action {
 public:
  explicit ReadMap(Game& game)
      : Action{game,
               {.name = "read",
                .ident = "read_map",
                .item_action = true,
                .help_text = "Copies what the map shows onto your minimap. The map is used up."}} {}

  Validity validate() override { return is_unread(game(), target()); }

  // One map can carry markers, a region or both, and each part makes its own announcement. The map
  // is used up even if it has neither.
  Outcome perform() override {
    Chart& chart = target().chart.ensure();
    if (!chart.markers.empty()) {
      game().log.line("Will read {} markers...", chart.markers.size());
      for (const ChartMarker& marker : chart.markers) mark_treasure(game(), marker);
      chart.read = true;
      announce("X marks the spot!");
    }
    if (!chart.region.empty()) {
      reveal_region(game().host.minimap, chart);
      announce("mapped a region!");
    }
    detach(game(), target());
    play_sound(game(), "study", rustle_volume);
    // Refreshed after detach, so that the pane no longer lists the map.
    game().frontend().refresh_character_pane();
    return hide;
  }

 private:
  void announce(std::string_view usual) {
    // The map's own message, when it has one, replaces the usual text for markers and region
    // alike.
    const std::string_view own = target().chart->message;
    float_text(game(), actor(), own.empty() ? usual : own, palette::green);
  }
};

class ReadWorldMap : public Action {
 public:
  explicit ReadWorldMap(Game& game)
      : Action{game, {.name = "read", .ident = "read_world_map", .item_action = true, .help_topic = "read_world_map"}} {
  }

  Validity validate() override { return is_unread(game(), target()); }

  Outcome perform() override {
    // The character pane is swiped away first, so that it is not open beside the world map.
    close_character_pane(game());
    game().frontend().show_world_map(overworld);
    return hide;
  }
};

}  // namespace

void add_reading(Game& game) {
  game.actions.add<Read>("read");
  game.actions.add<ReadMap>("read_map");
  game.actions.add<ReadWorldMap>("read_world_map");
}

}  // namespace tarnwick
