/*
 * Shows one caster's known spells, prepared and queued copies and the party's mushrooms, and lets
 * taps change them. set_character picks the caster and clears what was left from the previous one;
 * refresh then rebuilds the buttons and the stock from the game's own records, which the pane does
 * not copy. The click handlers change those records or the selection and call refresh themselves,
 * since nothing here watches for changes. A refusal is kept in turned_down_, which draw shows in
 * place of the hint until a later tap clears it.
 */
#include "ui/panes/spellbook_pane.h"

#include <algorithm>
#include <array>

#include "game/base/env.h"
#include "game/character/spellbook.h"
#include "game/entities/item_info.h"
#include "game/magic/cast.h"
#include "game/magic/mushrooms.h"
#include "host/host.h"
#include "host/panels/text_layout.h"
#include "host/panels/text_panes.h"
#include "host/view/sprites.h"
#include "ui/panes/party_row.h"
#include "ui/panes/spell_levels.h"
#include "ui/ui.h"
#include "ui/widgets/item_grid.h"
#include "ui/widgets/message_pane.h"
#include "ui/widgets/tabs.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int copies_per_level = 6;
constexpr int spells_per_row = 4;
// This order fixes both the cells of the stock and the costs drawn above them, so the two stay in
// line.
constexpr std::array strip_colors{Flavor::Black, Flavor::Red, Flavor::Green, Flavor::Blue, Flavor::White};

constexpr int margin = 14;
constexpr int width = TouchUI::pane_size.w - 2 * margin;
constexpr int gap = 3;
constexpr int close_width = 36;
constexpr int caption_height = 14;
/// Room for the hint beside the mushrooms.
constexpr int hint_columns = 12;
constexpr Rect tabs_frame{margin, margin, width, 24};
constexpr Rect known_frame{margin, tabs_frame.bottom() + gap, width, 150};
constexpr Rect close_frame{margin, known_frame.bottom() + gap, close_width, 46};
constexpr Rect party_frame{close_frame.right() + gap, close_frame.y, width - close_width - gap, close_frame.h};
constexpr Rect costs_frame{margin, party_frame.bottom() + 1, width, caption_height};
constexpr Rect stock_frame{margin, costs_frame.bottom(), width, 40};
// The room above the columns takes the level captions, which draw_column_rules puts at a negative
// y.
constexpr Rect columns_frame{margin, stock_frame.bottom() + caption_height + 2, width, 135};
// The gap is added once because the last column needs none after it: a width of 270 would give a
// pitch of 273 / 3 = 91, that is three columns of 88 with two gaps of 3.
constexpr int column_pitch = (width + gap) / spell_levels;
// 136 / 6 gives a pitch of 22, so a slip is 21 high with one pixel below it.
constexpr int slip_pitch = (columns_frame.h + 1) / copies_per_level;

constexpr Color faded_ink = rgb(0x7d6648);
constexpr Color red_ink = rgb(0xb8281c);
constexpr Color blue_ink = rgb(0x1f4fa8);

/// In the coordinates of the box that holds the columns.
Rect slip_frame(int level, int place, int pitch = slip_pitch) {
  return {(level - 1) * column_pitch, place * pitch, column_pitch - gap, pitch - 1};
}

/// A name that is too long for the box is made smaller.
void draw_name(Drawing& drawing, std::string_view name, Rect box, Color color, double size) {
  // A name 100 wide in a box of 84 gets the scale 80 / 100 = 0.8, while a short one keeps the size
  // asked for. The lower bound of 1 prevents a division by zero for an empty name.
  const double fitting = 1.0 * (box.w - 4) / std::max(text_size(name).w, 1);
  drawing.text(name, box, {.color = color, .align = Align::Center, .size = std::min(size, fitting), .leading = 0});
}

/// A known spell: its picture, a pip for each rank, and its name.
class SpellButton : public Button {
 public:
  SpellButton(Ui& ui, const Spell& spell, int ranks, bool selected)
      : Button{ui, spell.name}, ranks_{ranks}, selected_{selected} {
    sprite = ui.host.sprites.image("spells/", spell.sprite);
  }

