#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

/// The creatures that act on their own, and their log.
class AI {
 public:
  explicit AI(Game& game) : game_{game} {}

  bool silent = false;

  template <class... Args>
  void log(fmt::format_string<Args...> format, Args&&... args) const {
    if (logging()) write(0, fmt::format(format, std::forward<Args>(args)...));
  }
  bool logging() const;
  void write(int extra_indent, std::string_view message) const;
  void set_log_indent(int tabs) { tab_count_ = tabs; }

  /// In the order of insertion.
  const std::vector<EntityRef>& active() const { return active_; }
  /// Only a conscious creature that has an AI.
  void insert_active(Entity& creature);
  void remove_active(const Entity& creature);
  void clear_active() { active_.clear(); }

  /// Outside a fight, queues one update unless one is queued.
  void update_active();
  /// Lets the creatures near the leader that are outside the fight take a turn.
  ActionRef update();
  ActionRef hide_prompt() const;

 private:
  Game& game_;
  std::vector<EntityRef> active_;
  int tab_count_ = 0;
};

inline constexpr std::string_view ai_working_prompt = "AI Working...";

/// Gives the creature an AI, if it has none, and these strategies. An empty list is the one before it.
void build(Game& game, Entity& creature, const std::string& start, std::vector<std::string> natural = {},
           std::vector<std::string> allowed = {});
/// Runs the build of that name, such as "soldier". An unknown one is an Error.
void apply_build(Game& game, Entity& creature, std::string_view name);

}  // namespace tarnwick
