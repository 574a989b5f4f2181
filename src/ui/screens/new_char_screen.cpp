/*
 * Shows its two pages by removing all children and adding new ones, so a change to the race, the
 * scores or the free points is followed by a rebuild. The race page leads on to the scores through
 * construct_stat(); either page can cancel, and only the second can finish. Both outcomes pass
 * through close() to the caller's callback. The info text is no child but is drawn by draw()
 * itself, so it outlasts a rebuild until set_info() replaces it.
 */
#include "ui/screens/new_char_screen.h"

#include <cmath>

#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/entities/readable.h"
#include "host/host.h"
#include "host/view/sprites.h"
#include "ui/ui.h"
#include "ui/widgets/button.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr int base_score = 8;
// How far a score may rise above its least. A race with a modifier of +2 can have 10 to 20 in that
// stat.
constexpr int score_range = 10;
constexpr int point_budget = 25;

constexpr Size screen_size{356, 470};
constexpr int margin = 14;
constexpr int width = screen_size.w - 2 * margin;
constexpr int race_columns = 4;
constexpr Size race_pitch{width / race_columns, 74};
// Leaves room for four rows, which is 16 races, above the text.
constexpr int race_info_top = margin + 4 * race_pitch.h + 6;
constexpr Rect details_frame{margin, 380, width, 32};
constexpr Rect cancel_frame{margin, details_frame.bottom() + 8, width / 2 - 2, 34};
constexpr Rect proceed_frame = cancel_frame.moved({width / 2 + 2, 0});

constexpr Rect portrait_frame{margin, margin, width, 76};
constexpr int row_pitch = 38;
constexpr int row_height = 34;
constexpr int points_top = portrait_frame.bottom() + 4 * row_pitch + 4;
constexpr int stat_info_top = points_top + row_pitch;

}  // namespace

std::string format_bonus(int score) {
  // Rounding down matters below 10: a score of 9 gives -0.5 and so -1, where integer division
  // would give 0. A score of 15 gives 2.
  const int bonus = static_cast<int>(std::floor((score - 10) / 2.0));
  return bonus == 0 ? " 0" : fmt::format("{:+}", bonus);
}

// The race page is built right here, so the game's templates are already read while the screen is
// made.
NewCharScreen::NewCharScreen(Ui& ui) : FrontScreen{ui, screen_size}, info_view_{ui.host} { construct_race(); }

void NewCharScreen::open(std::optional<std::string> race, Finish finish) {
  finish_ = std::move(finish);
  if (race) {
    race_ = *race;
    construct_stat();
  } else {
    construct_race();
  }
  show();
}

void NewCharScreen::draw(Drawing& drawing) {
  drawing.leather(frame());
  info_view_.draw(drawing);
  Control::draw(drawing);
}

const PCTemplate& NewCharScreen::race_template() const { return game().pc_templates.at(race_); }

int NewCharScreen::least_score(Stat which) const { return base_score + race_template().stat_mods[which]; }

void NewCharScreen::construct_race() { choose_race("human"); }

// The name is passed by value, so it does not depend on the button that held it, which is removed
// from the page here.
void NewCharScreen::choose_race(std::string race) {
  race_ = std::move(race);
  remove_all_children();
  int index = 0;
  for (const auto& [key, record] : game().pc_templates.all()) {
    // Skipped before the index is raised, so epic races leave no gap in the grid.
    if (record.epic) continue;
    // Fills row by row: index 5 is column 1 of row 1, at x = 14 + 82 = 96 and y = 14 + 74 = 88.
    const Rect place{margin + index % race_columns * race_pitch.w, margin + index / race_columns * race_pitch.h,
                     race_pitch.w, race_pitch.h};
    const auto button = add<Button>(
        key, [this, chosen = key] { choose_race(chosen); }, RectInset(place, 2, 2));
    button->sprite = host().sprites.image("creatures/", record.sprite);
    button->back_color = button->base_back_color = key == race_ ? palette::select : palette::label;
    ++index;
  }
  set_info(race_template().short_info(), race_info_top);
  const auto show_details = [this] { ui().message_pane->show_info(race_template().long_info()); };
  add<Button>(fmt::format("show @{}@ details", race_), show_details, details_frame);
  add<Button>(
      "cancel", [this] { close(nullptr); }, cancel_frame);
  add<Button>(
      "set stats", [this] { construct_stat(); }, proceed_frame);
}

