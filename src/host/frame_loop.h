#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/input/input_router.h"
#include "host/input/touch_gestures.h"
#include "host/panels/drawing.h"
#include "host/queue/timers.h"
#include "host/view/bands.h"
#include "host/view/image.h"
#include "host/view/map_view.h"

namespace tarnwick {

struct DeviceEvent;
struct Services;

/// Serves the services in turn, draws when they have changed the picture, and knows how long there is to sleep.
/// Host describes the public functions.
class FrameLoop {
 public:
  FrameLoop(Host& host, Services& services);

  void connect(EntryPoints* entry_points) { router_.connect(entry_points); }
  void on_ending(std::function<bool()> ending) { ending_ = std::move(ending); }

  int step();
  void run();
  void run_until_idle();
  void run_for(int milliseconds);

  const Image& draw(MapView::Sharpening sharpening);
  /// The part of the screen whose top right corner the small map takes: all but the corner itself, which belongs to
  /// the settings button.
  static Rect minimap_screen(Rect screen);
  const std::vector<VisibleText>& visible_texts() const { return texts_; }

 private:
  /// Everything but drawing.
  void advance();
  /// The next frame is due a whole frame's time after the last was due, so that a late one does not make all late.
  void pace_frames();
  void serve_input();
  void handle(const DeviceEvent& event);
  void serve_queue();
  void serve_watches();
  void note_changes();
  void feed_audio();
  void display_changed();
  void fit_camera();
  /// Lets the game queue its last work. A quit ends the loop once that is done; a hidden page tells the backend.
  void prepare_to_end(bool quit);
  /// Once the last work of a hidden page is done.
  void tell_when_ready_to_close();
  bool ended() const;

  /// An error in a callback is logged, and the game goes on.
  template <class Work>
  void guarded(const char* what, Work work);

  bool frame_due() const;
  /// When advance() next has something to do without the player.
  std::optional<Milliseconds> next_work() const;
  /// The same, less the frames of animations.
  std::optional<Milliseconds> next_task() const;
  Milliseconds frame_time() const;
  void sleep_until(Milliseconds time);
  void draw_world(const Canvas& canvas, MapView::Sharpening sharpening);

  Services& services_;
  InputRouter router_;
  TouchGestures gestures_;
  Image frame_;
  /// The map's pixels are drawn on all cores; everything else stays on this thread.
  Bands bands_;
  std::vector<VisibleText> texts_;
  std::vector<float> samples_;
  Milliseconds now_ = 0;
  /// In fractions of a millisecond, since frames are not a whole number of them apart.
  double next_frame_ = 0;
  /// Whether the display is ready for a frame, or something else is awaited before the next.
  bool frame_ready_ = false;
  bool frame_wanted_ = false;
  bool refresh_awaited_ = false;
  Milliseconds next_watch_ = 0;
  std::uint64_t world_revision_ = 0;
  bool changed_ = true;
  std::function<bool()> ending_;
  /// Since when the player has quit.
  std::optional<Milliseconds> quit_at_;
  /// What the quit left to do.
  bool finishing_ = false;
  /// A hidden page whose last work is still queued.
  bool closing_ = false;
};

}  // namespace tarnwick
