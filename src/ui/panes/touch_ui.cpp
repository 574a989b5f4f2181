/*
 * Slides four panes in from the edges of the screen and back, and runs the corner buttons for
 * saving, options and help. Swipe compares the open pane in current_ with the rule for the
 * direction, then sends that pane back, bounces it or brings another in. These moves go through
 * slide, which holds busy_ until the animation ends, so that a second move can't start meanwhile.
 * queue_swipe wraps Swipe in a task that locks input and waits for busy_ to clear.
 */
#include "ui/panes/touch_ui.h"

#include <utility>

#include "game/action/action.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/persistence/save_game.h"
#include "host/device.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "host/map/minimap.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/view/sprites.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr int hud_button_side = TouchUI::hud_side;
constexpr int edge_margin = 8;
constexpr int bounce_distance = 50;
constexpr int bar_bounce_height = 100;
constexpr double pane_volume = 0.1;

// A swipe has two meanings: with nothing open it brings in the pane from the far edge, and it
// sends back the pane lying on the edge it moves towards. Swiping left brings in Right but sends
// back Left. A null sound is silent.
struct SwipeRule {
  const char* ident;
  Pane brings_in;
  Pane sends_back;
  const char* sound = nullptr;
};

SwipeRule rule_for(Direction direction) {
  switch (direction) {
    case Direction::Left: return {"swipe_left", Pane::Right, Pane::Left, "inventory"};
    case Direction::Right: return {"swipe_right", Pane::Left, Pane::Right, "spellbook"};
    case Direction::Down: return {"swipe_down", Pane::Top, Pane::Bottom};
    case Direction::Up: break;
  }
  return {"swipe_up", Pane::Bottom, Pane::Top};
}

enum class Corner { TopRight, BottomRight, BottomLeft };

// On a 400 by 800 screen with a bottom inset of 20, right is 356 and bottom is 736. The inset
// lifts only the two lower buttons.
Point corner_point(const Ui& ui, Corner corner) {
  const Size screen = ui.host.panels.screen_size();
  const int right = screen.w - hud_button_side;
  const int bottom = screen.h - hud_button_side - ui.host.panels.bottom_inset();
  switch (corner) {
    case Corner::TopRight: return {right, 0};
    case Corner::BottomRight: return {right, bottom};
    case Corner::BottomLeft: break;
  }
  return {0, bottom};
}

// The name is joined straight onto data_folder, with no separator added.
std::string help_marker(const Ui& ui) { return ui.host.platform.data_folder + "onboardhelp"; }

}  // namespace

/// Only a picture, and it acts when it is pressed.
class TouchUI::HudButton : public Button {
 public:
  HudButton(Ui& ui, std::string_view image, Corner corner, Callback on_press)
      : Button{ui}, corner_{corner}, on_press_{std::move(on_press)} {
    sprite = ui.host.sprites.image("ui/", image);
    const Point at = corner_point(ui, corner);
    set_frame({at.x, at.y, hud_button_side, hud_button_side});
    set_view();
  }

  // Only the origin is worked out again, as the side is fixed. This is why the button remembers
  // its corner.
  void screen_resized(Size) override { set_origin(corner_point(ui(), corner_)); }

  double opacity = 0.4;

  void draw(Drawing& drawing) override {
    SpriteStyle style{.opacity = opacity};
    if (outline_sprite) style.outline = palette::highlight;
    drawing.sprite(sprite, frame(), style);
  }

  bool click(Point) override {
    on_press_();
    return true;
  }

 private:
  Corner corner_;
  Callback on_press_;
};

// A pane can't tell by itself whether it should be shown or parked, so it asks TouchUI, which
// holds current_.
void TouchPane::screen_resized(Size) { ui().touch->place(*this); }

TouchUI::TouchUI(Ui& ui) : ui_{ui} {
  save_button_ = std::make_shared<HudButton>(ui, "save", Corner::BottomRight, [&ui] {
    if (ui.help_enabled) return ui.message_pane->show_info("Saves the game if not in combat.");
    // A save that the button refuses leaves the autosave clock alone, so that the end of a fight still saves.
    if (saving_refused(ui.game)) return say_why_no_saving(ui.game);
    SaveGame(ui.game);
  });
  settings_button_ = std::make_shared<HudButton>(ui, "gear", Corner::TopRight, [this] { show_options(); });
  help_button_ = std::make_shared<HudButton>(ui, "help", Corner::BottomLeft, [this] { toggle_help(); });
  help_button_->view()->stay_on_top();
  // The areas are worked out at each call, so they follow the present screen size and the
  // minimap's setting.
  ui.host.text_panes.keep_clear_of([this] {
    std::vector<Rect> areas = hud_areas();
    if (!ui_.host.minimap.switched_off()) areas.push_back(ui_.host.minimap_frame());
    return areas;
  });
}