  void draw(Drawing& drawing) override {
    const Rect box = frame();
    if (selected_ || outline_sprite) drawing.canvas().fill_rounded(box, 3, palette::highlight.faded(0.4));
    if (selected_) drawing.outline(box, palette::brown);
    // The picture shrinks when the grid has more rows: three rows make cells 50 high, which leaves
    // at most 50 - 14 - 2 = 34 for it.
    const int side = std::min(CellGrid::item_size, box.h - caption_height - 2);
    const Rect picture{box.x + (box.w - side) / 2, box.y + (box.h - side - caption_height) / 2 + 1, side, side};
    drawing.sprite(sprite, picture);
    draw_pips(drawing, picture);
    draw_name(drawing, text, {box.x, picture.bottom(), box.w, caption_height}, palette::ink, 0.9);
  }

 private:
  void draw_pips(Drawing& drawing, Rect picture) const {
    constexpr int side = 6;
    // Centres the whole group of pips: three take 18 pixels, so the first starts 9 left of the
    // picture's middle.
    const int left = picture.x + (picture.w - ranks_ * side) / 2;
    for (int rank = 0; rank < ranks_; ++rank) {
      const Rect pip{left + rank * side, picture.bottom() - side, side, side};
      drawing.canvas().fill_rounded(pip, side / 2.0, palette::ink);
      drawing.canvas().fill_rounded(RectInset(pip, 1, 1), side / 2.0 - 1, palette::highlight);
    }
  }

  int ranks_;
  bool selected_;
};

/// One prepared or queued copy of a spell.
class Slip : public Button {
 public:
  using Button::Button;

  // Tells a queued copy from the prepared ones, which share its column and its shape.
  void make_pale() {
    back_color = base_back_color = palette::white;
    text_color = rgb(0x6f695f);
  }

  void draw(Drawing& drawing) override {
    drawing.plate(frame(), *back_color);
    draw_name(drawing, text, frame(), text_color, 1);
  }
};

// Both the grid and the columns take their spells from here, so a spell keeps the same relative
// order in both.
std::vector<const Spell*> spells_of_level(const Game& game, const Entity& caster, int level) {
  const auto by_name = [](const Spell* a, const Spell* b) { return a->name < b->name; };
  return sorted(filtered(known_spells(game, caster), [=](const Spell* each) { return each->level == level; }), by_name);
}

void ShowSpellInfo(Game& game, const Spell& spell, Entity& caster) {
  // The cast is made only so that its description can be read; it is not queued here.
  game.host.text_panes.show_book(spell.name + "\n\n" + GetInfo(*make_cast(game, spell, caster)));
}

}  // namespace

Spellbook::Spellbook(Ui& ui) : TouchPane{ui} {
  modal = true;
  set_size(TouchUI::pane_size);
  add<Tabs>(tabs_frame, std::vector<std::string>{"Level 1", "Level 2", "Level 3"},
            [this](int tab) { click_level_tab(tab + 1); });
  known_ = add<Box>();
  known_->set_frame(known_frame);
  add<Button>(
      "<", [&ui] { ui.touch->queue_swipe(Direction::Left); }, close_frame);
  party_ = add<PartyRow>(party_frame, [this](Entity& member, Point) {
    // During a fight the pane stays with its caster: a tap on another member is refused with a
    // reason, and a tap on the same one does nothing.
    if (!game().env.combat) return set_character(member);
    if (&member != caster_.get()) turn_down("not during a fight");
  });
  recipe_ = add<Collection>(Size{length(strip_colors), 1});
  // Aligning the stock to the right leaves the left of the strip free for the hint. It relies on
  // the width the collection got when it was made.
  recipe_->set_origin({stock_frame.right() - recipe_->frame().w, stock_frame.y});
  columns_ = add<Box>();
  columns_->set_frame(columns_frame);
}

void Spellbook::set_character(Entity& caster) {
  caster_ = caster.ref();
  turned_down_.clear();
  // This must come before refresh, which marks the selected spell in the grid; otherwise the last
  // caster's choice would carry over to this one.
  selected_ = priced_ = nullptr;
  party_->rebuild(caster);
  refresh();
}

