/*
 * Builds a menu as a column of entries and keeps their captions, sizes and places in step with
 * help mode. The insert functions make entries, and insert_entry() also records each plain caption
 * in `captions_`, from which the button texts can be made anew. show() outlines the entity, then
 * refresh_buttons() has arrange() measure and stack the entries before the menu appears. hide()
 * undoes the outline and forgets the entity, so set_entity() is needed again before the next
 * show() that should outline one.
 */
#include "ui/widgets/menu.h"

#include <utility>

#include "host/host.h"
#include "host/panels/text_layout.h"
#include "host/panels/text_view.h"
#include "host/view/sprites.h"
#include "ui/ui.h"
#include "ui/widgets/item_grid.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int entry_height = 40;
constexpr int icon_width = 22;
constexpr int chance_width = 26;
constexpr int text_columns = 36;

class TextBlock : public Control {
 public:
  TextBlock(Ui& ui, std::string_view text) : Control{ui}, view_{ui.host} {
    view_.set_text(text, text_columns);
    view_.size_to_fit();
    set_size(view_.frame.size());
  }

  void draw(Drawing& drawing) override {
    // The frame is copied at each draw, because arrange() moves the block after the text was laid
    // out.
    view_.frame = frame();
    view_.draw(drawing);
  }
  bool click(Point) override { return true; }

 private:
  TextView view_;
};

/// An entry with the menu's close box at its right.
class CloseRow : public Box {
 public:
  CloseRow(Ui& ui, const std::shared_ptr<Label>& entry, Button::Callback close) : Box{ui}, entry_{entry} {
    insert_child(entry);
    box_ = add<Button>("x", std::move(close));
    box_->text_color = palette::red;
  }

  // Adds a square for the close box to the entry's present width: 120 by 40 gives a row of 160.
  // The entry must have its natural width again by then, or a row once widened would never shrink.
  void size_to_fit() override { fill_width(entry_->frame().w + entry_->frame().h); }

  void fill_width(int width) {
    const int side = entry_->frame().h;
    entry_->set_size({width - side, side});
    box_->set_frame({width - side, 0, side, side});
    set_size({width, side});
  }

 private:
  std::shared_ptr<Label> entry_;
  std::shared_ptr<Button> box_;
};

/// An entry that cannot be chosen now. It answers a tap only by saying why, on its release as a button acts.
class Dud : public Label {
 public:
  Dud(Ui& ui, std::string text, Button::Callback why) : Label{ui, std::move(text)}, why_{std::move(why)} {}

  bool click(Point) override {
    pressed_ = true;
    return true;
  }
  bool click_end(Point) override {
    // Clearing the flag first makes one press answer at most once. A pointer that left in between
    // has cleared it already, so that release says nothing.
    if (std::exchange(pressed_, false) && why_) why_();
    return true;
  }
  void click_exited() override {
    pressed_ = false;
    Label::click_exited();
  }

 private:
  Button::Callback why_;
  bool pressed_ = false;
};

/// Grids keep their size; all else is drawn out to the menu's width.
void widen(Control& entry, int width) {
  if (auto* row = dynamic_cast<CloseRow*>(&entry)) {
    row->fill_width(width);
  } else if (!dynamic_cast<CellGrid*>(&entry)) {
    entry.set_size({width, entry.frame().h});
  }
}

}  // namespace

Menu::Menu(Ui& ui) : Control{ui}, item_height{entry_height}, container_{std::make_shared<Container>(ui)} {}

void Menu::set_entity(EntityRef entity) {
  // The old entity would otherwise keep its outline, since hide() knows only the present one.
  // Setting the same entity again leaves the outline alone.
  if (entity_ && entity_ != entity && visible()) entity_->outline = Outline::None;
  entity_ = std::move(entity);
}

void Menu::dress(Label& entry, const std::string& text) const {
  // `text` must be the plain caption; passing an entry's dressed text would add the suffix a
  // second time.
  entry.text = ui().help_enabled && !no_info ? text + " @info@" : text;
  const int extras = (entry.sprite ? icon_width : 0) + (entry.mod ? chance_width : 0);
  entry.set_size({2 * entry.min_border + text_size(entry.text).w + extras, item_height});
}

void Menu::insert_entry(const std::shared_ptr<Label>& entry, SpriteId icon) {
  entry->align = Align::Left;
  entry->bord_color = palette::text;
  entry->sprite = icon;
  // An empty menu drops every caption, even one whose entry is still held elsewhere; otherwise
  // that entry would go on being dressed for a menu it has left. So this runs before the new entry
  // is inserted.
  std::erase_if(captions_, [&](const Caption& caption) { return children().empty() || caption.entry.expired(); });
  captions_.push_back({entry, entry->text});
  dress(*entry, entry->text);
  if (show_close && children().empty()) {
    add<CloseRow>(entry, [this] { hide(); });
  } else {
    insert_child(entry);
  }
}

std::shared_ptr<Button> Menu::insert_button(std::string text, Button::Callback action, SpriteId icon) {
  if (text.empty()) return nullptr;
  auto button = std::make_shared<Button>(ui(), std::move(text), std::move(action));
  insert_entry(button, icon);
  return button;
}

std::shared_ptr<Button> Menu::insert_help_only(std::string text, Button::Callback action) {
  auto button = insert_button(std::move(text), [&ui = ui(), action = std::move(action)] {
    if (ui.help_enabled) action();
  });
  if (!button) return nullptr;
  button->disabled_text_color = palette::text;
  button->disabled_back_color = palette::label;
  button->set_state(ButtonState::HelpOnly);
  // The last caption is this button's, since insert_button() has just added it. For an empty text
  // nothing was added, hence the return above.
  captions_.back().help_only = true;
  return button;
}