// The function handed over in the constructor captures this, so it has to be replaced before the
// object is gone.
TouchUI::~TouchUI() { ui_.host.text_panes.keep_clear_of({}); }

// The pane must be stored first, because pane and parked_point find it through panes_. It must
// also have its size by now, since the parking place depends on it.
void TouchUI::install(Pane edge, std::shared_ptr<TouchPane> new_pane) {
  panes_.at(static_cast<std::size_t>(edge)) = std::move(new_pane);
  TouchPane& installed = pane(edge);
  installed.set_view();
  if (edge == Pane::Top) installed.view()->stay_on_top();
  installed.set_origin(parked_point(edge));
  installed.set_visible(false);
}

void TouchUI::place(const TouchPane& placed) {
  // The running slide would go on towards its old target, so the request is only noted, and slide
  // places all the panes when it ends.
  if (busy_) {
    place_after_slide_ = true;
    return;
  }
  for (std::size_t index = 0; index < panes_.size(); ++index) {
    if (panes_.at(index).get() != &placed) continue;
    const auto edge = static_cast<Pane>(index);
    pane(edge).set_origin(current_ == edge ? shown_point(edge) : parked_point(edge));
  }
}

TouchPane& TouchUI::pane(Pane edge) const {
  const auto& installed = panes_.at(static_cast<std::size_t>(edge));
  require(installed, "no pane is installed at that edge");
  return *installed;
}

// A 300 by 460 pane centred at x 50 on a screen 400 wide stays at 50, since 50 is under half its
// width. On a 1000 by 600 screen without inset, centred at (350, 70), it ends at 530, above the
// corner buttons at 556, so it stands 8 pixels from its edge. With the height at 500 and the pane
// at y 20 it would meet the buttons, and moves in to 52.
Point TouchUI::shown_point(Pane edge) const {
  const Panels& panels = ui_.host.panels;
  const Size size = pane(edge).frame().size();
  const Point centred = panels.centered(size);
  // Where the screen is hardly wider than a pane, the pane stands in the middle. Otherwise it keeps to its edge, but
  // clear of the corner buttons where the screen is too low for it to pass between them.
  const int lowest_corner = panels.screen_size().h - hud_button_side - panels.bottom_inset();
  const bool meets_corners = centred.y < hud_button_side || centred.y + size.h > lowest_corner;
  const int beside = meets_corners ? hud_button_side + edge_margin : edge_margin;
  const int side = centred.x < size.w / 2 ? centred.x : beside;
  switch (edge) {
    case Pane::Left: return {side, centred.y};
    case Pane::Right: return {panels.screen_size().w - size.w - side, centred.y};
    case Pane::Bottom: return {centred.x, panels.screen_size().h - size.h - panels.bottom_inset()};
    case Pane::Top: break;
  }
  return centred;
}

// Each pane waits 8 pixels beyond its edge and keeps its shown position on the other axis, so it
// slides in a straight line. A Left pane 300 wide waits at x -308.
Point TouchUI::parked_point(Pane edge) const {
  const Size screen = ui_.host.panels.screen_size();
  const Size size = pane(edge).frame().size();
  const Point shown = shown_point(edge);
  switch (edge) {
    case Pane::Left: return {-size.w - edge_margin, shown.y};
    case Pane::Right: return {screen.w + edge_margin, shown.y};
    case Pane::Bottom: return {shown.x, screen.h + edge_margin};
    case Pane::Top: break;
  }
  return {shown.x, -size.h - edge_margin};
}

// Sideways bounces start from the centre for pane_size, not from the pane's own size. The bar
// instead rises until its top is 100 pixels above the screen's bottom, at 700 on a screen 800
// high.
Point TouchUI::bounce_point(Pane edge, Direction direction) const {
  const Point centred = ui_.host.panels.centered(pane_size);
  switch (direction) {
    case Direction::Left: return centred - Point{bounce_distance, 0};
    case Direction::Right: return centred + Point{bounce_distance, 0};
    case Direction::Down: return {shown_point(edge).x, centred.y + bounce_distance};
    case Direction::Up: break;
  }
  const int top =
      edge == Pane::Bottom ? ui_.host.panels.screen_size().h - bar_bounce_height : centred.y - bounce_distance;
  return {shown_point(edge).x, top};
}

void TouchUI::slide(Pane edge, Point to, std::function<void()> done) {
  busy_ = true;
  pane(edge).animate(to, [this, done = std::move(done)] {
    // Cleared before done runs, so that done can start the next slide, as bounce does, or call
    // something that refuses to act while busy, as show_options does.
    busy_ = false;
    if (done) done();
    // If done has started another slide, the test stops at busy_ and leaves the note standing for
    // the end of that slide.
    if (busy_ || !std::exchange(place_after_slide_, false)) return;
    for (const auto& installed : panes_) {
      if (installed) place(*installed);
    }
  });
}

