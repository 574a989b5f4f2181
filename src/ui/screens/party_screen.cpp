/*
 * Lets the player choose a party, edit the pool and start a world. The state is held in selected_,
 * tab_, edit_mode_on_ and bonus_; a press changes it and select_party then rebuilds all the
 * children from it, so no child is updated in place. Control comes in through open and goes out
 * through leave or finish_action, which both save the pool. Making a character hides this screen
 * until the callback of the new character screen shows it again.
 */
#include "ui/screens/party_screen.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/entities/pc_templates.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "ui/panes/touch_ui.h"
#include "ui/screens/new_char_screen.h"
#include "ui/ui.h"
#include "ui/widgets/message_pane.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int party_places = 4;
constexpr int pool_slots = std::tuple_size_v<CharPool>;
// The order fixes the tags: "demon" at index 1 is pool_slots + 1. load_parties fills one entry of
// epic_chars_ for each race through an unchecked index, so that array must be as long as this one.
constexpr std::array epic_races{"vampyr", "demon", "angel"};
// Read with at(bonus_), which throws past the last name, so best_starting_bonus may not exceed 3.
constexpr std::array bonus_names{"wood and leather", "normal", "equipped well", "equipped like heroes!"};

// The frames below are stacked, so a changed height moves those that follow. The exits end at 474,
// which leaves the same 14 below them as at the sides.
constexpr Size screen_size{356, 488};
constexpr int margin = 14;
constexpr int width = screen_size.w - 2 * margin;
constexpr int columns = 4;
constexpr Size box_pitch{width / columns, 66};
constexpr Rect title_frame{margin, 10, width, 20};
constexpr Rect chosen_frame{margin, title_frame.bottom(), width, 48};
constexpr Rect tabs_frame{margin, chosen_frame.bottom() + 2, width, 26};
constexpr int heading_height = 18;
constexpr Rect grid_frame{margin, tabs_frame.bottom() + 4 + heading_height, width, 4 * box_pitch.h};
constexpr Rect epic_notice_frame{margin, tabs_frame.bottom() + 16, width, 130};
constexpr Rect options_frame{margin, grid_frame.bottom() + 6, width, 26};
constexpr Rect bonus_name_frame{margin + width / 2, options_frame.bottom(), width / 2, 18};
constexpr Rect exits_frame{margin, bonus_name_frame.bottom(), width, 32};

struct ColumnGroup {
  std::string_view name;
  int first_column;
  int columns;
};
constexpr std::array<ColumnGroup, 3> column_groups{{{"fighters", 0, 2}, {"rogues", 2, 1}, {"mages", 3, 1}}};

constexpr Rect half(Rect row, int which) { return {row.x + which * (row.w / 2 + 2), row.y, row.w / 2 - 2, row.h}; }

// Slots fill the grid row by row: slot 6 is column 2 of row 1, and its cell starts at x 14 + 2 *
// 82 = 178 and y 128 + 66 = 194, before the inset.
Rect pool_box(int slot) {
  const Point at{grid_frame.x + slot % columns * box_pitch.w, grid_frame.y + slot / columns * box_pitch.h};
  return RectInset({at.x, at.y, box_pitch.w, box_pitch.h}, 4, 2);
}

Rect epic_box(int index) {
  constexpr Size pitch{width / 3, 110};
  return RectInset({margin + index * pitch.w, epic_notice_frame.bottom() + 14, pitch.w, pitch.h}, 4, 2);
}

// Two epic characters, or one with two from the pool, fill the four places; beside three from the
// pool an epic one no longer fits, as 3 + 2 is 5.
int places_taken_by(int tag) { return tag < pool_slots ? 1 : 2; }

}  // namespace

PartyScreen::PartyScreen(Ui& ui) : FrontScreen{ui, screen_size} { load_parties(false); }

void PartyScreen::open(std::function<void()> on_cancel) {
  on_cancel_ = std::move(on_cancel);
  // In a browser the stored pool was not there yet when the screen was built.
  if (host().platform.web) load_parties(false);
  // Needed even without a reload, since leave and finish_action clear selected_ without rebuilding
  // the children.
  select_party();
  show();
}

void PartyScreen::show(Stacking stacking) {
  FrontScreen::show(stacking);
  TouchUI& touch = *ui().touch;
  touch.show_help_button();
  if (touch.help_was_tried()) return;
  hint_ = make_bound<Label>(ui(), "<- Tap here for contextual help!");
  hint_->size_to_fit();
  // Keeps the fitted width but sets the height that place_hint subtracts, so that the hint and the
  // button end on the same line.
  hint_->set_size({hint_->frame().w, heading_height});
  place_hint();
  hint_->view()->stay_on_top();
  touch.tooltip = hint_;
}

