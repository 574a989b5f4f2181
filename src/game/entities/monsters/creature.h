#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/base/entity.h"
#include "game/entities/monsters/outfit.h"
#include "game/treasure/generate.h"

/// The words in which the creature tables are written.
namespace tarnwick::bestiary {

using enum Effect;
using enum Quality;
using enum Skill;
using enum WeaponSize;

/// A spell that never runs out.
inline constexpr int endless = -1;
/// A `long_info` that declines the kindred's text.
inline constexpr std::string_view race_sheet_only;

constexpr EquipOrder melee(WeaponSize size, Quality quality) { return {"melee_weapon", name_of(size), quality}; }
constexpr EquipOrder ranged(Quality quality) { return {"ranged_weapon", "", quality}; }
constexpr EquipOrder light_armor(Quality quality) { return {"armor", "light", quality}; }
constexpr EquipOrder medium_armor(Quality quality) { return {"armor", "medium", quality}; }
constexpr EquipOrder heavy_armor(Quality quality) { return {"armor", "heavy", quality}; }
constexpr EquipOrder shield(Quality quality) { return {"armor", "shield", quality}; }
constexpr EquipOrder special(std::string_view kind, Quality quality) { return {kind, "", quality}; }

/// A kind of creature. Its AI is chosen by whoever makes one; skills, equipment and loot come with generating it.
struct Creature {
  std::string name;
  /// Where it differs from its kindred's, as does `long_info`.
  std::optional<std::string_view> race;
  int attack = 0;
  int power = 0;
  /// Strength, dexterity, constitution, intelligence, wisdom.
  EnumArray<Stat, int> stats;
  int speed = 5;
  int dr = 0;
  int er = 0;
  int fr = 0;
  std::map<Skill, int> skills;
  std::vector<EquipOrder> equip;
  std::vector<LootOrder> loot;
  Counts spells;
  std::set<Effect> immune;
  std::optional<Threshold> rage;
  std::optional<Threshold> stoic;
  Counts bonuses;
  bool teleporter = false;
  std::string deadent = "corpse01";
  std::optional<std::string_view> long_info;
  Hook<void, DamageList&> custom_damage;
  Hook<bool> did_die;
  Hook<void> sync;
};

/// One image in each colour of the race. A version that a colour lacks falls back to a lower one.
struct Variant {
  std::string_view kind;
  int version = 1;
};

/// What the creatures of one file have in common.
struct Kindred {
  struct Member {
    std::string ident;
    const Creature& creature;
    std::variant<std::string, Variant> image;
  };

  std::string_view race;
  /// Without one, a creature shows the sheet of the playable race of its name, if there is one.
  std::string_view long_info;

  /// Registers the members as one group.
  void add(Game& game, std::initializer_list<Member> members) const;
};

}  // namespace tarnwick::bestiary
