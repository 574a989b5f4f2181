#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/fwd.h"
#include "game/base/help_text.h"
#include "game/base/vocabulary.h"

namespace tarnwick {

class Cast;

using Ingredients = std::map<Flavor, int>;

/// The book that teaches a spell.
struct Tome {
  /// Its key in `Items`.
  std::string key;
  std::string title;
  std::string language;
  std::string sprite;
};

/// What never changes about a spell.
struct Spell {
  std::string ident;
  /// Shown to the player, and what creatures know it by. It may differ from the ident.
  std::string name;
  int level = 1;
  int max_ranks = 1;
  Ingredients ingredients{{Flavor::Black, 1}};
  Duration cast_time = Duration::Partial;
  /// Its icon in "spells/".
  std::string sprite;
  HelpText long_info;
  /// What it answers to range queries. No cast is measured against it.
  double range = 1.75;
  std::optional<Tome> book;
  /// For make_cast.
  std::function<std::shared_ptr<Cast>(Game&, const Spell&)> new_cast;

  int ingredient_total() const {
    int total = 0;
    for (const auto& [color, count] : ingredients) total += count;
    return total;
  }
};

class Spells {
 public:
  using ByIdent = std::map<std::string, Spell, std::less<>>;

  void add(Spell spell);
  const Spell* find(std::string_view ident) const;
  /// An unknown ident is an Error.
  const Spell& at(std::string_view ident) const;
  const ByIdent& all() const { return spells_; }

 private:
  ByIdent spells_;
};

}  // namespace tarnwick
