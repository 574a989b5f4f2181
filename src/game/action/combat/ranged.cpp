/*
 * Defines the bow attacks. Shot holds the common course: move the view, let an arrow fly, strike
 * if the target can still be attacked, and bring the view back. Shoot, Snipe and RapidShots differ
 * in the Swing they supply, and RapidShots also replaces perform to loose several arrows. mod and
 * perform both take their bonuses from swing(), so the chance shown and the shot made stay in
 * step.
 */
#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/action/offers.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/missile.h"
#include "game/character/party.h"
#include "host/host.h"

namespace tarnwick {
namespace {

class Shot : public Manoeuvre, public BowShot {
 public:
  Shot(Game& game, std::string menu_text, const std::string& key, Duration duration)
      : Manoeuvre{game, std::move(menu_text), key, duration, key} {}

  double range() const override {
    constexpr double plain_range = 5;
    const EntityRef& bow = actor().character->equip[Slot::Ranged];
    // No bow means a range of 0; a bow that states no range gets 5.
    return bow ? bow->item->range.value_or(plain_range) : 0;
  }

  Validity validate() override { return valid_at_any_distance() && Distance(actor(), target()) >= 2; }

  bool valid_at_any_distance() override {
    const auto& equip = actor().character->equip;
    // The left hand must be empty, unless the actor has the archer attribute.
    return equip[Slot::Ranged] && (!equip[Slot::HandLeft] || actor_mod("archer") != 0) &&
           can_be_attacked(actor(), target());
  }

  std::optional<Chance> mod() const override { return chance_with(swing().attack_bonus, Slot::Ranged); }

  Outcome perform() override {
    constexpr int time_to_watch = 500;
    look_halfway();
    loose(swing());
    if (in_main_party(actor())) {
      hold(time_to_watch);
      pause(hide);
    }
    look_at(actor().cell());
    return hide;
  }

 protected:
  virtual Swing swing() const = 0;

  void look_halfway() {
    const Point sum = actor().cell() + target().cell();
    // The midpoint between the two: from (2, 4) to (6, 8) the view goes to (4, 6).
    look_at({sum.x / 2, sum.y / 2});
  }

  void look_at(Point cell) {
    // The view follows only the main party's shots, so callers need not ask.
    if (!in_main_party(actor())) return;
    game().host.animations.center_on(cell);
    pause(hide);
  }

  void loose(const Swing& shot) {
    play_sound(game(), "arrow");
    fire_raw(game(), MissileKind::ArrowRed, actor().cell(), target().cell());
    pause(hide);
    // Asked again after the arrow's flight, since the pause lets other things happen before the
    // blow lands.
    if (can_be_attacked(actor(), target())) strike(shot);
  }
};

class Shoot : public Shot {
 public:
  explicit Shoot(Game& game) : Shot{game, "shoot", "shoot", Duration::Partial} {}

 private:
  Swing swing() const override { return {Slot::Ranged, actor_mod("shoot"), actor_mod("shoot")}; }
};

class Snipe : public Shot {
 public:
  explicit Snipe(Game& game) : Shot{game, "snipe", "snipe", Duration::Full} {}

 private:
  Swing swing() const override {
    // With shoot 1 and snipe 1 the aim is 3, which makes 4 to attack and 3 to damage: shoot counts
    // for the attack alone.
    const int aim = actor_mod("snipe") + 2;
    return {.weapon = Slot::Ranged, .attack_bonus = actor_mod("shoot") + aim, .damage_bonus = aim, .critical_bonus = 1};
  }
};

class RapidShots : public Shot {
 public:
  explicit RapidShots(Game& game) : Shot{game, "rapid shots", "rapid_shots", Duration::Full} {}

  Outcome perform() override {
    constexpr int lowest_bonus = -6;
    constexpr int time_between_shots = 300;
    const Point cell = target().cell();
    look_halfway();
    // With base_attack 3 and no attributes, shots go out at -3, -6 and -9, and -12 would bring the
    // sum to -9, under the limit.
    for (Swing shot = swing(); actor().character->base_attack + shot.attack_bonus >= lowest_bonus;
         shot.attack_bonus -= step) {
      // Checked before each arrow, the first included. A target that has left its cell ends the
      // volley.
      if (!can_be_harmed(target()) || !can_be_harmed(actor()) || target().cell() != cell) break;
      loose(shot);
      hold(time_between_shots);
    }
    look_at(actor().cell());
    return hide;
  }

 private:
  static constexpr int step = 3;

  Swing swing() const override { return {Slot::Ranged, actor_mod("shoot") + actor_mod("rapid_shots") - step}; }
};

}  // namespace

void add_ranged_attacks(Game& game) {
  game.actions.add<Shoot>("shoot");
  game.actions.add<Snipe>("snipe");
  game.actions.add<RapidShots>("rapid_shots");
}

}  // namespace tarnwick
