#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/platform.h"
#include "util/geometry.h"

namespace tarnwick {

class ActionQueue;
class Animations;
class Backend;
class Camera;
class Device;
class EntryPoints;
class Files;
class FloatingText;
class FrameLoop;
class Image;
class LargeMap;
class Light;
class Log;
class Map;
class MapEntity;
class Minimap;
class Panels;
class Paths;
class Sight;
class Sound;
class Sprites;
class TextPanes;
class Timers;
class Viewport;
struct Services;
struct VisibleText;

/// Owns the services that the game runs on, and the loop that hands it input, timer calls and turns of its queue.
class Host {
  std::unique_ptr<Services> services_;
  std::unique_ptr<FrameLoop> loop_;

 public:
  /// A headless host, on a virtual clock.
  explicit Host(Platform platform = {});
  Host(Platform platform, std::unique_ptr<Backend> backend);
  ~Host();

  const Platform& platform;
  Log& log;
  Files& files;
  Sprites& sprites;
  Map& map;
  Minimap& minimap;
  Sight& sight;
  Paths& paths;
  Light& light;
  ActionQueue& queue;
  Timers& timers;
  Camera& camera;
  Animations& animations;
  FloatingText& floating_text;
  Panels& panels;
  TextPanes& text_panes;
  LargeMap& large_map;
  Sound& sound;
  Device& device;

  /// Null disconnects.
  void connect(EntryPoints* entry_points);
  /// Told that the program may end soon: the player quits, or the page is hidden. It queues what should be done before
  /// then, and answers whether it did; after a quit the loop goes on until the queue is idle, for a few seconds at
  /// most.
  void on_ending(std::function<bool()> ending);

  /// Serves input, timers and the queue once, and shows a frame if anything changed. Answers how many milliseconds
  /// may pass before the next step, should no event come first.
  int step();
  /// Steps and sleeps until the player quits and what that left to do is done.
  void run();

  /// Runs, without drawing, until nothing more would happen without the player. Throws if that never comes.
  void run_until_idle();
  /// Runs, without drawing, for that long.
  void run_for(int milliseconds);
  /// The map cell that a tap at that screen point means: that of the thing whose picture is in front there, of those
  /// that take taps, or else the one whose ground is.
  Point cell_at(Point screen_point, const std::function<bool(const MapEntity&)>& takes_taps);
  /// Draws the screen as it is now, with every picture as sharp as it is once a zoom has settled.
  const Image& draw();
  /// The texts of the frame last drawn, bottom first, less those that are off the screen or painted over.
  const std::vector<VisibleText>& visible_texts() const;
  const Viewport& viewport() const;
  /// Where the small map lies on the screen, whether it is shown or not.
  Rect minimap_frame() const;
};

}  // namespace tarnwick