void TouchUI::slide_in(Pane edge, std::function<void()> done) {
  Game& game = ui_.game;
  // Actors outside the main party are not handed over, so the pane then keeps the character it
  // had.
  if (game.env.actor && in_main_party(*game.env.actor)) pane(edge).set_character(*game.env.actor);
  pane(edge).show(Stacking::Beneath);
  // The bar leaves the map in use, so only the other panes drop the planned steps and hide the
  // minimap.
  if (edge != Pane::Bottom) {
    game.pather.clear_steps();
    ui_.host.minimap.shown = false;
  }
  ui_.menu->hide();
  slide(edge, shown_point(edge), [this, edge, done = std::move(done)] {
    // Set before done, so that done already finds this pane open.
    current_ = edge;
    if (done) done();
  });
}

void TouchUI::send_back(Pane edge) {
  if (!ui_.host.minimap.switched_off()) ui_.host.minimap.shown = true;
  slide(edge, parked_point(edge), [this, edge] {
    pane(edge).hide();
    current_.reset();
    // Closing a pane brings the bar back by a queued swipe up. The bar itself is excepted, or it
    // would return as soon as it was sent away.
    if (edge != Pane::Bottom) queue_swipe(Direction::Up);
  });
}

// Two slides in a row, out to via and home again. current_ stays as it is, since the pane never
// closes.
void TouchUI::bounce(Pane edge, Point via) {
  slide(edge, via, [this, edge] { slide(edge, shown_point(edge), {}); });
}

void TouchUI::show_options() {
  if (busy_ || ui_.game.queue.input_locked()) return;
  if (current_) {
    // The second call comes once the pane is hidden and current_ is empty, so it goes on to the
    // branch below.
    hide(true, [this] { show_options(); });
  } else if (!ui_.host.panels.any_modal()) {
    slide_in(Pane::Top);
  }
}

// When the call is refused, then is dropped without being run. Otherwise it runs after current_ is
// cleared, at once if the hiding isn't animated.
void TouchUI::hide(bool animated, std::function<void()> then) {
  if (!current_ || busy_ || ui_.game.queue.input_locked()) return;
  const Pane edge = *current_;
  const auto finish = [this, edge, then = std::move(then)] {
    pane(edge).hide();
    current_.reset();
    if (then) then();
  };
  if (animated) return slide(edge, parked_point(edge), finish);
  pane(edge).set_origin(parked_point(edge));
  finish();
}

// unlocked gets past the input lock only; a slide in progress or a game that isn't running still
// stops the swipe.
void TouchUI::Swipe(Direction direction, bool unlocked) {
  Game& game = ui_.game;
  if (busy_ || !game.IsInGame || (!unlocked && game.queue.input_locked())) return;
  // The options step aside while a help box explains one of their rows, and the box puts them back when it goes: sent
  // away meanwhile, they would come back parked off the screen and, being modal, hold off every pane and the bar.
  if (current_ && current_ != Pane::Bottom && !pane(*current_).visible()) return;
  const SwipeRule rule = rule_for(direction);
  // All but the options show a hero, and the editor can take every hero out of the game.
  const bool someone_to_show = rule.brings_in == Pane::Top || !game.main_party.members.empty();
  const bool room_for_a_pane = !ui_.host.panels.any_modal() && someone_to_show;

  if (current_ == Pane::Bottom && (direction == Direction::Left || direction == Direction::Right) && someone_to_show) {
    // With current_ emptied here, the same swipe goes on to the last branch below and brings in
    // the side pane while the bar leaves.
    current_.reset();
    const auto park = [this] { pane(Pane::Bottom).hide(); };
    // With nothing to follow it, the bar's own slide holds off other swipes.
    if (room_for_a_pane) {
      // This goes round slide on purpose: two slides would share busy_, and the first to finish
      // would clear it while the other pane was still moving.
      pane(Pane::Bottom).animate(parked_point(Pane::Bottom), park);
    } else {
      slide(Pane::Bottom, parked_point(Pane::Bottom), park);
    }
  }
  if (current_ == rule.sends_back) {
    // So a swipe down with the bar open puts the bar away, while with a side pane open it only
    // bounces that pane.
    send_back(*current_);
  } else if (current_ && (current_ != Pane::Bottom || direction == Direction::Up)) {
    bounce(*current_, bounce_point(*current_, direction));
  } else if (!current_ && room_for_a_pane) {
    if (rule.sound) play_sound(game, rule.sound, pane_volume);
    slide_in(rule.brings_in, [&game, edge = rule.brings_in] {
      // The save waits for the pane to arrive.
      if (edge != Pane::Bottom) SaveGameIfNeeded(game);
    });
  }
  ui_.menu->hide();
}

