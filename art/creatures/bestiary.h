#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art/catalogue.h"
#include "art/kits/figure.h"

namespace tarnwick::art {

/// The colour that a troop wears, and the word for it in file names.
struct Livery {
  std::string_view name;
  Rgb color;
};

namespace livery {

inline constexpr Livery black{"black", 0x363444};
inline constexpr Livery blue{"blue", 0x3060c0};
inline constexpr Livery brown{"brown", 0x8c5c30};
inline constexpr Livery green{"green", 0x2f8040};
inline constexpr Livery orange{"orange", 0xe07c20};
inline constexpr Livery purple{"purple", 0x7c3ca8};
inline constexpr Livery red{"red", 0xb82c28};
inline constexpr Livery white{"white", 0xe8e4d8};

}  // namespace livery

/// Files creatures in the catalogue under the names that the game asks for.
class Bestiary {
 public:
  explicit Bestiary(Catalogue& catalogue) : catalogue_{catalogue} {}

  void add(const std::string& name, Figure figure);
  void add(const std::string& name, std::function<Model()> sculpt);
  /// One picture for each livery, as RACE/RACE_ROLE_COLOUR.
  void add_troop(const std::string& race, const std::string& role, const std::vector<Livery>& liveries,
                 Figure (*dress)(Rgb));

 private:
  Catalogue& catalogue_;
};

void add_player_races(Bestiary& bestiary);
void add_townsfolk(Bestiary& bestiary);
void add_humans(Bestiary& bestiary);
void add_dark_elves(Bestiary& bestiary);
void add_kobolds(Bestiary& bestiary);
void add_orcs(Bestiary& bestiary);
void add_giants(Bestiary& bestiary);
void add_demons(Bestiary& bestiary);
void add_undead(Bestiary& bestiary);
void add_animals(Bestiary& bestiary);
void add_abominations(Bestiary& bestiary);
void add_elementals(Bestiary& bestiary);
void add_extraplanars(Bestiary& bestiary);

}  // namespace tarnwick::art
