#include "host/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "host/services.h"
#include "util/error.h"

namespace tarnwick {
namespace {

constexpr double frame_ms = 1000.0 / 60;
/// How much later than expected a display may ask for the next frame.
constexpr double display_lateness_ms = 4;
/// Advancing without drawing, animations are stepped by this.
constexpr Milliseconds animation_step_ms = 16;
constexpr Milliseconds audio_refill_ms = 20;
constexpr Milliseconds watch_ms = 400;
constexpr Milliseconds longest_sleep_ms = 1000;
/// However slow the last save, the program ends after this. A flush that its writer has begun holds the program until
/// the disk is done with it, and this leaves that time within the few seconds that a closed program is given.
constexpr Milliseconds longest_ending_ms = 2500;
constexpr double zoom_per_notch = 1.12;

/// Timers that go on for longer than this, with the queue idle, are taken to go on for ever.
constexpr Milliseconds longest_timer_chain_ms = 15'000;
constexpr int most_turns_to_idle = 1'000'000;

void bring_forward(std::optional<Milliseconds>& time, std::optional<Milliseconds> other) {
  if (other && (!time || *other < *time)) time = other;
}

}  // namespace

FrameLoop::FrameLoop(Host& host, Services& services) : services_{services}, router_{host}, gestures_{host, router_} {
  if (services_.backend->has_audio()) services_.sound.open_output();
  fit_camera();
}

int FrameLoop::step() {
  advance();
  feed_audio();
  if (frame_due()) {
    guarded("drawing", [this] { services_.backend->present(draw(MapView::Sharpening::OverFrames)); });
    changed_ = false;
    pace_frames();
  }

  std::optional<Milliseconds> wake = now_ + longest_sleep_ms;
  bring_forward(wake, next_task());
  frame_wanted_ = changed_ || services_.floating_text.playing() || services_.animations.playing();
  if (frame_wanted_) bring_forward(wake, frame_time());
  if (const auto change = services_.map_view.next_change()) {
    frame_wanted_ = frame_wanted_ || *change <= frame_time();
    bring_forward(wake, std::max(*change, frame_time()));
  }
  if (services_.sound.is_sounding()) bring_forward(wake, now_ + audio_refill_ms);
  if (services_.files.watching()) bring_forward(wake, next_watch_);
  // While a finger is down, every refresh is awaited, changed or not: a browser hands over a finger's moves just
  // before a refresh, so the frame that shows them is drawn within that refresh rather than at the next.
  refresh_awaited_ = frame_wanted_ || gestures_.touching();
  return static_cast<int>(std::max<Milliseconds>(0, *wake - services_.backend->now()));
}

void FrameLoop::run() {
  while (true) {
    const int rest = step();
    if (ended()) return;
    if (refresh_awaited_) {
      frame_ready_ = services_.backend->await_frame(rest);
    } else {
      services_.backend->sleep(rest);
    }
  }
}

void FrameLoop::pace_frames() {
  frame_ready_ = false;
  // A display that asks for frames is waited for, if not for long. When drawing took longer than a refresh of the
  // display, the next frame follows at once, rather than at the refresh after.
  if (services_.backend->paces_frames()) {
    const double refresh = static_cast<double>(now_) + frame_ms;
    next_frame_ = static_cast<double>(services_.backend->now()) < refresh ? refresh + display_lateness_ms : refresh;
  } else {
    const double after_the_last = next_frame_ + frame_ms;
    next_frame_ = after_the_last > static_cast<double>(now_) ? after_the_last : static_cast<double>(now_) + frame_ms;
  }
}

Milliseconds FrameLoop::frame_time() const { return static_cast<Milliseconds>(std::ceil(next_frame_)); }

void FrameLoop::run_until_idle() {
  Milliseconds last_busy = services_.backend->now();
  for (int turn = 0; turn < most_turns_to_idle; ++turn) {
    advance();
    if (!services_.queue.idle()) last_busy = now_;
    const auto next = next_work();
    if (!next || *next > last_busy + longest_timer_chain_ms) return;
    sleep_until(*next);
  }
  fail("the game never comes to wait for the player");
}

void FrameLoop::run_for(int milliseconds) {
  const Milliseconds end = services_.backend->now() + milliseconds;
  for (advance(); now_ < end; advance()) sleep_until(std::clamp(next_work().value_or(end), now_ + 1, end));
}

void FrameLoop::sleep_until(Milliseconds time) {
  services_.backend->sleep(static_cast<int>(std::max(time, now_) - now_));
}

std::optional<Milliseconds> FrameLoop::next_work() const {
  std::optional<Milliseconds> time = next_task();
  if (services_.animations.playing()) bring_forward(time, now_ + animation_step_ms);
  return time;
}

std::optional<Milliseconds> FrameLoop::next_task() const {
  std::optional<Milliseconds> time = services_.timers.next_due();
  bring_forward(time, services_.queue.next_due());
  return time;
}

bool FrameLoop::frame_due() const {
  // A long task that waits between two stretches of work does so to have its progress shown.
  const bool awaited = services_.queue.next_due().value_or(now_ + 1) <= now_;
  return changed_ && (frame_ready_ || now_ >= next_frame_ || awaited);
}

template <class Work>
void FrameLoop::guarded(const char* what, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    services_.log.fault("Error in {}: {}", what, error.what());
    changed_ = true;
  }
}

void FrameLoop::advance() {
  now_ = services_.backend->now();
  guarded("a timer", [this] { changed_ |= services_.timers.advance_to(now_); });
  changed_ |= services_.animations.advance(now_);
  changed_ |= services_.floating_text.advance(now_);
  serve_input();
  serve_watches();
  serve_queue();
  note_changes();
  tell_when_ready_to_close();
}

