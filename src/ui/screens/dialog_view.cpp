/*
 * Runs a conversation as a chain of nodes: the handler of a chosen response returns the next
 * entry, or nothing when the talk is over. A response is selected by the press and chosen by a
 * release on the same one; select() then calls its handler, and set_dialog() replaces the text and
 * the responses. Both ways of ending run escape() first and the caller's on_end after it.
 */
#include "ui/screens/dialog_view.h"

#include <algorithm>

#include "game/base/entity.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"
#include "host/sound/sound.h"
#include "ui/input/context_menu.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double click_volume = 0.05;
constexpr int click_up_delay_ms = 150;

std::optional<DialogEntry> end_conversation(const Conversation&) { return std::nullopt; }

}  // namespace

Dialog::Dialog(Ui& ui) : Control{ui}, textview_{ui.host} { textview_.back_color = palette::black; }

bool Dialog::set_conversation(const Conversation& conversation, std::function<void()> on_end) {
  history_.clear();
  const DialogRecord* record = dialog_of(game(), *conversation.talker);
  // A talker with no entry of its own falls back on said_dialog, provided it has said something
  // before.
  if (!record || !record->talk_entry) record = conversation.talker->talker.view().said ? &said_dialog : nullptr;
  if (!record) return false;
  // This must come before set_dialog(), which reads the talker from the stored conversation.
  conversation_.emplace(conversation);
  on_end_ = std::move(on_end);
  return set_dialog(record->talk_entry(conversation));
}

bool Dialog::set_dialog(std::optional<DialogEntry> entry, bool no_talk) {
  responses_.clear();
  selected_.reset();
  Entity& talker = *conversation_->talker;
  if (!entry) {
    escape();
    if (talker.talker->said) talker.talker->dialog = said_dialog.ident;
    talker.changed();
    return false;
  }
  // An entry without responses is a last word. Its text is kept in said and a lone "(end)" is
  // offered; choosing that yields no entry, and the branch above then switches the talker to
  // said_dialog.
  if (entry->responses.empty()) {
    talker.talker->said = entry->text;
    entry->responses = {{"(end)", end_conversation}};
  }
  if (entry->overlay) overlays_.push_back(*entry->overlay);
  set_text(entry->text, no_talk);
  for (const DialogResponse& response : entry->responses) insert_response(response);
  arrange();
  center_on_screen();
  redraw();
  return true;
}

void Dialog::set_text(const std::string& text, bool no_talk) {
  textview_.set_text(text);
  if (!no_talk) textview_.start_talking();
  textview_.size_to_fit();
}

void Dialog::insert_response(const DialogResponse& response) {
  TextView box{host()};
  // Grey marks a response whose handler was already chosen in this conversation.
  box.text_color = history_.contains(response.handler) ? palette::grey : palette::text;
  box.back_color = palette::button;
  box.set_text(response.label);
  box.size_to_fit();
  responses_.push_back({box, response});
}

void Dialog::arrange() {
  // Starting from the present width keeps the view from getting narrower between nodes. Each box
  // overlaps what is above it by one pixel: under a text 60 high the first box starts at 59, and
  // if it is 20 high, the next starts at 78.
  Size size{std::max(frame().w, textview_.frame.w), textview_.frame.h};
  for (Choice& choice : responses_) {
    choice.box.frame.y = size.h - 1;
    size = {std::max(size.w, choice.box.frame.w), choice.box.frame.bottom()};
  }
  set_size(size);
}

void Dialog::draw(Drawing& drawing) {
  textview_.draw(drawing);
  for (const Choice& choice : responses_) choice.box.draw(drawing);
}

std::optional<int> Dialog::response_at_point(Point point) const {
  return array_index_of(responses_, [point](const Choice& choice) { return choice.box.frame.contains(point); });
}

void Dialog::press(std::optional<int> choice) {
  if (selected_) responses_[*selected_].box.back_color = palette::button;
  selected_ = choice;
  if (selected_) {
    responses_[*selected_].box.back_color = palette::select;
    play_sound(game(), "click-down", click_volume);
  }
  redraw();
}

bool Dialog::click(Point point) {
  if (const auto choice = response_at_point(point)) {
    press(choice);
    return true;
  }
  if (!textview_.frame.contains(point)) return false;
  textview_.stop_talking();
  redraw();
  return true;
}

bool Dialog::motion(Point point) {
  const auto choice = response_at_point(point);
  // With the pointer held, the selection follows it, and is dropped when it leaves the responses.
  if (host().panels.pointer_held() && choice != selected_) press(choice);
  return true;
}

bool Dialog::click_end(Point point) {
  const auto choice = response_at_point(point);
  // Compared before press() clears selected_, or no release would ever count as a choice.
  const bool chosen = choice && choice == selected_;
  press(std::nullopt);
  if (choice) after(click_up_delay_ms, [this] { play_sound(game(), "click-up", click_volume); });
  if (chosen) select(responses_[*choice].response);
  return true;
}

// Takes a copy, because set_dialog() clears responses_. A response without a handler breaks off at
// once: the gathered overlays are dropped and the talker's menu does not open.
void Dialog::select(DialogResponse response) {
  if (!response.handler) {
    hide();
    escape();
    overlays_.clear();
    return call_back();
  }
  // The insertion fails for a handler chosen before, and the text it leads to is then shown
  // without talking.
  const bool revisit = !history_.insert(response.handler).second;
  if (!set_dialog(response.handler(*conversation_), revisit)) close_after_last_node();
}

void Dialog::escape() {
  textview_.stop_talking();
  const DialogRecord* record = dialog_of(game(), *conversation_->talker);
  // An error in the talker's own script is logged and goes no further, so the view can still
  // finish closing.
  try {
    if (record && record->escape) record->escape(*conversation_);
  } catch (const Error& error) {
    game().log.fault("Error in dialog : {}", error.what());
  }
}

void Dialog::call_back() {
  // The callback is emptied before it runs, so it runs once at most and may itself set a new one.
  if (const auto on_end = std::exchange(on_end_, {})) on_end();
}

void Dialog::close_after_last_node() {
  hide();
  call_back();
  if (Entity& talker = *conversation_->talker; !talker.talker->supress_menu) {
    generate(ui(), *ui().menu, talker);
    ui().menu->show();
  }
  for (const DialogOverlay& overlay : std::exchange(overlays_, {})) {
    float_text(game(), *conversation_->listener, overlay.text, overlay.color);
  }
}

}  // namespace tarnwick
