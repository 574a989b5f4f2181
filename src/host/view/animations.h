#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/view/spot.h"
#include "host/view/sprite_id.h"
#include "util/geometry.h"

namespace tarnwick {

class ActionQueue;
class Camera;
class Canvas;
class MapEntity;
class Sprites;

/// Whether the next pause of the running action waits for an animation.
enum class Playback { Awaited, Background };

struct StepStyle {
  double speed = 4.0;
  bool camera_follows = false;
  /// Entities that make the same step, such as the walker's cursor.
  std::vector<std::shared_ptr<MapEntity>> companions;
  /// The walker keeps its height and hangs in the air, until Animations::drop.
  bool keeps_height = false;
};

/// What moves on the screen. Starting an animation never suspends. A higher speed is faster: 4.0 walks a cell in 120
/// ms.
class Animations {
 public:
  Animations(Camera& camera, Sprites& sprites, ActionQueue& queue);
  ~Animations();

  /// Plays the named effect over whatever stands on the cell.
  void effect(std::string_view name, Point cell, Playback playback = Playback::Awaited);
  /// Plays an animation once in the background, centred on what now lies at that point of the screen.
  void mark(SpriteId animation, Point screen_point, double speed);

  /// Moves the entity to its new cell at once; only its picture takes time to get there.
  void step(const std::shared_ptr<MapEntity>& entity, Point by, const StepStyle& style = {});
  /// Brings down an entity that a step left hanging.
  void drop(const std::shared_ptr<MapEntity>& entity, double speed);
  /// Halfway to the cell and back.
  void lunge(const std::shared_ptr<MapEntity>& entity, Point target, double speed);
  /// A short way along a step that it cannot make, and back.
  void bounce(const std::shared_ptr<MapEntity>& entity, Point step, double speed);

  /// A missile or an item flies from cell to cell.
  void fly(SpriteId sprite, Point from, Point to, double speed, Playback playback = Playback::Awaited);
  /// An item flies between two points of the screen, above the panels.
  void fly_over_panels(SpriteId sprite, Point from, Point to, double speed);

  /// The camera glides to the cell.
  void center_on(Point cell);

  void cancel_background();
  /// Ends everything at once, as if its time had passed.
  void finish_all();

  /// Call before the action queue's turn. Answers whether the screen changed.
  bool advance(std::int64_t now);
  /// Whether advance() should be called again in a frame's time.
  bool playing() const;

  /// How an entity's picture stands apart from its cell.
  struct Displacement {
    const MapEntity* entity;
    /// In map units.
    Spot offset;
    /// The other cell that it reaches into.
    Point towards;
  };
  std::vector<Displacement> displacements() const;
  /// As the map lies on the canvas through `camera`.
  void draw_over_map(const Canvas& canvas, const Camera& camera) const;
  void draw_over_panels(const Canvas& canvas) const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace tarnwick