void FrameLoop::serve_input() {
  while (const auto event = services_.backend->poll()) {
    // The player who quit is gone, and nothing may be started after what the game queued to end with.
    if (!quit_at_) guarded("input", [&] { handle(*event); });
  }
}

void FrameLoop::handle(const DeviceEvent& event) {
  using Kind = DeviceEvent::Kind;
  const Point point = services_.viewport.to_units(event.point);
  const bool primary = event.id == DeviceEvent::left_button;
  if (event.kind != Kind::MouseMove) changed_ = true;
  switch (event.kind) {
    case Kind::ButtonDown: return primary ? router_.press(point) : router_.secondary_press(point);
    case Kind::ButtonUp: return primary ? router_.release(point) : router_.secondary_release(point);
    case Kind::MouseMove: changed_ |= router_.move(point); return;
    case Kind::Wheel: return router_.zoom(std::pow(zoom_per_notch, event.notches), point);
    case Kind::FingerDown: return gestures_.finger_down(event.id, point);
    case Kind::FingerUp: return gestures_.finger_up(event.id, point);
    case Kind::FingerMove: return gestures_.finger_move(event.id, point);
    case Kind::KeyDown: return router_.key_down(event.key);
    case Kind::KeyUp: return router_.key_up(event.key);
    case Kind::DisplayChanged: return display_changed();
    case Kind::Quit: return prepare_to_end(true);
    case Kind::Hidden: return prepare_to_end(false);
  }
}

void FrameLoop::prepare_to_end(bool quit) {
  bool queued = false;
  guarded("the ending", [&] { queued = ending_ && ending_(); });
  if (!quit) {
    // The page runs the game on the spot until it hears that this is done, which is at once when nothing was queued.
    closing_ = queued;
    if (!queued) services_.backend->ready_to_close();
    return;
  }
  quit_at_ = now_;
  finishing_ = queued;
}

void FrameLoop::tell_when_ready_to_close() {
  if (!closing_ || !services_.queue.idle()) return;
  closing_ = false;
  services_.backend->ready_to_close();
}

bool FrameLoop::ended() const {
  return quit_at_ && (!finishing_ || services_.queue.idle() || now_ >= *quit_at_ + longest_ending_ms);
}

void FrameLoop::serve_watches() {
  if (!services_.files.watching() || now_ < next_watch_) return;
  next_watch_ = now_ + watch_ms;
  guarded("a folder watch", [this] { services_.files.poll_watches(); });
}

void FrameLoop::serve_queue() {
  const bool had_work = services_.queue.next_due().value_or(now_ + 1) <= now_;
  guarded("an action", [this] { services_.queue.run_turn(); });
  changed_ |= had_work;
}

void FrameLoop::note_changes() {
  // Revisions only grow, so their sum changes whenever one does.
  const std::uint64_t revision = services_.map.revision() + services_.light.revision() + services_.minimap.revision();
  changed_ |= std::exchange(world_revision_, revision) != revision;
  changed_ |= services_.camera.take_change();
  changed_ |= services_.panels.take_change();
  changed_ |= services_.map_view.next_change().value_or(now_ + 1) <= now_;
}

void FrameLoop::feed_audio() {
  if (!services_.sound.is_sounding()) return;
  samples_.resize(services_.backend->samples_wanted());
  services_.sound.mix(samples_);
  services_.backend->play(samples_);
}

void FrameLoop::display_changed() {
  const Size before = services_.viewport.screen_size();
  if (services_.viewport.resize(services_.backend->display_size(), services_.backend->bottom_inset())) {
    services_.panels.screen_resized(before);
  }
  fit_camera();
}

void FrameLoop::fit_camera() {
  services_.camera.set_viewport(services_.viewport.frame_size(), services_.viewport.scale());
}

const Image& FrameLoop::draw(MapView::Sharpening sharpening) {
  if (frame_.size() != services_.viewport.frame_size()) frame_ = Image{services_.viewport.frame_size(), palette::black};
  const Canvas canvas{frame_, services_.viewport.scale(), services_.sprites, services_.font};
  texts_.clear();
  draw_world(canvas, sharpening);
  Drawing drawing{canvas, services_.panels.screen_rect(), texts_};
  services_.panels.draw(drawing);
  services_.animations.draw_over_panels(canvas);
  return frame_;
}

Rect FrameLoop::minimap_screen(Rect screen) {
  constexpr int corner_width = 40;
  return RectInset(screen, corner_width, 0);
}

void FrameLoop::draw_world(const Canvas& canvas, MapView::Sharpening sharpening) {
  const Rect screen = services_.panels.screen_rect();
  services_.map_view.expect_zoom(gestures_.two_fingers());
  services_.map_view.draw(canvas, now_, sharpening, &bands_);
  services_.floating_text.draw(canvas);
  for (const FloatingText::Line& line : services_.floating_text.lines()) {
    const Point foot = services_.camera.screen_point(line.cell);
    const Size size = text_size(line.text);
    const Rect rect{foot.x - size.w / 2, foot.y - static_cast<int>(line.height) - size.h, size.w, size.h};
    if (!overlap(rect, screen).empty()) texts_.push_back({without_marks(line.text), rect});
  }
  if (const auto centre = services_.light.view_point())
    services_.minimap_view.draw_overlay(canvas, minimap_screen(screen), *centre);
}

}  // namespace tarnwick
