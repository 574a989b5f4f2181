#pragma once

#include <string>

#include "util/enum_names.h"

namespace tarnwick {

/// How long a deed takes, from the quickest. `Wait` ends the turn; `Long` is never possible in a fight.
enum class Duration { Instant, Free, FiveFoot, Move, Partial, Standard, Full, Long, Wait };
constexpr auto enum_names(Duration) {
  return names("instant", "free", "5foot", "move", "partial", "standard", "full", "long", "wait");
}

enum class Stat { Str, Dex, Con, Int, Wis };
constexpr auto enum_names(Stat) { return names("str", "dex", "con", "int", "wis"); }

enum class Skill { Sneak, Spot, Darkvision, PickLock, PickPocket, Climb };
constexpr auto enum_names(Skill) { return names("sneak", "spot", "darkvision", "pick_lock", "pick_pocket", "climb"); }

/// Where things are worn. Only items have `Ring` (either hand) and `Light`; only wearers have the two ring hands.
enum class Slot {
  HandRight,
  HandLeft,
  Ranged,
  Body,
  Gloves,
  Robe,
  Cloak,
  Boots,
  Belt,
  Head,
  Necklace,
  RingRight,
  RingLeft,
  Ring,
  Light
};
constexpr auto enum_names(Slot) {
  return names("hand_right", "hand_left", "ranged", "body", "gloves", "robe", "cloak", "boots", "belt", "head",
               "necklace", "ring_right", "ring_left", "ring", "light");
}

/// Of weapons, body armour and wands.
enum class Category { Light, OneHanded, TwoHanded, Ranged, Medium, Heavy, Wand };
constexpr auto enum_names(Category) {
  return names("light", "onehanded", "twohanded", "ranged", "medium", "heavy", "wand");
}

enum class Proficiency { Simple, Martial, Exotic, Shield };
constexpr auto enum_names(Proficiency) { return names("simple", "martial", "exotic", "shield"); }

/// What one can be immune to: the kinds of damage, then the conditions.
enum class Effect {
  Physical,
  Fire,
  Cold,
  Electricity,
  Acid,
  Psychic,
  Light,
  Death,
  Bane,
  Banish,
  Knockdown,
  Blind,
  Charm,
  Web,
  Portal
};
constexpr auto enum_names(Effect) {
  return names("physical", "fire", "cold", "electricity", "acid", "psychic", "light", "death", "bane", "banish",
               "knockdown", "blind", "charm", "web", "portal");
}

/// Of doors, gates, chests, switches and carried lights.
enum class State { Shut, Closed, Open, Locked, Broken, Down, Up, Unlit, Lit };
constexpr auto enum_names(State) {
  return names("shut", "closed", "open", "locked", "broken", "down", "up", "unlit", "lit");
}

/// The colours of mushrooms. Only a patch is `All`.
enum class Flavor { Black, White, Green, Blue, Red, All };
constexpr auto enum_names(Flavor) { return names("black", "white", "green", "blue", "red", "all"); }
inline constexpr std::array mushroom_colors{Flavor::Black, Flavor::White, Flavor::Green, Flavor::Blue, Flavor::Red};

enum class Footstep { Cave, Grass, Water };
constexpr auto enum_names(Footstep) { return names("cave", "grass", "water"); }

enum class Axis { NS, EW };
constexpr auto enum_names(Axis) { return names("NS", "EW"); }

enum class Climb { Down, Up };
constexpr auto enum_names(Climb) { return names("down", "up"); }

struct Faction {
  std::string race;
  std::string color;

  friend bool operator==(const Faction&, const Faction&) = default;
};

}  // namespace tarnwick
