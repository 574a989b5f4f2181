#pragma once

#include <utility>

#include "game/base/fwd.h"

namespace tarnwick {

enum class Directive { None, Hide, HideMain, Show, ShowMain, Cancel };

/// What an action tells the menus when it suspends or ends.
struct Outcome {
  Directive directive = Directive::None;
  EntityRef entity;

  Outcome(Directive what = Directive::None, EntityRef about = nullptr) : directive{what}, entity{std::move(about)} {}

  friend bool operator==(const Outcome& outcome, Directive what) { return outcome.directive == what; }
};

/// What a fiber hands to its runner.
struct Suspension {
  bool waits = false;
  Outcome directive;
};

/// Leaves the menus as they are.
inline constexpr Directive done = Directive::None;
/// Closes the menu last used.
inline constexpr Directive hide = Directive::Hide;
/// Closes both menus.
inline constexpr Directive hidemain = Directive::HideMain;
/// Nothing happened, and no time is spent.
inline constexpr Directive cancel = Directive::Cancel;

/// Reopens the menu last used for the entity.
Outcome show(Entity& entity);
/// Reopens the context menu for the entity.
Outcome showmain(Entity& entity);

}  // namespace tarnwick
