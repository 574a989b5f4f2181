#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "game/base/mods.h"
#include "game/base/vocabulary.h"
#include "util/geometry.h"

namespace tarnwick {

// The smaller components of an Entity. An empty text or list stands for "none".
// A field is saved once it has its line in game/persistence/fields.cpp.

struct Critical {
  int threat = 20;
  int multiplier = 2;

  friend bool operator==(const Critical&, const Critical&) = default;
};

struct Item {
  static constexpr auto missing = "not an item";

  EntityLink holder;
  EntityLink wielder;
  std::optional<Slot> slot;
  std::optional<Category> category;
  std::optional<Proficiency> proficiency;
  bool offhand = false;
  bool cursed = false;
  std::optional<int> stack;
  /// Its worth as treasure.
  std::optional<int> level;

  std::optional<int> bonus;
  std::string damage;
  std::vector<std::string> damage_type;
  std::optional<Critical> critical;
  std::optional<double> range;
  std::optional<Mods> mods;
  std::optional<std::set<Effect>> immune;

  /// Idents of weapon powers; `powers` are the parts of a "composite_power".
  std::string power;
  std::vector<std::string> powers;
  /// The round in which a double strike is under way.
  std::optional<int> disabled;

  /// Keys in `Actions`.
  std::vector<std::string> granted_powers;
  std::optional<int> power_level;
  std::optional<int> freq;
  /// The ident of the spell that a book teaches or a scroll casts.
  std::string spell;

  /// Of a carried light.
  int intensity = 0;
  std::optional<Flavor> flavor;
  bool fruit = false;
  bool berry = false;
  std::string restorehp;
  /// What a key is made of.
  std::string type;
  /// The aura of a sword piece, or the colour in which a book's effect is announced.
  std::string color;
  std::string combine_result;
};

struct Book {
  static constexpr auto missing = "not a book";

  std::string language;
  /// What floats over whoever studied it, and the effect that plays.
  std::string text;
  std::string animation;
  bool one_char = false;
  std::string summoned;
  std::string speech;
};

struct ChartMarker {
  Point cell;
  std::string ident;
  std::string color;

  friend bool operator==(const ChartMarker&, const ChartMarker&) = default;
};

struct ChartGateway {
  Point cell;
  /// "v" for a gate that runs along the y axis.
  std::string orientation;

  friend bool operator==(const ChartGateway&, const ChartGateway&) = default;
};

/// A treasure map.
struct Chart {
  static constexpr auto missing = "not a map";

  std::vector<ChartMarker> markers;
  std::vector<Point> region;
  std::vector<ChartGateway> gateways;
  int region_color = 1;
  std::string message;
  bool read = false;
};

/// A grid of items. A held item's cell is its place in the grid, counted from 1.
struct Inventory {
  static constexpr auto missing = "not a container";

  Size space;
  std::vector<EntityRef> inventory;
  bool stay_open = false;
  bool hide_empty = false;
  bool show_inventory = false;
  bool explored = false;
  /// Its contents can be seen from afar.
  bool display_container = false;
  std::string opensound;
  std::string closesound;
  /// How far away its owners notice a thief.
  double area_range = 8;
};

/// On a lock, and `keycode` also on the key that fits it.
struct Lock {
  static constexpr auto missing = "neither lock nor key";

  std::optional<int> keycode;
  std::optional<int> pickdc;
  std::string keytype;
};

/// A map object that can be lit.
struct Lamp {
  static constexpr auto missing = "not a light";

  State light_state = State::Unlit;
  int light_intensity = 1;
  Point light_offset;
  bool blocking = false;
};

struct FloorMessage {
  int dc = 0;
  std::string text;

  friend bool operator==(const FloorMessage&, const FloorMessage&) = default;
};

/// Stairs, teleporters, warp stones and the warp orb.
struct Route {
  static constexpr auto missing = "leads nowhere";

  std::optional<Point> location;
  std::optional<Climb> dir;
  /// The zone of the destination.
  std::optional<Rect> minimap_zone;
  std::vector<FloorMessage> down_messages;
  std::vector<FloorMessage> up_messages;
  /// Whether a teleporter takes the stepper's whole party.
  bool party = true;

  bool activated = false;
  std::optional<Point> warp_location;
  std::optional<Rect> my_minimap_zone;
};

struct Summonable {
  std::string proto;
  std::string AI;

  friend bool operator==(const Summonable&, const Summonable&) = default;
};

struct Trigger {
  static constexpr auto missing = "not a trigger";

  bool adjacent = false;
  bool once = false;
  bool stop = false;

  std::vector<std::string> text;
  std::string talker;
  std::string script;
  int num = 1;
  std::vector<Summonable> protos;
  /// To tear free of a web.
  int dc = 10;

  /// The mark of a block: who set it, in which round, and the free attacks left.
  EntityLink blocker;
  int time = 0;
  int count = 1;
};

/// Fields that only a few map objects have.
struct Fixture {
  static constexpr auto missing = "not a fixture";

  /// The ident of what a search finds.
  std::string item_proto;
  bool item = false;
  std::optional<Faction> owner;
  /// The ident of the minimap marker that points here.
  std::string marked;
  std::optional<Footstep> step_sound;
  bool small = false;
  bool burns = false;
  /// On the switch inside a secret door.
  bool secret_door = false;
};

struct Talker {
  static constexpr auto missing = "cannot talk";

  /// The ident of a conversation; for "flavour", its line is `flavour_text`.
  std::string dialog;
  std::string flavour_text;
  std::optional<std::string> said;
  bool supress_menu = false;
};

}  // namespace tarnwick