void PartyScreen::screen_resized(Size before) {
  FrontScreen::screen_resized(before);
  after(0, [this] {
    if (hint_) place_hint();
  });
}

void PartyScreen::place_hint() {
  const Rect button = ui().touch->help_button().view()->rect();
  hint_->set_origin({button.right() + 2, button.bottom() - heading_height});
}

void PartyScreen::hide() {
  hint_ = nullptr;
  FrontScreen::hide();
}

const EntityRef& PartyScreen::character(int tag) const {
  return tag < pool_slots ? chars_.at(tag) : epic_chars_.at(tag - pool_slots);
}

// Where load_pool gives nothing, every slot becomes empty and edit mode stays as it was. The epic
// characters are made afresh on each call.
void PartyScreen::load_parties(bool load_default) {
  const std::optional<CharPool> pool = load_pool(game(), load_default);
  chars_ = pool.value_or(CharPool{});
  if (pool) edit_mode_on_ = false;
  for (std::size_t i = 0; i < epic_races.size(); ++i) {
    game().log.line("Creating {}", epic_races[i]);
    epic_chars_[i] = default_character(game(), epic_races[i]);
  }
  // add_chosen_row dereferences the character behind each chosen tag, so tags whose slot is now
  // empty must go before the rebuild.
  std::erase_if(selected_, [this](int tag) { return !character(tag); });
  select_party();
}

int PartyScreen::num_selected() const {
  int places = 0;
  for (const int tag : selected_) places += places_taken_by(tag);
  return places;
}

// Serves both the boxes and the chosen row, as a tag already chosen is taken out. One that does
// not fit is ignored, and the rebuild shows the old choice.
void PartyScreen::toggle_char(int tag) {
  if (has_item(selected_, tag)) {
    remove_item(selected_, tag);
  } else if (num_selected() + places_taken_by(tag) <= party_places) {
    selected_.push_back(tag);
  }
  select_party();
}

// The callback gets null when no character was made; the slot, the edited mark and edit mode then
// stay as they were, though the choice is already cleared. The tag must be one of the pool, as
// chars_.at throws for an epic one.
void PartyScreen::new_char(int tag, std::optional<std::string> race) {
  selected_.clear();
  hide();
  ui().newcharscreen->open(std::move(race), [this, tag](EntityRef made) {
    if (made) {
      mark_pool_edited(game());
      edit_mode_on_ = false;
      chars_.at(tag) = std::move(made);
    }
    select_party();
    show();
  });
}

void PartyScreen::edit_mode(bool on) {
  edit_mode_on_ = on;
  select_party();
}

void PartyScreen::ask_to_reset() {
  MessagePane& pane = *ui().message_pane;
  const auto reset = [this, &pane] {
    load_parties(true);
    pane.hide();
  };
  pane.show("This will reset all characters to their default stats. Are you sure?",
            {{"Reset", reset}, {"Cancel", [&pane] { pane.hide(); }}});
}

void PartyScreen::leave() {
  selected_.clear();
  edit_mode_on_ = false;
  hide();
  save_pool(game(), chars_);
  if (on_cancel_) on_cancel_();
}

void PartyScreen::finish_action() {
  save_pool(game(), chars_);
  // Looks the characters up through selected_, so the clearing has to come after it.
  form_main_party(game(), transformed_array(selected_, [this](int tag) { return character(tag); }));
  selected_.clear();
  hide();
  LoadWorld(game(), bonus_);
}

// Often runs inside a press of one of the buttons that it drops. That works because
// Button::run_action holds the button and a copy of its callback until the callback returns.
void PartyScreen::select_party() {
  remove_all_children();
  // The headings name what the columns hold by default. new_char can put another character into a
  // slot, so an edited pool is shown without them.
  draw_categories_ = !pool_was_edited(game());
  add<Label>("select up to 4 characters", title_frame)->borderless = true;
  add_chosen_row();
  add_tabs();
  if (tab_ == Tab::Pool) {
    for (int slot = 0; slot < pool_slots; ++slot) add_box(slot, pool_box(slot));
  } else {
    add<Label>(
        "Epic characters are extremely powerful,\nusing them may make the game too easy.\nEach epic character counts "
        "as two\nregular characters.\n\n@Recommended for solo or duo runs.@",
        epic_notice_frame);
    for (int i = 0; i < std::ssize(epic_chars_); ++i) add_box(pool_slots + i, epic_box(i));
  }
  add_buttons();
  redraw();
}

void PartyScreen::add_chosen_row() {
  constexpr int pitch = 56;
  // Centres the row: two characters take 112 of the 328, so the first button stands at 14 + 108 =
  // 122 and the second at 178.
  Rect place{chosen_frame.x + (width - length(selected_) * pitch) / 2, chosen_frame.y, pitch, chosen_frame.h};
  for (const int tag : selected_) {
    const auto button = add<Button>(
        "", [this, tag] { toggle_char(tag); }, place);
    button->borderless = true;
    button->sprite = character(tag)->sprite(1);
    place.x += pitch;
  }
}