std::shared_ptr<Label> Menu::insert_label(std::string text, SpriteId icon) {
  if (text.empty()) return nullptr;
  auto label = std::make_shared<Label>(ui(), std::move(text));
  insert_entry(label, icon);
  return label;
}

std::shared_ptr<Label> Menu::insert_dud(std::string text, SpriteId icon, Button::Callback why) {
  if (text.empty()) return nullptr;
  auto label = std::make_shared<Dud>(ui(), std::move(text), std::move(why));
  insert_entry(label, icon);
  label->back_color = palette::grey;
  label->text_color = palette::white;
  return label;
}

std::shared_ptr<Button> Menu::insert_action(std::string name, ActionRef action) {
  const auto press = [this, action] {
    ui().clicked = std::static_pointer_cast<Menu>(shared_from_this());
    // In help mode the press explains the action and leaves the menu open; otherwise the menu
    // closes and the action is queued.
    if (ui().help_enabled) return ShowActionInfo(ui(), *action);
    hide();
    queue_first(game(), action);
  };
  auto button = insert_button(std::move(name), press, icon_for(action->duration()));
  if (!button) return nullptr;

  if (const auto chance = action->mod()) {
    // Set after the entry was measured, so its width lacks room for the number until arrange()
    // dresses the button again. The colour follows the rounded value: 0.5 becomes 0 and is grey.
    button->mod = floor_int(chance->value);
    button->mod_color = button->mod > 0 ? palette::green : button->mod < 0 ? palette::red : palette::grey;
  }
  if (action->combo) button->back_color = button->base_back_color = palette::button2;
  return button;
}

void Menu::insert_offer(const Offer& offer) {
  if (const auto* action = std::get_if<ActionRef>(&offer)) {
    insert_action((*action)->name, *action);
  } else {
    insert_dud(std::get<std::string>(offer));
  }
}

void Menu::insert_text(std::string_view text) { add<TextBlock>(text); }

bool Menu::insert_container(Entity& container, bool locked) {
  // The one container is used again and again, so a menu can show only one at a time; a second
  // call changes nothing and answers false.
  if (container_->parent()) return false;
  container_->set_entity(container.ref());
  container_->locked = locked;
  insert_child(container_);
  return true;
}

void Menu::insert_catalog() { add<Catalog>(); }

SpriteId Menu::icon_for(Duration duration) const {
  if (duration == Duration::Instant || duration == Duration::Wait) return {};
  // These two durations borrow the pictures of Free and Standard. Instant and Wait have none, so
  // dress() reserves no room for one.
  if (duration == Duration::FiveFoot) duration = Duration::Free;
  if (duration == Duration::Partial) duration = Duration::Standard;
  return host().sprites.image("actions/", name_of(duration));
}

void Menu::arrange() {
  // Labels keep the suffix they were made with; only buttons follow help mode.
  for (const Caption& caption : captions_) {
    if (const auto button = std::dynamic_pointer_cast<Button>(caption.entry.lock())) dress(*button, caption.text);
  }
  Size size;
  for (const ControlRef& entry : children()) {
    // The button inside was dressed above, but the row still has its old width and must follow
    // before the widest entry is sought.
    if (auto* row = dynamic_cast<CloseRow*>(entry.get())) row->size_to_fit();
    size.w = std::max(size.w, entry->frame().w);
  }
  for (const ControlRef& entry : children()) {
    // Widening comes after all entries are measured, as it needs the greatest width.
    if (view() && !right_to_left) widen(*entry, size.w);
    // Each entry overlaps the one before by 1, so that their borders share a line: three entries
    // of 40 start at 0, 39 and 78, and the menu is 118 high. From right to left, an entry of 100
    // in a menu of 160 starts at 60.
    entry->set_origin({right_to_left ? size.w - entry->frame().w : 0, std::max(size.h - 1, 0)});
    size.h = entry->frame().bottom();
  }
  set_size(size);
}

void Menu::show(Stacking stacking) {
  if (entity_) entity_->outline = Outline::Neutral;
  refresh_buttons();
  Control::show(stacking);
}

void Menu::hide() {
  // A menu that is not showing leaves the outline alone, as it was show() that set it.
  if (entity_ && visible()) entity_->outline = Outline::None;
  entity_ = nullptr;
  if (submenu) submenu->hide();
  Control::hide();
}

void Menu::refresh_buttons() {
  for (const Caption& caption : captions_) {
    const auto button = std::dynamic_pointer_cast<Button>(caption.entry.lock());
    if (!button || !caption.help_only) continue;
    if (!ui().help_enabled) button->set_state(ButtonState::HelpOnly);
    button->back_color = ui().help_enabled ? palette::button : palette::label;
  }
  arrange();
  // Follows arrange(), because keeping the menu on the screen depends on its new size. `origin`
  // itself stays as asked for, so a menu that was pushed inwards can return when it gets smaller.
  if (view()) set_origin(origin, Placement::OnScreen);
  redraw();
}

bool Menu::click(Point point) {
  // A press beside a narrow grid must not reach the map.
  const bool bound = view() != nullptr;
  // Control::click() stands first, since `bound` in its place would cut the test short and no
  // entry would get the press.
  return Control::click(point) || bound;
}

}  // namespace tarnwick