void NewCharScreen::construct_stat() {
  game().log.line("Cloning entity {}", race_);
  // The defaults count as fully spent, so "finish" is offered at once. All of this state is set
  // before refresh_stats(), which reads it.
  scores_ = race_template().stat_defaults;
  free_points_ = 0;
  explained_.reset();
  set_info(
      "Stats have been assigned according to race defaults, you can modify them to customize your character. Click a "
      "stat to see info about it.",
      stat_info_top);
  refresh_stats();
}

void NewCharScreen::refresh_stats() {
  remove_all_children();
  const auto portrait = add<Label>(race_, RectInset(portrait_frame, 0, 2));
  portrait->borderless = true;
  portrait->sprite = host().sprites.image("creatures/", race_template().sprite);
  int top = portrait_frame.bottom();
  // The exchange hands over the present top and moves it on by one row: 90, 128, 166 and so on.
  for (const Stat which : player_stats) add_stat_row(which, std::exchange(top, top + row_pitch));

  add<Label>(fmt::format("{} points", free_points_), Rect{margin, points_top, cancel_frame.w, row_height});
  add<Button>(
      "reset", [this] { reset_scores(); }, Rect{proceed_frame.x, points_top, proceed_frame.w, row_height});
  add<Button>(
      "cancel", [this] { close(nullptr); }, cancel_frame);
  // Points left over withhold the button until they are spent.
  if (free_points_ == 0)
    add<Button>(
        "finish", [this] { close(new_character(game(), race_, scores_)); }, proceed_frame);
  redraw();
}

void NewCharScreen::add_stat_row(Stat which, int top) {
  // The added 4 stands for the gap that the last column does not need: 332 / 5 = 66, which gives
  // columns 62 wide with gaps of 4.
  constexpr int pitch = (width + 4) / 5;
  const auto column = [top](int index) { return Rect{margin + index * pitch, top, pitch - 4, row_height}; };
  const auto name = add<Button>(
      std::string{name_of(which)}, [this, which] { explain(which); }, column(0));
  if (which == explained_) name->back_color = name->base_back_color = palette::select;
  add<Label>(std::to_string(scores_[which]), column(1));
  add<Label>(format_bonus(scores_[which]), column(2))->text_color = palette::highlight;
  add<Button>(
      "+", [this, which] { spend(which, +1); }, column(3));
  add<Button>(
      "-", [this, which] { spend(which, -1); }, column(4));
}

void NewCharScreen::spend(Stat which, int points) {
  const int above_least = scores_[which] + points - least_score(which);
  const int left = free_points_ - points;
  // All limits are checked before anything changes, so a refused step leaves both the score and
  // the points alone. With a least score of 8, "+" is refused at 18 and "-" at 8; "+" also needs a
  // free point.
  if (above_least < 0 || above_least > score_range || left < 0 || left > point_budget) return;
  scores_[which] += points;
  free_points_ = left;
  refresh_stats();
}

void NewCharScreen::reset_scores() {
  play_sound(game(), "button", 0.5);
  // Every score drops to the least for the race and the whole budget is free again, so "finish"
  // disappears until all 25 points are placed.
  for (const Stat which : player_stats) scores_[which] = least_score(which);
  free_points_ = point_budget;
  refresh_stats();
}

void NewCharScreen::explain(Stat which) {
  // Set before the rebuild, which highlights the name of the explained stat.
  explained_ = which;
  set_info(readable_long_info(name_of(which)).value_or("?"), stat_info_top);
  refresh_stats();
}

void NewCharScreen::set_info(const std::string& text, int top) {
  info_view_.set_text(text, (width - 2 * TextView::padding.w) / character_size.w);
  info_view_.size_to_fit();
  // Only the height of the fitted text is kept; the width is that of the page.
  info_view_.frame = {margin, top, width, info_view_.frame.h};
  redraw();
}

void NewCharScreen::close(EntityRef character) {
  hide();
  if (finish_) finish_(std::move(character));
}

}  // namespace tarnwick
