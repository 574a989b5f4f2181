#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/action/action.h"
#include "game/base/frontend.h"
#include "game/magic/spell.h"

namespace tarnwick {

/// One cast of a spell by its actor. Without a target the player is asked for one; a creature's cast never asks.
///
/// It ends in one of three ways: `cancel` when nothing happened, `hide` when the time is spent but the spell is
/// kept, and complete() when it took effect.
class Cast : public Action {
 public:
  Cast(Game& game, const Spell& spell);

  /// Where a portal leads.
  std::optional<Point> target_spot;
  /// Comes from an item or a scroll, and leaves the caster's prepared spells alone.
  bool is_power = false;
  /// Stands in for the caster's magic power.
  std::optional<int> fixed_power;
  /// Only a blast heeds it.
  std::optional<double> fixed_radius;

  const Spell& spell() const { return spell_; }
  /// May be 0 or less.
  virtual int power() const { return power_with(spell_.ident); }
  virtual double effect_radius() const { return 1; }

  HelpText long_info() const final { return spell_.long_info; }
  bool is_spell() const final { return true; }

 protected:
  int base_power() const;
  /// The base power, the caster's rank in the spell and its modifier of that name.
  int power_with(std::string_view modifier) const;
  bool by_player() const;

  /// Nothing when the player cancels, and always for a creature.
  std::optional<TargetChoice> ask(const TargetRequest& request) const;
  /// The target given beforehand, or else the player's choice.
  std::optional<Point> choose_target(const TargetRequest& request) const;
  /// As choose_target. A target given without its cells gets the area that the request describes.
  std::optional<TargetChoice> choose_area(const TargetRequest& request) const;
  /// As choose_area, but the player is asked even when a target was given.
  std::optional<TargetChoice> ask_area(const TargetRequest& request) const;
  /// The cells given beforehand, or else those around `centre`, which the player must confirm.
  std::optional<std::vector<Point>> confirm_area(Point centre, CursorChoice cursor) const;
  /// Whom a missile is to hit: anyone but the caster. Null when the cast is cancelled.
  EntityRef choose_victim(CursorColor cursor = CursorColor::Green) const;

  /// Asks for the cells within the effect radius of any cell.
  TargetRequest area_request(CursorChoice cursor) const;
  CursorChoice attack_cursor() const;

  /// The view glides to the cell, and the cast waits for it.
  void look_at(Point cell) const;
  /// As look_at, but only when the player chose the target.
  void follow_choice(Point cell) const;
  /// Plays an effect to its end.
  void show_effect(const Entity& over, std::string_view effect) const;
  /// Tells in red over the caster why the cast comes to nothing.
  Outcome refuse(std::string_view reason, Directive outcome = cancel) const;

  void hurt(Entity& victim, double amount, Effect kind = Effect::Physical) const;
  /// Tells the victim who did it.
  void provoke(Entity& victim) const;
  /// Retains the prepared copy or uses it up.
  void spend() const;
  Outcome complete() const;

 private:
  const Spell& spell_;
};

/// A prompt with the line that tells how to cancel.
std::string cancellable(std::string_view question);

using CastRef = std::shared_ptr<Cast>;

/// Ready to be queued, or to be performed inside another action.
CastRef make_cast(Game& game, const Spell& spell, Entity& caster, Target target = {});

}  // namespace tarnwick
