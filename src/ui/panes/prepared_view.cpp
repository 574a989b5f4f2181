/*
 * Builds a list of castable entries for one caster and turns a tap on an entry into a queued cast
 * or a reason for refusing it. open_for makes a menu per spell level, drops the empty ones, lays
 * out the rest and puts the bar away; the callbacks bound in make_column then lead to click_spell
 * or click_greyed. took_the_bar_ carries the duty to bring the bar back from open_for to cancel,
 * and casting gives that duty up. In help mode taps only explain and the list stays open.
 */
#include "ui/panes/prepared_view.h"

#include <algorithm>
#include <utility>

#include "game/character/pather.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"
#include "game/entities/readable.h"
#include "game/magic/cast.h"
#include "ui/panes/spell_levels.h"
#include "ui/panes/touch_ui.h"
#include "ui/ui.h"
#include "ui/widgets/label.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr int margin = Drawing::leather_margin;
constexpr int but_width = 112;
constexpr int name_columns = 11;
constexpr int cancel_height = 30;
constexpr int retain_height = 20;
constexpr int gap = 4;
constexpr int full_retain = 99;

class RetainBar : public Label {
 public:
  RetainBar(Ui& ui, int retain, Rect frame) : Label{ui, fmt::format("{}% retain", retain), frame}, retain_{retain} {
    borderless = true;
  }

  void draw(Drawing& drawing) override {
    constexpr Color filled = rgb(0x3c5a8c);
    drawing.plate(frame(), palette::black);
    Rect bar = RectInset(frame(), 1, 1);
    // Multiplying before dividing keeps the integer fraction: at 50 percent an inner width of 222
    // gives 222 * 50 / 99 = 112, whereas 50 / 99 alone would be 0. Values above 99 are capped, so
    // the bar cannot run past its frame.
    bar.w = bar.w * std::min(retain_, full_retain) / full_retain;
    drawing.fill(bar, filled);
    Label::draw(drawing);
  }

  bool click(Point) override {
    if (ui().help_enabled) ui().message_pane->show_info(*readable_long_info("retain_spell"));
    return true;
  }

 private:
  int retain_;
};

// Wraps names to the fixed column width, keeping the height that each entry has after arrange. The
// cast is unchecked, so a column passed here may hold only entries that derive from Label.
void fit_entries(Menu& column) {
  column.arrange();
  for (const ControlRef& child : column.children()) {
    auto& entry = static_cast<Label&>(*child);
    entry.text = wrapped(entry.text, name_columns);
    entry.set_size({but_width, entry.frame().h});
  }
  column.size_to_fit();
}

}  // namespace

PreparedView::PreparedView(Ui& ui) : Control{ui} { modal = true; }

void PreparedView::open_for(Entity& caster) {
  std::vector<std::shared_ptr<Menu>> columns;
  for (int level = 1; level <= spell_levels; ++level) {
    if (const auto column = make_column(caster, level); column->child_count() > 0) columns.push_back(column);
  }
  // Leaving here, before anything is changed, keeps the bar and the caster's steps as they were
  // when there is nothing to cast.
  if (columns.empty()) return;
  lay_out(caster, columns);
  game().pather.clear_steps();
  // Centring needs the final size, which lay_out has just set.
  center_on_screen();
  took_the_bar_ = ui().touch->HideMeek();
  show();
}

void PreparedView::cancel() {
  hide();
  // The exchange clears the flag, so a second cancel does not show the bar again.
  if (std::exchange(took_the_bar_, false)) ui().touch->ShowMeek();
}

std::shared_ptr<Menu> PreparedView::make_column(Entity& caster, int level) {
  auto column = std::make_shared<Menu>(ui());
  for (const Spell* spell : known_spells(game(), caster)) {
    if (spell->level != level) continue;
    const SpriteId icon = column->icon_for(spell->cast_time);
    const auto cast = [this, caster = caster.ref(), spell] { click_spell(*caster, *spell); };
    const auto say_why = [this, caster = caster.ref(), spell] { click_greyed(*caster, *spell); };
    // Each prepared copy gets its own entry, so a spell prepared twice is listed twice.
    for (int copy = 0; copy < value_of(caster.character->spellbook, spell->ident); ++copy) {
      if (can_act(game(), caster, spell->cast_time)) {
        column->insert_button(spell->name, cast, icon);
      } else {
        column->insert_dud(spell->name, icon, say_why);
      }
    }
  }
  fit_entries(*column);
  return column;
}

void PreparedView::lay_out(const Entity& caster, const std::vector<std::shared_ptr<Menu>>& columns) {
  const int width = static_cast<int>(columns.size()) * but_width;
  const Rect cancel_frame{margin, margin, width, cancel_height};
  const Rect retain_frame{margin, cancel_frame.bottom() + gap, width, retain_height};
  remove_all_children();
  // The old label has just been removed with the other children. Without this reset, say_why would
  // write into a label that is no longer in the list.
  why_ = nullptr;
  // With two columns the cancel button and the bar are 224 wide; the bar starts 34 below the top
  // margin and the columns 58 below it.
  Point corner{margin, retain_frame.bottom() + gap};
  for (const auto& column : columns) {
    column->set_origin(corner);
    insert_child(column);
    corner.x += but_width;
  }
  add<Button>(
      "cancel", [this] { click_cancel(); }, cancel_frame);
  add<RetainBar>(retain(game(), caster), retain_frame);
  size_to_fit();
  // The children's offsets already include the left and top margins, so only the right and bottom
  // ones are added.
  set_size({frame().w + margin, frame().h + margin});
}

void PreparedView::click_spell(Entity& caster, const Spell& spell) {
  if (ui().help_enabled) return explain();
  // Once the spell is over, the bar comes back if the caster can still move.
  took_the_bar_ = false;
  hide();
  queue_first(game(), make_cast(game(), spell, caster));
}

void PreparedView::click_greyed(const Entity& caster, const Spell& spell) {
  if (ui().help_enabled) return explain();
  say_why(no_time_for(caster, spell.cast_time));
}

// A word floated over the caster would rise behind the list, which stands in the middle of the view over him: the
// list says it under its spells instead, and stays open.
void PreparedView::say_why(std::string_view why) {
  const int width = frame().w - 2 * margin;
  if (!why_) {
    why_ = add<Label>();
    why_->borderless = true;
    why_->text_color = palette::red;
    // The place is worked out only when the label is made, while the frame still has the height
    // from lay_out. Doing it on every refusal would push the label further down each time, since
    // the frame grows below.
    why_->set_origin({margin, frame().h - margin + gap});
  }
  // Dividing by the column width gives the number of columns: two columns allow 2 * 11 = 22
  // characters a line.
  why_->text = wrapped(why, width / but_width * name_columns);
  why_->set_size({width, text_size(why_->text).h});
  set_size({frame().w, why_->frame().bottom() + margin});
  center_on_screen();
  redraw();
}

void PreparedView::explain() {
  ui().message_pane->show_info(
      "Tap a spell to @cast@ it. A greyed spell cannot be cast now: there is not enough time left, or some other "
      "effect prevents it.");
}

void PreparedView::click_cancel() {
  if (!ui().help_enabled) return cancel();
  ui().message_pane->show_info("Tap this button to exit this view without casting anything.");
}

void PreparedView::draw(Drawing& drawing) {
  drawing.leather(frame());
  Control::draw(drawing);
}

// The result of the children is dropped: a tap that hits no entry is still reported as handled.
bool PreparedView::click(Point point) {
  Control::click(point);
  return true;
}

}  // namespace tarnwick