void Spellbook::refresh() {
  // A level tab can be tapped before a caster has been set, and the fill functions dereference it.
  if (!caster_) return;
  fill_known();
  // The three levels share this box, so it is emptied once here; clearing it in fill_column would
  // remove the levels already filled.
  columns_->remove_all_children();
  for (int level = 1; level <= spell_levels; ++level) fill_column(level);
  recipe_->items = transformed_array(strip_colors, [this](Flavor color) {
    return Collection::Entry{host().sprites.image("items/", fmt::format("mushroom{}", name_of(color))),
                             game().mushrooms.stock[color]};
  });
}

void Spellbook::fill_known() {
  known_->remove_all_children();
  const std::vector<const Spell*> spells = spells_of_level(game(), *caster_, level_shown_);
  // Rounds up to whole rows: nine spells need (9 + 3) / 4 = 3. At least two rows are used, so a
  // few spells do not get cells as high as the box, and an empty level does not divide by zero
  // below.
  const int rows = std::max(2, (length(spells) + spells_per_row - 1) / spells_per_row);
  const Size cell{known_frame.w / spells_per_row, known_frame.h / rows};
  for (const Spell* spell : spells) {
    const int place = known_->child_count();
    // The rank counts from zero here, so one is added and a spell of rank 0 still shows a pip.
    const auto button = known_->add<SpellButton>(*spell, spell_rank(*caster_, *spell) + 1, spell == selected_);
    // Fills the rows from the left: place 5 goes to the second cell of the second row.
    button->set_frame({place % spells_per_row * cell.w, place / spells_per_row * cell.h, cell.w, cell.h});
    button->action = [this, spell] { click_known(*spell); };
  }
}

void Spellbook::fill_column(int level) {
  std::vector<std::shared_ptr<Slip>> slips;
  const std::vector<const Spell*> spells = spells_of_level(game(), *caster_, level);
  const Character& record = *caster_->character;
  for (const Spell* spell : spells) {
    for (int copy = 0; copy < value_of(record.spellbook, spell->ident); ++copy) {
      slips.push_back(columns_->add<Slip>(spell->name, [this, spell] { click_prepared(*spell); }));
    }
  }
  // A second pass over the same spells puts all the queued copies below all the prepared ones.
  for (const Spell* spell : spells) {
    for (int copy = 0; copy < value_of(record.queued_spells, spell->ident); ++copy) {
      slips.push_back(columns_->add<Slip>(spell->name, [this, spell] { click_queued(*spell); }));
      slips.back()->make_pale();
    }
  }
  // Preparing beside queued copies of other spells can overfill a column.
  const int pitch = (columns_frame.h + 1) / std::max(length(slips), copies_per_level);
  // The slips get their frames only now, as the pitch depends on how many there are: eight give
  // 136 / 8 = 17, while six or fewer keep 22 and fit the slots drawn behind them.
  for (int place = 0; place < length(slips); ++place) slips[place]->set_frame(slip_frame(level, place, pitch));
}

// Changes only the grid of known spells; the columns below show all the levels whatever the tab.
void Spellbook::click_level_tab(int level) {
  level_shown_ = level;
  turned_down_.clear();
  refresh();
}

void Spellbook::click_known(const Spell& spell) {
  // Cleared before anything else, so that a refusal from prepare_or_queue outlasts the refresh at
  // the end.
  turned_down_.clear();
  if (ui().help_enabled) {
    ShowSpellInfo(game(), spell, *caster_);
  } else if (std::exchange(selected_, &spell) == &spell) {
    // Reached only if the spell was already selected: the first tap selects, and each further tap
    // prepares or queues one more copy. In help mode the selection is left alone.
    prepare_or_queue(spell);
  }
  priced_ = &spell;
  refresh();
}

void Spellbook::prepare_or_queue(const Spell& spell) {
  const int prepared = count_prepared_spells(game(), *caster_, spell.level);
  if (prepared >= copies_per_level) return turn_down(fmt::format("level {} is full", spell.level));
  // Queued copies count against the room for queueing but not against preparing. With four
  // prepared and two queued, preparing is still tried; if it fails, 4 + 2 is not below 6 and the
  // spell is turned down.
  const bool room_to_queue = prepared + count_queued_spells(game(), *caster_, spell.level) < copies_per_level;
  if (!prepare(game(), *caster_, spell)) {
    if (!room_to_queue) return turn_down(fmt::format("level {} is full", spell.level));
    ++caster_->character->queued_spells[spell.ident];
  }
  caster_->changed();
}

