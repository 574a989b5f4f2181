#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/panels/drawing.h"
#include "host/queue/action_queue.h"
#include "host/view/animations.h"
#include "host/view/bands.h"
#include "host/view/camera.h"
#include "host/view/canvas.h"
#include "host/view/font.h"
#include "host/view/image.h"
#include "host/view/map_view.h"
#include "host/view/minimap_view.h"
#include "host/view/sprites.h"
#include "util/log.h"
#include "util/random.h"

namespace tarnwick {
namespace {

constexpr Point middle{128, 128};
constexpr int tree_percent = 60;
constexpr Milliseconds frame_ms = 16;

enum class Scene { Forest, Cave };

/// Rock stands wherever this is false, on about a third of the cells.
bool is_cave_floor(Point cell) { return std::sin(cell.x / 3.0) + std::sin(cell.y / 2.0 + cell.x / 7.0) > -0.6; }

/// Hilly woodland on mixed ground, or a cave among rock, all of it explored, with the baked pictures.
struct Forest {
  Forest(Size screen, int threads, Scene scene = Scene::Forest) : frame{screen}, bands{threads} {
    for (const Point cell : map.bounds()) {
      const bool cave = scene == Scene::Cave;
      minimap.reveal(cell);
      if (cave && !is_cave_floor(cell)) continue;
      const SpriteId ground =
          cave ? any_of({"stone01", "stone02", "stone03"}) : any_of({"grass01", "grass02", "grasspatchy01", "dirt01"});
      map.set_tile(cell, Tile{ground, cave ? GroundKind::Hard : GroundKind::Grass});
      map.set_wall(cell, cave ? WallSet::Stone : WallSet::Earth);
      map.set_level(cell, std::round(2 * std::sin(cell.x / 4.0) + 2 * std::sin(cell.y / 5.0)));
      if (!cave && random.roll(100) <= tree_percent) plant(cell);
    }
    minimap.shown = true;
    light.set_view_point(middle);
    light.update();
    camera.set_viewport(screen, 1);
    camera.center_on(middle);
  }

  SpriteId any_of(const std::vector<std::string_view>& names) {
    return sprites.image("terrain/", names[static_cast<std::size_t>(random.roll(static_cast<int>(names.size())) - 1)]);
  }

  void plant(Point cell) {
    auto tree = std::make_shared<MapEntity>();
    tree->sprites = {any_of({"treemaple", "treemaplered", "treepine", "treesmixed01", "treespine", "treesmaple"})};
    tree->set_tag(Tag::Tree);
    tree->set_cell(cell);
    map.insert(tree);
  }

  void draw() {
    const Canvas canvas{frame, 1, sprites, font};
    view.draw(canvas, now += frame_ms, MapView::Sharpening::OverFrames, &bands);
    minimap_view.draw_overlay(canvas, frame.bounds(), middle);
  }

  /// Zoomed by `factor` and drawn until nothing is left to sharpen, with no fingers on the screen.
  void settle_at(double factor, Point about) {
    constexpr int most_frames = 400;
    view.expect_zoom(false);
    camera.zoom_by(factor, about);
    draw();
    now += 1000;
    for (int frame = 0; frame < most_frames && view.next_change(); ++frame) draw();
  }