void TouchUI::queue_swipe(Direction direction) {
  Game& game = ui_.game;
  queue_first(game, make_task(game, {.name = "swipe", .ident = rule_for(direction).ident, .lock_input = true},
                              [=, this, &game] {
                                if (!game.IsInGame) game.log.line("Can't swipe while not in game world!");
                                try {
                                  // The task itself locks input, so without true the swipe would
                                  // be refused by its own lock.
                                  Swipe(direction, true);
                                } catch (const std::exception& error) {
                                  // Left set after a failure, busy_ would make later calls to
                                  // Swipe, hide and show_options return at once.
                                  busy_ = false;
                                  const std::string_view ident = rule_for(direction).ident;
                                  // The ident is cut after its underscore, so "swipe_left" is
                                  // logged as "left".
                                  game.log.fault("Error in SwipeAction with direction {} : {}",
                                                 ident.substr(ident.find('_') + 1), error.what());
                                  return done;
                                }
                                constexpr int glance = 10;
                                while (busy_) hold(game, glance);
                                return done;
                              }));
}

void TouchUI::swipe(Direction direction, bool unlocked) {
  if (!unlocked && ui_.game.queue.input_locked()) return;
  queue_swipe(direction);
  if (in_action(ui_.game)) pause(ui_.game);
}

// True means that the swipe is queued, not that the bar is gone. A bar still sliding in isn't
// current yet, so the answer is then false.
bool TouchUI::HideMeek() {
  if (current_ != Pane::Bottom || !ui_.host.device.swipes_enabled()) return false;
  swipe(Direction::Down, true);
  return true;
}

void TouchUI::set_hud_visible(bool visible) {
  for (const auto& button : {save_button_, settings_button_, help_button_}) button->set_visible(visible);
}

// The save button stands for the group, because show_help_button can show the help button alone.
bool TouchUI::hud_shown() const { return save_button_->visible(); }

void TouchUI::set_hud_opacity(double opacity) {
  for (const auto& button : {save_button_, settings_button_, help_button_}) button->opacity = opacity;
  help_button_->redraw();
}

void TouchUI::show_help_button() { help_button_->show(); }

const Button& TouchUI::help_button() const { return *help_button_; }

std::vector<Rect> TouchUI::hud_areas() const {
  std::vector<Rect> areas;
  for (const Corner corner : {Corner::TopRight, Corner::BottomRight, Corner::BottomLeft}) {
    const Point at = corner_point(ui_, corner);
    areas.push_back({at.x, at.y, hud_button_side, hud_button_side});
  }
  // shown_point fails on an edge without a pane, so the bar's strip is added only once the bar is
  // installed. It takes the full width, from the bar's top down to the screen's end.
  if (panes_.at(static_cast<std::size_t>(Pane::Bottom))) {
    const Size screen = ui_.host.panels.screen_size();
    const int top = shown_point(Pane::Bottom).y;
    areas.push_back({0, top, screen.w, screen.h - top});
  }
  return areas;
}

bool TouchUI::help_was_tried() const { return file_exists(help_marker(ui_)); }

void TouchUI::set_help(bool enabled) {
  // The outline around the help button is the visible sign of the mode, so both are set together.
  ui_.help_enabled = help_button_->outline_sprite = enabled;
  help_button_->redraw();
  ui_.menu->refresh_buttons();
  ui_.submenu->refresh_buttons();
  // An explanation left on the screen would take the next tap, which is now meant for the game.
  if (!enabled) ui_.message_pane->end_help_mode();
}

void TouchUI::toggle_help() {
  set_help(!ui_.help_enabled);
  // The exchange empties tooltip, so the hint is hidden once at most; lock gives null if the hint
  // no longer exists.
  if (const auto hint = std::exchange(tooltip, {}).lock()) hint->hide();
  if (ui_.help_enabled) {
    ui_.host.text_panes.show_prompt("tap entity for info\n@(tap here to exit)@", [this] { set_help(false); });
  } else {
    ui_.host.text_panes.hide_prompt();
  }

  // The long explanation is for the first use only. The file written at the end counts by being
  // there, not by what it holds.
  if (help_was_tried()) return;
  ui_.message_pane->show(
      "You've enabled @help@ mode! Tap an entity or button to get more info about it. It works in your @inventory@ and "
      "@spellbook@ screens too. Tap the help icon again to disable help mode.",
      {{"ok", [this] { ui_.message_pane->hide(); }}}, true);
  write_file(help_marker(ui_), "");
}

}  // namespace tarnwick