void Spellbook::turn_down(std::string why) {
  turned_down_ = std::move(why);
  redraw();
}

void Spellbook::click_prepared(const Spell& spell) {
  turned_down_.clear();
  if (ui().help_enabled) {
    return ui().message_pane->show_info(
        "Tap this button to @unprepare@ a spell and free up it's mushrooms for other spells.");
  }
  if (game().env.combat) return turn_down("not during a fight");
  // The check keeps the count from going below zero and returns mushrooms only for a copy that was
  // really there.
  if (int& copies = caster_->character->spellbook[spell.ident]; copies > 0) {
    --copies;
    for (const auto& [color, count] : spell.ingredients) game().mushrooms.stock[color] += count;
    caster_->changed();
  }
  // The cost shown may belong to a spell looked up in help mode; it goes back to the selected one,
  // if there is one.
  if (selected_) priced_ = selected_;
  refresh();
}

void Spellbook::click_queued(const Spell& spell) {
  turned_down_.clear();
  if (ui().help_enabled) {
    return ui().message_pane->show_info(
        "Tap this button to @unqueue@ a spell, it will @not@ be automatically prepared the next time you find "
        "sufficient mushrooms.");
  }
  if (game().env.combat) return turn_down("not during a fight");
  int& copies = caster_->character->queued_spells[spell.ident];
  // No mushrooms are returned, unlike for a prepared copy, because queueing only raises this
  // count.
  copies = std::max(copies - 1, 0);
  caster_->changed();
  refresh();
}

void Spellbook::draw(Drawing& drawing) {
  drawing.leather(frame());
  drawing.parchment(RectInset(frame(), Drawing::leather_margin - 2, Drawing::leather_margin - 2));
  if (known_->children().empty()) {
    drawing.text("no spells of this level", known_frame, {.color = faded_ink, .align = Align::Center});
  }
  if (!turned_down_.empty()) {
    drawing.text(wrapped(turned_down_, hint_columns), stock_frame, {.color = red_ink, .size = 0.9});
  } else {
    drawing.text(selected_ ? "tap it again\nto prepare" : "mushrooms", stock_frame, {.color = faded_ink, .size = 0.9});
  }
  draw_costs(drawing);
  // The empty slots are painted before the children, so that the slips cover them.
  draw_column_rules(drawing);
  TouchPane::draw(drawing);
}

void Spellbook::draw_costs(Drawing& drawing) const {
  if (!priced_) return;
  drawing.text("cost", costs_frame, {.color = faded_ink, .size = 0.9});
  Rect label{recipe_->frame().x + CellGrid::border, costs_frame.y, CellGrid::item_size, costs_frame.h};
  for (const Flavor color : strip_colors) {
    if (const auto need = priced_->ingredients.find(color); need != priced_->ingredients.end()) {
      // With a need of 3, a stock of 2 is drawn in red and a stock of 3 in blue.
      const bool lacking = game().mushrooms.stock[color] < need->second;
      drawing.text(std::to_string(need->second), label,
                   {.color = lacking ? red_ink : blue_ink, .align = Align::Center, .size = 1.1});
    }
    // The label moves on even for a colour the spell does not need, or the later numbers would
    // stand over the wrong mushrooms.
    label.x += CellGrid::item_size;
  }
}

void Spellbook::draw_column_rules(Drawing& drawing) const {
  // slip_frame counts from the corner of the columns' box, so drawing is shifted there and the
  // slots line up with the slips.
  const Drawing::Offset offset{drawing, columns_frame.origin()};
  for (int level = 1; level <= spell_levels; ++level) {
    const Rect top = slip_frame(level, 0);
    drawing.text(fmt::format("level {}", level), {top.x, -caption_height, top.w, caption_height},
                 {.color = faded_ink, .align = Align::Center, .size = 0.9});
    for (int place = 0; place < copies_per_level; ++place) {
      drawing.canvas().fill_rounded(slip_frame(level, place), 2, palette::brown.faded(0.14));
    }
  }
}

}  // namespace tarnwick