  Image frame;
  Milliseconds now = 0;
  Random random{1};
  Log log;
  Sprites sprites{log, TARNWICK_RESOURCES};
  Font font{log, TARNWICK_RESOURCES};
  Map map;
  Minimap minimap{map.size()};
  Light light{map, minimap};
  Timers timers;
  ActionQueue queue{timers};
  Camera camera{map};
  Animations animations{camera, sprites, queue};
  MapView view{map, light, camera, animations};
  MinimapView minimap_view{minimap, map};
  Bands bands;
};

Size screen_of(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}
int threads_of(const benchmark::State& state) { return static_cast<int>(state.range(2)); }

template <class MoveCamera>
void draw_frames(benchmark::State& state, MoveCamera move_camera, Scene scene = Scene::Forest) {
  Forest forest{screen_of(state), threads_of(state), scene};
  forest.draw();
  if (forest.log.faults() > 0) return state.SkipWithError(forest.log.last_fault().c_str());
  int frames = 0;
  double worst = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    move_camera(forest.camera, ++frames);
    forest.draw();
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // A walk that stutters shows in its slowest frame, which the mean hides.
  state.counters["worst_ms"] = worst;
}

void ForestFrame(benchmark::State& state) {
  draw_frames(state, [](Camera&, int) {});
}

/// At a walker's pace, so that new ground keeps coming into view.
void walk(Camera& camera, int frames) {
  const double cells = frames % 600 * frame_ms / 120.0;
  camera.look_at(to_spot(flat_point(middle)) + to_spot(flat_point({1, 0})) * cells);
}

void ForestFrameWhileWalking(benchmark::State& state) { draw_frames(state, walk); }

/// Every picture is scaled roughly from those at hand, since the zoom never settles.
void ForestFrameWhileZooming(benchmark::State& state) {
  draw_frames(state, [](Camera& camera, int frames) { camera.zoom_by(frames % 10 < 5 ? 1.08 : 1 / 1.08, {}); });
}

/// Two fingers on a phone's screen that spread or close, a little at each refresh, as a pinch from 60 to 260 pixels
/// apart does in 40 steps, from a settled frame at the other end of the zoom: the frame held as the fingers landed is
/// shown scaled, and a zoom out draws what it brings in beyond it.
void pinch_on_a_phone(benchmark::State& state, double spread) {
  constexpr int steps = 40;
  constexpr Point middle_of_screen{585, 1266};
  const double factor = std::pow(spread, 1.0 / steps);
  Forest forest{{1170, 2532}, static_cast<int>(state.range(0))};
  int frames = 0;
  double worst = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (frames++ % steps == 0) {
      state.PauseTiming();
      forest.view.expect_zoom(false);
      forest.camera.zoom_by(spread > 1 ? 0.01 : 100, middle_of_screen);
      forest.now += 1000;
      forest.draw();
      forest.view.expect_zoom(true);
      forest.draw();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    forest.camera.zoom_by(factor, middle_of_screen);
    forest.draw();
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["worst_ms"] = worst;
}

void PhonePinchIn(benchmark::State& state) { pinch_on_a_phone(state, 260.0 / 60); }
void PhonePinchOut(benchmark::State& state) { pinch_on_a_phone(state, 60.0 / 260); }

/// By one thread and by all.
void phone_threads(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"threads"})->Arg(1)->Arg(Bands::most_threads())->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(PhonePinchIn)->Apply(phone_threads);
BENCHMARK(PhonePinchOut)->Apply(phone_threads);

double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Two fingers on a phone's screen that spread from 40 to 320 pixels apart in 40 steps about its middle, from a
/// settled frame at the least zoom to the greatest, which they reach near their end.
struct PhoneSpread {
  static constexpr int steps = 40;
  static constexpr Size screen{1170, 2532};
  static constexpr Point middle_of_screen{585, 1266};

  /// Settled, and so sharp, at the least zoom, so that the greatest needs its noise and patterns made anew as in play.
  static void put_fingers_down(Forest& forest) {
    forest.settle_at(0.01, middle_of_screen);
    forest.view.expect_zoom(true);
    forest.draw();
  }

