/*
 * Wraps a text, sizes its box and draws it, in full or as far as the talking has come. Talking is
 * a chain of timers: each step reveals two more characters and sets the next step. The view owns
 * the Speech and the timers hold it only weakly, so dropping or replacing it ends the chain.
 */
#include "host/panels/text_view.h"

#include <algorithm>

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"
#include "host/sound/sound.h"

namespace tarnwick {
namespace {

constexpr int usual_columns = 48;
/// A text of more lines than this is set wider, where the screen allows.
constexpr int comfortable_lines = 22;
constexpr int widest_columns = 80;
/// Left free on either side, for the frame of whatever holds the box.
constexpr int screen_margin = 10;

constexpr int syllable_ms = 20;
// Divides characters_per_sound, so the count meets each multiple of 8; steps of 3 would meet only
// 0, 24, 48.
constexpr int syllable_length = 2;
constexpr int characters_per_sound = 8;
constexpr double talk_volume = 0.03;

}  // namespace

struct TextView::Speech {
  int length = 0;
  Voice voice = Voice::Silent;
  int spoken = 0;
};

void TextView::set_text(std::string_view text, std::optional<int> columns) {
  // Padding and margin on both sides take 2 * (10 + 10) = 40 units off the screen's width; the
  // rest, in whole characters, caps both wraps below.
  const int most = (host_.panels.screen_size().w - 2 * (padding.w + screen_margin)) / character_size.w;
  text_ = wrapped(text, std::min(columns.value_or(usual_columns), most));
  if (!columns && text_extent(text_).h > comfortable_lines) text_ = wrapped(text, std::min(widest_columns, most));
  stop_talking();
}

void TextView::size_to_fit() {
  const Size extent = text_extent(text_);
  frame.w = text_width(extent.w) + 2 * padding.w;
  // Leading lies between lines only, so the last one's is taken off: three lines need 3 *
  // (character_size.h + 2) - 2 + 14 units.
  frame.h = extent.h * (character_size.h + leading) - leading + 2 * padding.h;
}

void TextView::start_talking(Voice voice) {
  speech_ = std::make_shared<Speech>(Speech{character_count(text_), voice});
  speak(host_, speech_);
}

void TextView::speak(Host& host, const std::weak_ptr<Speech>& speech) {
  const auto going_on = speech.lock();
  if (!going_on || going_on->spoken >= going_on->length) return;
  if (going_on->voice == Voice::Heard && going_on->spoken % characters_per_sound == 0) {
    host.sound.play("talk", talk_volume);
  }
  going_on->spoken += syllable_length;
  host.panels.redraw();
  host.timers.after(syllable_ms, [&host, speech] { speak(host, speech); });
}

void TextView::stop_talking() {
  speech_.reset();
  host_.panels.redraw();
}

bool TextView::talking() const { return speech_ && speech_->spoken < speech_->length; }

void TextView::draw(Drawing& drawing) const {
  if (border) {
    drawing.plate(frame, back_color);
  } else {
    drawing.fill(frame, back_color);
  }
  Lettering lettering{.color = text_color, .leading = leading};
  if (talking()) lettering.shown = speech_->spoken;
  drawing.text_at(text_, frame.origin() + Point{padding.w, padding.h}, lettering);
}

}  // namespace tarnwick
