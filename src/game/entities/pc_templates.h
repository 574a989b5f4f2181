#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"

namespace tarnwick {

struct Character;

/// The four ability scores that a player character has, in the order of `Scores`.
inline constexpr std::array player_stats{Stat::Str, Stat::Dex, Stat::Con, Stat::Int};
/// Wisdom stays 0.
using Scores = EnumArray<Stat, int>;

/// One line of a race's sheet, and the change that makes it true.
struct RaceTrait {
  std::string line;
  /// Empty where the rule goes by the race's name.
  std::function<void(Character&)> apply;
};

/// What makes a playable race.
struct PCTemplate {
  std::string sprite;
  /// Offered only as a ready-made character.
  bool epic = false;
  /// They shift the range in which a score can be chosen, and are never added to it.
  Scores stat_mods;
  Scores stat_defaults;
  std::string strengths;
  std::string weaknesses;
  std::vector<RaceTrait> bonuses;
  std::vector<RaceTrait> penalties;

  /// Two lines: the strengths and the weaknesses.
  std::string short_info() const;
  /// The sheet of bonuses and penalties.
  std::string long_info() const;
  /// Only for a fresh character, before its hit points are generated.
  void post_process(Character& character) const;
};

class PCTemplates {
 public:
  using ByRace = std::map<std::string, PCTemplate, std::less<>>;

  void add(std::string race, PCTemplate record);
  /// An unknown race is an Error.
  const PCTemplate& at(std::string_view race) const;
  const ByRace& all() const { return templates_; }

 private:
  ByRace templates_;
};

/// The `long_info` of the race template under that key.
std::optional<std::string> race_sheet(const Game& game, std::string_view race);

/// A finished player character, named after its race, with its hit points and a blank record but no belongings.
EntityRef new_character(Game& game, std::string_view race, const Scores& scores);

}  // namespace tarnwick