  static void spread(Forest& forest) {
    const double factor = std::pow(320.0 / 40, 1.0 / steps);
    for (int step = 0; step < steps; ++step) {
      forest.camera.zoom_by(factor, middle_of_screen);
      forest.draw();
    }
  }
};

/// An iteration is the whole spread and its lift, and the first frame after the lift is timed apart.
void PhoneSpreadToTheGreatestZoom(benchmark::State& state) {
  Forest forest{PhoneSpread::screen, static_cast<int>(state.range(0))};
  double spread_ms = 0;
  double lifted_ms = 0;
  double worst_lifted_ms = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    PhoneSpread::put_fingers_down(forest);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    PhoneSpread::spread(forest);
    spread_ms += ms_since(start);
    const auto lifted = std::chrono::steady_clock::now();
    forest.view.expect_zoom(false);
    forest.draw();
    lifted_ms += ms_since(lifted);
    worst_lifted_ms = std::max(worst_lifted_ms, ms_since(lifted));
  }
  const auto spreads = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = spread_ms / spreads / PhoneSpread::steps;
  state.counters["after_lift_ms"] = lifted_ms / spreads;
  state.counters["worst_after_lift_ms"] = worst_lifted_ms;
}
BENCHMARK(PhoneSpreadToTheGreatestZoom)->Apply(phone_threads);

/// The frames after the spread's lift: the first of them, the slowest, and how many there are, and how long they take
/// in all, until nothing is left to sharpen.
void PhoneFramesAfterALift(benchmark::State& state) {
  constexpr int most_frames = 400;
  Forest forest{PhoneSpread::screen, static_cast<int>(state.range(0))};
  double first_ms = 0;
  double worst_ms = 0;
  double sharp_ms = 0;
  int frames = 0;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    PhoneSpread::put_fingers_down(forest);
    PhoneSpread::spread(forest);
    state.ResumeTiming();
    forest.view.expect_zoom(false);
    const auto lifted = std::chrono::steady_clock::now();
    for (int frame = 0; frame < most_frames && (frame == 0 || forest.view.next_change()); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      forest.draw();
      const double took = ms_since(start);
      if (frame == 0) first_ms += took;
      worst_ms = std::max(worst_ms, took);
      ++frames;
    }
    sharp_ms += ms_since(lifted);
  }
  const auto lifts = static_cast<double>(state.iterations());
  state.counters["first_ms"] = first_ms / lifts;
  state.counters["worst_ms"] = worst_ms;
  state.counters["frames"] = frames / lifts;
  state.counters["until_still_ms"] = sharp_ms / lifts;
}
BENCHMARK(PhoneFramesAfterALift)->Apply(phone_threads);

/// The frames after a wheel notch, once the zoom has settled, which paint the ground anew a share at a time.
void ForestFrameWhileSharpening(benchmark::State& state) {
  constexpr Milliseconds settling_ms = 200;
  Forest forest{screen_of(state), threads_of(state)};
  forest.draw();
  int notches = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (!forest.view.next_change()) {
      state.PauseTiming();
      forest.camera.zoom_by(++notches % 4 < 2 ? 1.12 : 1 / 1.12, {});
      forest.draw();
      forest.now += settling_ms;
      state.ResumeTiming();
    }
    forest.draw();
  }
  state.counters["notches"] = notches;
}

/// A third of the cells are rock, drawn beside the floor.
void CaveFrameWhileWalking(benchmark::State& state) { draw_frames(state, walk, Scene::Cave); }

/// The common screens, from 720p to 4K, drawn by one thread and by all.
void screens(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"width", "height", "threads"});
  for (const int threads : {1, Bands::most_threads()}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}) {
      benchmark->Args({width, height, threads});
    }
  }
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(ForestFrame)->Apply(screens);
BENCHMARK(ForestFrameWhileWalking)->Apply(screens);
BENCHMARK(ForestFrameWhileZooming)->Apply(screens);
BENCHMARK(ForestFrameWhileSharpening)->Apply(screens);
BENCHMARK(CaveFrameWhileWalking)->Apply(screens);

/// What the bar of actions at the foot of a phone's screen draws every frame: its shade, its leather and its
/// buttons, at three pixels a unit.
void PhoneActionBar(benchmark::State& state) {
  constexpr Size phone{1170, 2532};
  constexpr int scale = 3;
  constexpr int buttons = 7;
  constexpr Size button{46, 46};
  Log log;
  Sprites sprites{log, TARNWICK_RESOURCES};
  Font font{log, TARNWICK_RESOURCES};
  Image frame{phone, palette::back};
  std::vector<VisibleText> texts;
  const Rect screen{0, 0, phone.w / scale, phone.h / scale};
  const Rect bar{0, screen.h - 56, screen.w, 56};
  const int left = (bar.w - buttons * button.w) / 2;
  for ([[maybe_unused]] auto iteration : state) {
    Drawing drawing{Canvas{frame, scale, sprites, font}, screen, texts};
    drawing.canvas().fill_rounded(bar, 0, palette::black.faded(0), palette::black.faded(0.5));
    drawing.leather({left - Drawing::leather_margin, bar.y, bar.w - 2 * (left - Drawing::leather_margin), 66});
    for (int index = 0; index < buttons; ++index) {
      const Rect face{left + index * button.w, bar.y + 8, button.w, button.h};
      drawing.plate(RectInset(face, 2, 2), index == 2 ? palette::button_down : palette::button, palette::border);
      drawing.canvas().fill_rounded({face.x + 34, face.y + 4, 8, 8}, 4, palette::highlight);
    }
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(PhoneActionBar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnwick
