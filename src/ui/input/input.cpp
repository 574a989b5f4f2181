/*
 * Turns pointer and key events into highlights, path previews, context menus, walks and camera
 * pans. A primary press picks the cell and entity beneath it and previews a path or fills the
 * menu; motion repeats that or pans; the release shows the menu or starts the walk. Unless help is
 * on, the targeting object is offered the press and the release first. These steps share the
 * highlighted entity, the pather's destination and the press flags, so a release acts only after a
 * press that was served.
 */
#include "ui/input/input.h"

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "host/device.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"
#include "host/view/animations.h"
#include "host/view/camera.h"
#include "ui/editor/editor.h"
#include "ui/input/context_menu.h"
#include "ui/input/keyboard.h"
#include "ui/input/picking.h"
#include "ui/input/targeting.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"

namespace tarnwick {
namespace {

constexpr int longest_two_finger_tap = 200;
constexpr int time_to_hold = 750;
// Compared with the summed length of the steps, not the distance from the start, so moving back
// and forth adds up. At a display scale of 2, one step of 10 across and 6 down counts as 32 and
// already exceeds it.
constexpr double pan_slack = 30;
constexpr double within_reach = 2;

bool has_a_hero_in_control(const Game& game) {
  return game.IsInGame && game.env.actor && in_main_party(*game.env.actor);
}

}  // namespace

Input::Input(Ui& ui) : ui_{ui}, game_{ui.game} {}

void Input::InputEnter(const InputEvent& event) {
  if (editing(ui_) && ui_.editor->take(event)) return;
  // While a target is being chosen the queue's lock does not count, or the taps that answer the
  // question would be dropped.
  const bool locked =
      game_.queue.input_locked() && !ui_.targeting->selecting() && !ui_.targeting->awaits_screen_target();
  switch (event.code) {
    case InputCode::PrimaryPress: return primary_press(event.point, locked);
    case InputCode::PrimaryRelease: return primary_release(event.point);
    case InputCode::SecondaryPress:
      secondary_held_ = true;
      last_click2_ = event.point;
      last_click2_time_ = ui_.host.timers.now();
      two_finger_pan_ = 0;
      return;
    case InputCode::SecondaryRelease: return secondary_release();
    case InputCode::Motion: return move(event.point);
    case InputCode::PressPosition: last_click_ = event.point; return;
    case InputCode::KeyPress:
      if (!locked) ui_.keyboard->handle_key_code(event.key);
      return;
    case InputCode::KeyRelease: return;
  }
}

bool Input::should_select_and_confirm() const {
  return mode == InputMode::Confirm || (mode == InputMode::ConfirmCombat && game_.env.combat);
}

void Input::show_unable(Point screen) {
  constexpr double rate = 2;
  game_.pather.clear_steps();
  game_.pather.dest.reset();
  ui_.menu->hide();
  ui_.host.animations.mark(game_.pather.unable(), screen, rate);
}

void Input::primary_press(Point point, bool locked) {
  primary_held_ = true;
  last_click_ = point;
  total_pan_ = 0;
  panned_ = false;
  ++presses_;

  // A press under the lock is normally dropped. Outside combat, while a walk has steps left, it is
  // served after all, but only to stop that walk: it previews nothing.
  const bool stops_a_walk = locked && !game_.env.combat && game_.pather.is_path_prepared();
  press_served_ = has_a_hero_in_control(game_) && (!locked || stops_a_walk);
  if (!press_served_) return;

  ui_.menu->hide();
  game_.pather.clear_steps();
  if (stops_a_walk) {
    game_.log.line("Cancelling move");
    game_.pather.stop_moving();
  } else {
    // The steps were just cleared, so the preview must be rebuilt even when the destination is the
    // same cell as before.
    point_at(point, false);
  }
  if (drag_path_on_hold) arm_hold_test();
}

void Input::primary_release(Point point) {
  primary_held_ = false;
  drag_path_ = false;
  // The new count disarms a hold test that the press left running. The exchange below uses up the
  // served flag, so a second release without a press does nothing.
  ++presses_;
  if (std::exchange(press_served_, false) && has_a_hero_in_control(game_)) click_up(point);
  highlight(nullptr);
}

void Input::secondary_release() {
  secondary_held_ = false;
  ++presses_;
  // A quick drag is no tap: the map stays where the fingers took it.
  if (ui_.host.timers.now() - last_click2_time_ >= longest_two_finger_tap || two_finger_pan_ > pan_slack) return;
  ui_.menu->hide();
  if (has_a_hero_in_control(game_)) ui_.host.animations.center_on(game_.env.actor->cell());
}

void Input::click_up(Point point) {
  const Point cell = tapped_cell(game_, point);
  // Copied first, because clearing the highlight empties the member. It is the entity of the last
  // press or drag, not one picked anew at the release point.
  const EntityRef entity = last_highlight_;
  highlight(nullptr);
  if (!ui_.help_enabled && ui_.targeting->release(cell)) return;

  bool menu_shown = false;
  if (entity) {
    Menu& menu = *ui_.menu;
    generate(ui_, menu, *entity);
    // Help shows even an empty menu. Otherwise an entity nearer than 2 needs one entry and a
    // farther one needs two; with too few, the release falls through to the path that the press
    // previewed.
    const int fewest_entries = ui_.help_enabled ? 0 : Distance(game_.env.actor->cell(), cell) < within_reach ? 1 : 2;
    menu_shown = menu.child_count() >= fewest_entries;
    if (menu_shown) menu.show();
  }
  if (!ui_.help_enabled) walk_on_release(cell, menu_shown);
}

void Input::walk_on_release(Point cell, bool menu_shown) {
  // Without a destination the steps that remain are those of the walk under way.
  const bool previewed = game_.pather.is_path_prepared() && game_.pather.dest;
  if (should_select_and_confirm()) {
    // Only a second release that follows one which showed this actor the same path confirms it: a tap that showed no
    // path, or opened a menu, or was made for another hero, asks for confirmation of nothing.
    const PreparedPath now{cell, game_.env.actor.get()};
    // Read before the record is replaced. A first release on (5,5) matches nothing, stores the
    // cell and returns; a second one there matches and walks. If a path to (6,5) was shown in
    // between, (5,5) needs two releases again.
    const bool shown_before = prepared_path_ == now;
    prepared_path_.reset();
    if (previewed && !menu_shown) prepared_path_ = now;
    if (!shown_before || !previewed) return;
  } else if (!previewed) {
    return;
  }
  prepared_path_.reset();
  game_.env.move_actor(cell);
  ui_.host.animations.center_on(game_.env.actor->cell());
}

void Input::move(Point point) {
  if (secondary_held_) {
    // The map goes with the fingers, so that what lay between them stays there; the pinch zooms about that point.
    const Point step = point - last_click2_;
    // Taken from the step computed above, since pan() overwrites the last point.
    two_finger_pan_ += (std::abs(step.x) + std::abs(step.y)) * ui_.host.panels.display_scale();
    pan(last_click2_, point);
  } else if (primary_held_ && drag_one_finger && !drag_path_) {
    pan_with_one_finger(point);
  } else if (press_served_ && has_a_hero_in_control(game_)) {
    point_at(point, true);
  }
}

void Input::point_at(Point screen, bool only_if_moved) {
  const Point cell = tapped_cell(game_, screen);
  const EntityRef entity = select_entity(game_, cell);
  highlight(entity);
  if (ui_.help_enabled || ui_.targeting->press(screen, cell)) return;
  PatherUtil& pather = game_.pather;
  // A drag within the destination's cell keeps its path instead of searching again on each motion.
  if (only_if_moved && pather.dest == cell) return;

  Entity& actor = *game_.env.actor;
  if (!entity) {
    if (!pather.prepare_path(actor, actor.cell(), cell)) show_unable(screen);
    return;
  }
  // Filled here but not shown: the number of entries decides below whether to preview a path as
  // well.
  generate(ui_, *ui_.menu, *entity);
  pather.clear_steps();
  pather.dest.reset();
  const int fewest_entries = Distance(*entity, actor) < within_reach ? 1 : 2;
  if (entity.get() != &actor && ui_.menu->child_count() < fewest_entries) prepare_move_to_entity(*entity, screen);
}

void Input::highlight(EntityRef entity) {
  if (entity == last_highlight_) return;
  if (last_highlight_) last_highlight_->outline = Outline::None;
  last_highlight_ = std::move(entity);
  if (last_highlight_) last_highlight_->outline = Outline::Neutral;
  ui_.host.panels.redraw();
}

void Input::prepare_move_to_entity(const Entity& entity, Point screen) {
  if (!game_.env.combat && in_main_party(entity)) return;
  Entity& actor = *game_.env.actor;
  const auto cell = approach_cell(game_, entity.cell());
  // A failed search counts as out of reach only when the cell is more than 1 away, so an actor
  // already on or beside it gets no mark.
  if (!cell || (!game_.pather.prepare_path(actor, actor.cell(), *cell) && Distance(*cell, actor.cell()) > 1)) {
    show_unable(screen);
  }
}

void Input::pan(Point& last, Point point) {
  ui_.menu->hide();
  // The exchange stores the new point and yields the old one, so the camera moves against the
  // finger: a drag from x 100 to 120 pans by -20.
  ui_.host.camera.pan(std::exchange(last, point) - point);
}

void Input::pan_with_one_finger(Point point) {
  const Point step = point - last_click_;
  pan(last_click_, point);
  total_pan_ += (std::abs(step.x) + std::abs(step.y)) * ui_.host.panels.display_scale();
  // What follows runs once per press, on the step that crosses the slack.
  if (panned_ || total_pan_ <= pan_slack) return;
  panned_ = true;
  ui_.host.animations.cancel_background();
  if (press_served_) game_.pather.clear_steps();
}

void Input::arm_hold_test() {
  // The timer is not cancelled; the callback compares the count it captured with the current one.
  // Armed at 7, it does nothing once a release has made it 8.
  ui_.host.timers.after(time_to_hold, [this, press = presses_] {
    if (press != presses_ || secondary_held_ || total_pan_ >= pan_slack) return;
    ui_.host.device.pulse(Haptic::Click);
    game_.pather.flash_path();
    drag_path_ = true;
  });
}

}  // namespace tarnwick
