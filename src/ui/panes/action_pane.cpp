/*
 * Builds the full set of buttons once and, on each update(), puts in the bar those whose check
 * passes for the current actor. Each entry pairs a button with such a check, and layout() then
 * spreads the chosen ones evenly about the middle. A tap either explains the button, when help is
 * enabled, or acts: it queues a swipe to another pane, queues a deed for the actor, or gathers the
 * party. The checks and the taps read the actor afresh, so the buttons need no rebuilding when it
 * changes.
 */
#include "ui/panes/action_pane.h"

#include "game/action/action_registry.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "host/view/sprites.h"
#include "ui/input/keyboard.h"
#include "ui/ui.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr int bar_height = 56;
constexpr Size button_size{46, 46};
// The 46 of the button below this offset ends at 54, inside the bar's height of 56.
constexpr int button_top = 8;

/// A picture over a small caption.
class BarButton : public Button {
 public:
  using Button::Button;

  // The caption takes the lowest 11 of the frame and the picture the rest: a button 46 high has a
  // picture of 35 and its caption starting 35 down.
  void draw(Drawing& drawing) override {
    constexpr int caption_height = 11;
    const Rect box = frame();
    SpriteStyle style;
    if (outline_sprite) style.outline = palette::highlight;
    drawing.sprite(sprite, {box.x, box.y, box.w, box.h - caption_height}, style);
    drawing.text(text, {box.x, box.bottom() - caption_height, box.w, caption_height},
                 {.color = outline_sprite ? palette::highlight : palette::text, .align = Align::Center, .size = 0.85});
  }
};

}  // namespace

ActionPane::ActionPane(Ui& ui) : TouchPane{ui} {
  set_size({host().panels.screen_size().w, bar_height});
  Game& game = ui.game;
  // Switching needs somebody to switch to, so it takes a party of at least two, outside combat and
  // not in the middle of gathering.
  const auto can_switch = [&game] {
    return !game.main_party.gathering && !game.env.combat && game.main_party.size() >= 2;
  };
  const auto can_gather = [this, &game] { return offers(game.actions, "gather"); };

  // The order of these calls is the order of the buttons from left to right. The directions are
  // those of the swipe, so the pack, whose pane is on the right, opens with Left.
  add_pane_button("spells", "items/book03", Direction::Right, "Show spellbook screen.");
  add_button("switch", "ui/iconswitch", can_switch, [&ui] { cycle_char(ui); });
  add_deed_button("solo", "ui/iconsolo2", game.actions, "gosolo");
  add_button("gather", "ui/icongroup2", can_gather, [this] { gather(); });
  add_deed_button("cast", "ui/iconcast", game.actions, "cast_spell");
  // Waiting is offered in combat alone. The extra check is asked before the deed's own validation.
  add_deed_button("wait", "ui/iconwait", game.actions, "wait", [&game] { return game.env.combat; });
  add_deed_button("sneak", "ui/iconsneak", game.skills, "sneak");
  add_deed_button("reveal", "ui/iconreveal", game.skills, "stop_sneaking");
  add_pane_button("pack", "items/backpack01", Direction::Left, "Show inventory screen.");
}

// The button is kept in entries_ but is not yet a child of the bar; update() inserts it. An empty
// check means that it is shown whenever there is an actor.
void ActionPane::add_button(const char* caption, const char* image, Check offered, Button::Callback action) {
  auto button = std::make_shared<BarButton>(ui(), caption, std::move(action));
  button->sprite = host().sprites.image(image);
  entries_.push_back({button, std::move(offered)});
}

void ActionPane::add_pane_button(const char* caption, const char* image, Direction swipe, const char* help) {
  // The help text is captured as a bare pointer, so callers have to pass text that lives as long
  // as the button, such as a literal. The same holds for the key in add_deed_button().
  const auto open = [&ui = ui(), swipe, help] {
    if (ui.help_enabled) return ui.message_pane->show_info(help);
    ui.touch->queue_swipe(swipe);
  };
  add_button(caption, image, {}, open);
}

