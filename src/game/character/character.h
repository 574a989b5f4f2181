#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "game/base/mods.h"
#include "game/base/vocabulary.h"
#include "host/search/sight.h"
#include "util/geometry.h"

namespace tarnwick {

struct HitPoints {
  int base = 0;
  int current = 0;
  /// Lost first.
  int temp = 0;

  friend bool operator==(const HitPoints&, const HitPoints&) = default;
};

/// A bonus that holds while hit points are below a share of the maximum.
struct Threshold {
  int bonus = 0;
  double threshold = 0;

  friend bool operator==(const Threshold&, const Threshold&) = default;
};

/// The deeds of a player character.
struct Record {
  /// By race.
  Counts kills;
  int attacks = 0;
  int hits = 0;
  int critical = 0;
  int snipes = 0;
  int damage = 0;
  int sneaks = 0;
  int spells = 0;
  int fruit = 0;
  int steps = 0;

  friend bool operator==(const Record&, const Record&) = default;
};

struct Guardianship {
  EntityLink guardian;
  int time = 0;
};

/// What a creature saw, and from where. It stands only while the creature stays on that cell.
struct FieldOfView {
  Point location;
  std::vector<SeenCell> cells;
};

/// What a save forgets.
struct Transient {
  std::optional<Guardianship> guardian;
  /// Rounds of blindness left.
  std::optional<int> blind;
  std::optional<int> last_wait;
  bool ready_for_combo = false;
  std::optional<FieldOfView> fov;
};

/// Cells still to walk. A walker shares its list with the preview that it follows.
using Steps = std::deque<Point>;

/// The record of every hero and creature. Its pack is the entity's `container`; spells go by ident.
struct Character {
  static constexpr auto missing = "not a character";

  std::weak_ptr<Party> party;
  Transient temp;

  /// What is spent of this round.
  bool partial = false;
  int movement = 0;
  bool free = false;
  bool fivefoot = false;
  bool wait = false;

  bool prone = false;
  /// Killed or banished: can no longer be harmed, whatever its hit points.
  bool dead = false;
  HitPoints hp;
  int ac_base = 8;
  int base_dr = 0;
  int base_er = 0;
  int base_fr = 0;
  int base_attack = 0;
  int base_power = 0;
  /// Player characters have no wisdom, which is then 0.
  EnumArray<Stat, int> stats;
  int init_base = 0;
  int init_current = 0;
  int speed_base = 5;
  std::optional<int> speed_penalty;
  /// Each penalty of a curse is laid only once.
  bool cursed_ac = false;
  bool cursed_speed = false;
  bool cursed_attack = false;
  /// Ranks.
  EnumArray<Skill, int> skills;
  /// Its own share of each modifier; saved as the attribute's name with "_bonus".
  Counts bonuses;
  std::set<Effect> immune;
  std::optional<Threshold> rage;
  std::optional<Threshold> stoic;
  std::string natural_damage;

  /// Prepared copies: 0 is known but not prepared, below 0 never runs out.
  Counts spellbook;
  Counts queued_spells;
  Counts spellrank;
  std::set<std::string> no_spells;

  /// Empty slots hold null; `Ring` and `Light` stay empty.
  EnumArray<Slot, EntityRef> equip;
  EntityRef light_item;
  /// Names of slots and of item categories.
  std::set<std::string> no_equip;

  bool heavy_lifter = false;
  bool teleporter = false;
  bool no_fruit = false;
  bool no_hands = false;
  bool no_sneak = false;
  bool mute = false;
  bool watching_property = false;
  /// How much harder it is to rob.
  int attention = 0;

  bool is_sneaking = false;
  int natural_sprite = 1;
  int sneaking_sprite = 2;
  bool show_equip = false;
  /// Strangers seen in its last look-around.
  int noticed = 0;

  bool wait_here = false;
  EntityLink follower;
  std::shared_ptr<Steps> path;

  /// The corpse it leaves, or "none".
  std::string deadent = "corpse01";
  std::string death_text;
  /// Has lost the `custom_damage` of its kind by joining the player's party.
  bool reincarnated = false;
  std::optional<Record> record;
  std::string unique_id;
};

inline constexpr Size pack_size{3, 5};

}  // namespace tarnwick