void PartyScreen::add_tabs() {
  for (const Tab tab : {Tab::Pool, Tab::Epic}) {
    const auto switch_tab = [this, tab] {
      tab_ = tab;
      // tab_ is set first because edit_mode rebuilds from it. The epic tab ends edit mode, and
      // add_buttons relies on that: "stop editing" and the inert "edit" would otherwise share one
      // frame.
      edit_mode(edit_mode_on_ && tab == Tab::Pool);
    };
    const auto button = add<Button>(tab == Tab::Pool ? "characters" : "epic characters", switch_tab,
                                    half(tabs_frame, static_cast<int>(tab)));
    // Both are set, since back_color is what is drawn now and base_back_color is what look_up
    // restores after a press.
    button->back_color = button->base_back_color = tab == tab_ ? palette::select : palette::label;
  }
}

void PartyScreen::add_box(int tag, Rect place) {
  const EntityRef& shown = character(tag);
  if (!shown) {
    add_explained("create", place, "Create a new character.", [this, tag] { new_char(tag, std::nullopt); });
    return;
  }
  const std::string race = shown->race;
  const auto box = edit_mode_on_ ? add_explained("change", place, "Change the characters stats.",
                                                 [this, tag, race] { new_char(tag, race); })
                                 : add_explained(shown->name, place, race_sheet(game(), race).value_or("?"),
                                                 [this, tag] { toggle_char(tag); });
  box->sprite = shown->sprite(1);
  box->back_color = box->base_back_color = has_item(selected_, tag) ? palette::select : palette::label;
}

void PartyScreen::add_buttons() {
  if (edit_mode_on_) {
    add_explained("reset all", half(exits_frame, 0), "Reset all characters to their default stats.",
                  [this] { ask_to_reset(); });
    add_explained("stop editing", half(options_frame, 0), "Disable edit mode, so you can select your party.",
                  [this] { edit_mode(false); });
  } else {
    add_explained("cancel", half(exits_frame, 0), "Return to main menu.", [this] { leave(); });
  }
  if (tab_ == Tab::Epic) {
    // Inert here, yet as plain to read as a button that cannot act.
    const auto edit = add<Label>("edit", half(options_frame, 0));
    edit->back_color = palette::grey;
    edit->text_color = palette::white;
  } else if (!edit_mode_on_) {
    add_explained("edit", half(options_frame, 0),
                  "Enable edit mode, where you can delete and create characters, and reset all characters to their "
                  "default stats.",
                  [this] { edit_mode(true); });
  }
  if (!selected_.empty()) {
    const auto enter = add_explained("enter world", half(exits_frame, 1),
                                     "Enter the game world with your selected party.", [this] { finish_action(); });
    enter->back_color = enter->base_back_color = palette::button2;
  }
  const auto next_bonus = [this] {
    bonus_ = (bonus_ + 1) % (best_starting_bonus + 1);
    select_party();
  };
  add_explained(fmt::format("bonus @+{}@", bonus_), half(options_frame, 1),
                "Select the starting bonus you want to give your party. This will affect the quality of items and "
                "spells they start with. If you are having trouble defeating enemies, try giving your party a bonus.",
                next_bonus);
  add<Label>(bonus_names.at(bonus_), bonus_name_frame)->borderless = true;
}

std::shared_ptr<Button> PartyScreen::add_explained(std::string text, Rect place, std::string help,
                                                   Button::Callback action) {
  // Help mode is read at the press, not when the button is built, so switching it needs no
  // rebuild.
  const auto act_or_explain = [this, help = std::move(help), action = std::move(action)] {
    if (ui().help_enabled) return ui().message_pane->show_info(help);
    action();
  };
  return add<Button>(std::move(text), act_or_explain, place);
}

void PartyScreen::draw(Drawing& drawing) {
  drawing.leather(frame());
  if (tab_ == Tab::Pool && draw_categories_) draw_categories(drawing);
  Control::draw(drawing);
}

void PartyScreen::draw_categories(Drawing& drawing) const {
  for (const ColumnGroup& category : column_groups) {
    // The fighters' outline runs from x 15 to 177 and the rogues' starts at 179, so neighbours
    // stay 2 apart.
    const Rect heading{grid_frame.x + category.first_column * box_pitch.w + 1, grid_frame.y - heading_height,
                       category.columns * box_pitch.w - 2, heading_height};
    drawing.outline({heading.x, heading.y, heading.w, heading.h + grid_frame.h + 1}, palette::border);
    drawing.text(category.name, heading, {.color = palette::highlight, .align = Align::Center});
  }
}

}  // namespace tarnwick