void ActionPane::add_deed_button(const char* caption, const char* image, const ActionRegistry& deeds, const char* key,
                                 Check wanted) {
  const auto offered = [this, &deeds, key, wanted] { return (!wanted || wanted()) && offers(deeds, key); };
  // The deed is made at the tap, with the actor of that moment as both doer and target.
  const auto run = [this, &deeds, key] { run_deed(deeds.make(key, game().env.actor, game().env.actor)); };
  add_button(caption, image, offered, run);
}

// Makes a throwaway deed to ask whether it would be offered. update() returns early without an
// actor, so the checks do not reach this with a null one.
bool ActionPane::offers(const ActionRegistry& deeds, const char* key) const {
  const EntityRef& actor = game().env.actor;
  return deeds.make(key, actor, actor)->validate().offered();
}

// Wraps the deed in a task of the same duration and actor and queues that. The lambda holds its
// own copy of the reference, for use when the task runs.
void ActionPane::run_deed(const ActionRef& deed) {
  if (ui().help_enabled) return ShowActionInfo(ui(), *deed);
  const ActionRef self_action =
      make_task(game(), {.name = "self action", .ident = "self_action", .dur = deed->duration()}, [deed] {
        // What the deed itself returns is dropped. The task answers with hide, the directive on
        // which the interface closes the menu clicked last.
        deed->perform();
        return tarnwick::hide;
      });
  self_action->set_actor(deed->actor_ref());
  queue_first(game(), self_action);
}

void ActionPane::gather() {
  if (ui().help_enabled) return ui().message_pane->show_info("Gathers all party members within range.");
  float_text(game(), *game().main_party.leader(), "gathering party");
  game().main_party.gather(true);
}

void ActionPane::update() {
  remove_all_children();
  if (!game().env.actor) return;
  for (const auto& [button, offered] : entries_) {
    if (!offered || offered()) insert_child(button);
    // Buttons left out are reset too, so one that was pressed when it vanished does not come back
    // looking pressed.
    button->set_state(ButtonState::Up);
  }
  layout();
}

void ActionPane::screen_resized(Size before) {
  // The width has to be set before layout(), which works from the frame.
  set_size({host().panels.screen_size().w, bar_height});
  layout();
  TouchPane::screen_resized(before);
}

void ActionPane::layout() {
  // The leather stays clear of the corner buttons on either side, which the buttons come closer together for.
  constexpr int corner_gap = 2;
  const int room = frame().w - 2 * (TouchUI::hud_side + corner_gap + Drawing::leather_margin);
  // An empty bar must not divide by zero. With a room of 360, seven buttons keep their full 46,
  // while nine are squeezed to 40 each.
  const int pitch = child_count() == 0 ? button_size.w : std::min(button_size.w, room / child_count());
  int left = (frame().w - child_count() * pitch) / 2;
  for (const ControlRef& button : children()) {
    button->set_frame({left, button_top, pitch, button_size.h});
    left += pitch;
  }
}

void ActionPane::draw(Drawing& drawing) {
  if (children().empty()) return;
  constexpr int margin = Drawing::leather_margin;
  // The row is centred, so the gap left of the first button also serves for the right side, and
  // the leather is the frame's width less twice that gap.
  const int left = children().front()->frame().x - margin;
  drawing.canvas().fill_rounded(frame(), 0, palette::black.faded(0), palette::black.faded(0.5));
  // The leather runs on past the screen's edge, so that only its upper corners show.
  drawing.leather({left, 0, frame().w - 2 * left, bar_height + host().panels.bottom_inset() + margin});
  TouchPane::draw(drawing);
}

// The tap is reported as taken even when a modal panel keeps the buttons from seeing it.
bool ActionPane::click(Point point) {
  if (!host().panels.any_modal()) TouchPane::click(point);
  return true;
}

}  // namespace tarnwick
