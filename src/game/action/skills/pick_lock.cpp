/*
 * Opens a locked target through the main party's best lock picker, whoever the actor is.
 * Validation, the shown chance and the performance each look that member up anew. No die is
 * rolled: the picker's skill either reaches the lock's number or the action is refused. The change
 * of state happens in release_lock(), which also covers a second leaf and hands on the key code.
 */
#include "game/action/action_registry.h"
#include "game/action/skills/skills.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/equipment.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

class PickLock : public Action {
 public:
  explicit PickLock(Game& game)
      : Action{game,
               {.name = "pick lock",
                .ident = "pick_lock",
                .dur = Duration::Long,
                .range = 1.8,
                .lock_input = true,
                .help_topic = "pick_lock"}} {}

  Validity validate() override {
    constexpr int plain_lock = 10;
    if (target().state != State::Locked) return false;
    const Party::Best picker = best_lock_picker();
    if (!picker.member) return "no one can pick locks";
    // A lock with no number of its own counts as 10: a picker with 10 may go on, one with 9 is
    // told "needs pick lock 10".
    const int dc = target().lock.view().pickdc.value_or(plain_lock);
    if (picker.value < dc) return fmt::format("needs pick lock {}", dc);
    return true;
  }

  std::optional<Chance> mod() const override {
    const Party::Best picker = best_lock_picker();
    return picker.member ? std::optional{Chance{1.0 * picker.value}} : std::nullopt;
  }

  Outcome perform() override {
    constexpr int time_to_pick = 1000;
    const EntityRef picker = best_lock_picker().member;
    // Stops here before the null picker would be dereferenced below.
    require(picker, "no one can pick locks");
    float_text(game(), *picker, "working...");
    play_sound(game(), "picklock");
    hold(time_to_pick);
    release_lock(game(), actor(), target());
    float_text(game(), *picker, "pick lock successful!", palette::green);
    return hide;
  }

 private:
  Party::Best best_lock_picker() const {
    // Only a value above the best so far counts, so a skill of 0 never qualifies and the earlier
    // of two equals wins: of 4, 7 and 7 it is the second member.
    Party::Best best{nullptr, 0};
    for (const EntityRef& member : game().main_party.members) {
      const int value = skill(*member, Skill::PickLock);
      if (!member->character->no_hands && value > best.value) best = {member, value};
    }
    return best;
  }
};

}  // namespace

void release_lock(Game& game, Entity& opener, Entity& locked) {
  locked.state = State::Closed;
  for (const Point step : side_steps) {
    // Only a leaf of the same lock: an open or broken door beside a chest keeps its state and its picture.
    const EntityRef leaf = entity_at(game, locked.cell() + step, Layer::Portal);
    if (!leaf || leaf->state != State::Locked || leaf->lock.view().keycode != locked.lock.view().keycode) continue;
    leaf->state = State::Closed;
    leaf->changed();
  }
  // The opener is the one who gets to use the code; for PickLock that is the actor, not the member
  // who picked.
  if (const auto code = locked.lock.view().keycode) use_key(opener, *code);
}

void add_pick_lock(Game& game) { game.skills.add<PickLock>("pick_lock"); }

}  // namespace tarnwick
