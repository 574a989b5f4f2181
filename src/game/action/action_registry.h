#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/action/action.h"

namespace tarnwick {

/// Makes actions by key, a fresh one for every use.
class ActionRegistry {
 public:
  using Maker = std::function<ActionRef(Game&)>;

  explicit ActionRegistry(Game& game) : game_{game} {}

  void add(std::string key, Maker maker);
  template <class Deed>
  void add(std::string key) {
    add(std::move(key), [](Game& game) { return std::make_shared<Deed>(game); });
  }

  bool contains(std::string_view key) const { return makers_.contains(key); }
  /// In name order.
  std::vector<std::string> keys() const;
  /// An unknown key is an Error.
  ActionRef make(std::string_view key, EntityRef actor = nullptr, Target target = {}) const;

 private:
  Game& game_;
  std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace tarnwick
