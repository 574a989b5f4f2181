/*
 * Lets a running action ask the player for a cell or a screen point and wait for the answer. The
 * asking call shows a prompt and loops in wait(), while input events reach press() and release(),
 * which update the shared selection and finally clear its pending flag. Cancelling or starting
 * another question replaces the selection pointer instead, which the waiting loop notices. The
 * marks on the map belong to the selection and are cleared whenever it ends.
 */
#include "ui/input/targeting.h"

#include <utility>

#include "game/action/action.h"
#include "game/action/targeting.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/pather.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/panels/text_panes.h"
#include "ui/input/input.h"
#include "ui/ui.h"
#include "util/lists.h"

namespace tarnwick {

struct Targeting::Selection {
  TargetRequest request;
  bool is_fixed = false;
  // Cleared by the release that completes the selection; a cancelled one is detached with this
  // still set.
  bool pending = true;
  /// Where the first of two confirming releases fell.
  std::optional<Point> first;
  std::optional<TargetChoice> choice;
  std::vector<Cursor> marks;
  /// Whether the player was told that a cell was too dark to aim at, which is said once.
  bool said_unseen = false;
};

Targeting::Targeting(Ui& ui) : ui_{ui} {}

Targeting::~Targeting() = default;

std::optional<TargetChoice> Targeting::get_target(const TargetRequest& request) { return await(request, false); }

std::optional<TargetChoice> Targeting::confirm_fixed_target(const TargetRequest& request) {
  TargetRequest fixed = request;
  // A request without a message of its own, whether empty or still the default, gets the
  // confirming text.
  if (fixed.message.empty() || fixed.message == TargetRequest{}.message) {
    fixed.message = "       tap on caster to confirm\n@(tap anywhere else or here to cancel)@";
  }
  return await(std::move(fixed), true);
}

std::optional<TargetChoice> Targeting::await(TargetRequest request, bool fixed) {
  // A deed that the player starts meanwhile may ask a question of its own, which ends this one.
  if (selection_) selection_->marks.clear();
  // The local reference keeps this selection alive when a cancel or a newer question replaces the
  // member, and lets the loop tell its own from another's.
  const auto own = selection_ = std::make_shared<Selection>(Selection{std::move(request), fixed});
  show_prompt(own->request.message, "cancelled");
  if (fixed) {
    // With the source recorded as the first release, a single release on that cell completes the
    // selection even in a confirming mode.
    own->first = own->request.source;
    own->choice = fixed_choice(ui_.game, own->request);
    show_choice();
  }

  while (selection_ == own && own->pending) wait(ui_.game, hidemain);
  // Cancelled or superseded: the member may now hold another question's selection, so it must not
  // be cleared here.
  if (selection_ != own) return std::nullopt;
  selection_ = nullptr;
  if (!own->choice) ui_.game.log.line("Input.get_target got no target. Returning nil.");
  return own->choice;
}

std::optional<ScreenTarget> Targeting::get_screen_target(std::string_view message) {
  TextPanes& panes = ui_.host.text_panes;
  panes.show_prompt(std::string{message}, [this] { awaiting_screen_ = false; });
  // A leftover answer must go before the wait, or tapping the prompt to cancel would return it.
  screen_target_.reset();
  awaiting_screen_ = true;
  while (awaiting_screen_) wait(ui_.game, hide);
  panes.hide_prompt();
  return std::exchange(screen_target_, std::nullopt);
}

void Targeting::give_screen_target(ScreenTarget target) {
  screen_target_ = std::move(target);
  awaiting_screen_ = false;
}

void Targeting::cancel_targetting() {
  awaiting_screen_ = false;
  drop_selection("canceled");
  ui_.host.text_panes.hide_prompt();
}

void Targeting::drop_selection(const char* floated) {
  if (!selection_) return;
  if (const EntityRef& actor = ui_.game.env.actor) float_text(ui_.game, *actor, floated, palette::red);
  // The member is emptied, which ends the loop in await(); that call still holds the object.
  std::exchange(selection_, nullptr)->marks.clear();
}

void Targeting::show_prompt(const std::string& text, const char* when_tapped) {
  ui_.host.text_panes.show_prompt(text, [this, when_tapped] { drop_selection(when_tapped); });
}

bool Targeting::in_view(Point cell) const { return ui_.game.map.contains(cell) && player_sees(ui_.game, cell); }

bool Targeting::press(Point screen, Point cell) {
  if (!ui_.game.map.contains(cell)) ui_.input->show_unable(screen);
  if (!selection_) {
    if (!awaiting_screen_) return false;
    give_screen_target({screen});
    return true;
  }
  // Already answered, but the waiting action has not resumed yet: the press is swallowed so that
  // it does not start a path.
  if (!selection_->pending) return true;

  if (!in_view(cell)) {
    ui_.input->show_unable(screen);
    // Figures in the dark are still drawn: say why the one tapped cannot be aimed at.
    if (ui_.game.map.contains(cell) && ui_.game.env.actor && !std::exchange(selection_->said_unseen, true)) {
      float_text(ui_.game, *ui_.game.env.actor, "too dark to aim there", palette::red);
    }
    selection_->marks.clear();
    // Without a choice, a fixed selection is cancelled by the next press or drag on a cell in
    // view.
    selection_->choice.reset();
  } else if (!selection_->is_fixed) {
    choose(cell);
  } else if (!selection_->choice || selection_->choice->cell != cell) {
    cancel_targetting();
  }
  return true;
}

void Targeting::choose(Point cell) {
  Selection& selection = *selection_;
  // Moving to another cell withdraws a first confirming release, so the new cell has to be
  // confirmed from the start.
  if (selection.first != cell) {
    selection.first.reset();
    show_prompt(selection.request.message, "cancelled");
  }
  selection.choice = choose_cell(ui_.game, selection.request, cell);
  show_choice();
}

void Targeting::show_choice() {
  Selection& selection = *selection_;
  const TargetChoice& choice = *selection.choice;
  // The colour is either one value for all cells or a function of the cell.
  const auto* by_cell = std::get_if<1>(&selection.request.color);
  const auto color_at = [&](Point cell) { return by_cell ? (*by_cell)(cell) : std::get<0>(selection.request.color); };
  const auto mark = [&](Point cell, CursorColor color) {
    selection.marks.emplace_back(ui_.game, color, Layer::Mark).show_at(cell);
  };

  selection.marks.clear();
  if (selection.request.range) {
    const bool yellow_centre = !(selection.is_fixed && by_cell);
    for (const Point cell : choice.points) {
      mark(cell, cell == choice.cell && yellow_centre ? CursorColor::Yellow : color_at(cell));
    }
    // The chosen cell can lie outside the affected points; it is then marked gray so that the
    // player still sees what was picked.
    if (!has_item(choice.points, choice.cell)) mark(choice.cell, CursorColor::Gray);
  } else {
    mark(choice.cell, color_at(choice.cell));
  }
  if (!selection.is_fixed) show_arrows();
}

void Targeting::show_arrows() {
  Selection& selection = *selection_;
  std::optional<Point> previous = selection.request.source;
  std::optional<Point> heading;
  for (const Point cell : selection.choice->missile_path) {
    if (!previous || cell == *previous) continue;
    // A missile keeps the heading of its first step, while a charge turns with each one. From
    // (2,2) through (3,2) and (4,3), both arrows point along (1,0) for a missile; for a charge the
    // second points along (1,1).
    if (!heading || selection.request.type == Aiming::Charge) heading = cell - *previous;
    previous = cell;
    if (EntityRef arrow = ui_.game.pather.solver(ArrowColor::Red, *heading)) {
      selection.marks.emplace_back(ui_.game, std::move(arrow)).show_at(cell);
    }
  }
}

bool Targeting::release(Point cell) {
  if (!selection_ || !selection_->pending || !in_view(cell)) return false;
  if (ui_.input->should_select_and_confirm()) {
    // The first release on a cell only records it and changes the prompt. A second on the same
    // cell goes on to work out the choice anew.
    if (selection_->first != cell) {
      selection_->first = cell;
      show_prompt("   confirm target\n@(tap here to cancel)@", "canceled");
      return false;
    }
    selection_->choice = selection_->is_fixed ? fixed_choice(ui_.game, selection_->request)
                                              : choose_cell(ui_.game, selection_->request, cell);
  }
  // This lets the loop in await() finish. The selection itself stays until that call takes the
  // choice from it.
  selection_->pending = false;
  selection_->marks.clear();
  ui_.host.text_panes.hide_prompt();
  return true;
}

}  // namespace tarnwick
