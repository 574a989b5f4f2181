/*
 * Keeps a list of timed animations and works out, from the time of the latest frame, where
 * entities' pictures, flying sprites and the camera stand. Calls such as step() and fly() add
 * entries to the shared state; advance() then sets the clock, moves the camera and removes what
 * has ended. A step that keeps its height leaves its final offset in a second list, until the
 * entity steps again, drops or leaves the map. displacements() and the draw functions read the
 * same progress and change nothing. Each awaited entry holds its action queue ticket for as long
 * as it is listed.
 */
#include "host/view/animations.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "host/map/map_entity.h"
#include "host/queue/action_queue.h"
#include "host/view/blit.h"
#include "host/view/camera.h"
#include "host/view/canvas.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

/// At speed 1.
constexpr double step_ms = 480;
constexpr double flight_start_ms = 300;
constexpr double flight_ms_per_cell = 110;
constexpr double mark_frame_ms = 80;
constexpr double effect_frame_ms = 40;
/// An animation that begins after a still spell skips no more than this.
constexpr double longest_frame_ms = 34;

/// In map units.
constexpr double chest_height = 20;
constexpr double stride_hop = 2.5;
constexpr double bounce_share = 0.35;
/// Icons that fly over the map are drawn at this share of their size.
constexpr double thrown_item_size = 0.7;

// Eases in and out, with no speed at either end: a quarter of the time covers 0.0625 * 2.5, or
// about 0.16, of the way.
double smooth(double t) { return t * t * (3 - 2 * t); }
// Rises from 0 to 1 at half time and falls back to 0, so a swing scaled by it leaves no offset at
// either end.
double arch(double t) { return std::sin(t * std::numbers::pi); }
Spot between(Spot from, Spot to, double t) { return from + (to - from) * t; }
double length(Spot spot) { return std::sqrt(spot.x * spot.x + spot.y * spot.y); }

/// An entity's picture goes from one offset to another, and swings out and back on the way.
struct Move {
  std::shared_ptr<MapEntity> entity;
  Point towards;
  Spot from;
  Spot to;
  Spot swing;
};

/// A picture that travels, or an animation that plays once.
struct Flight {
  SpriteId sprite;
  Spot from;
  Spot to;
  double size = 1;
  bool over_panels = false;
};

struct Glide {
  Spot from;
  Spot to;
  bool eased;
};

struct Animation {
  std::variant<Move, Flight, Glide> what;
  double start;
  double duration;
  /// Absent in the background.
  AnimationTicket ticket;
  // True until the first advance() after the start, which may shift the start forward.
  bool fresh = true;
};

}  // namespace

struct Animations::State {
  Camera& camera;
  Sprites& sprites;
  ActionQueue& queue;
  std::vector<Animation> playing;
  /// Steps that ended in mid-air.
  std::vector<Move> hanging;
  double now = 0;
  /// When an animation ended between two frames, the next one starts from there, so that a walk keeps an even pace.
  double next_start = 0;

  // What is started between two frames shares one start time, so a walker, its companions and the
  // camera stay in step. The duration is at least 1 ms because progress() divides by it.
  void start(decltype(Animation::what) what, double duration, Playback playback = Playback::Awaited) {
    playing.push_back({std::move(what), next_start, std::max(duration, 1.0),
                       playback == Playback::Awaited ? queue.join_animation() : nullptr});
  }

  double progress(const Animation& animation) const {
    return std::clamp((now - animation.start) / animation.duration, 0.0, 1.0);
  }

  /// The camera obeys the latest glide only.
  void glide(Spot to, double duration, bool eased) {
    std::erase_if(playing, [](const Animation& other) { return std::holds_alternative<Glide>(other.what); });
    start(Glide{camera.focus(), to, eased}, duration);
    move_camera();
  }

  void move_camera() {
    for (const Animation& animation : playing) {
      const auto* glide = std::get_if<Glide>(&animation.what);
      if (!glide) continue;
      const double t = progress(animation);
      // The end is set exactly, not computed, so that rounding cannot leave the camera beside its
      // goal.
      camera.look_at(t < 1 ? between(glide->from, glide->to, glide->eased ? smooth(t) : t) : glide->to);
    }
  }

  void retire_finished() {
    // Must come before the removal, or a glide that ended since the last frame would never bring
    // the camera to its goal.
    move_camera();
    std::erase_if(playing, [this](const Animation& animation) {
      if (progress(animation) < 1) return false;
      const auto* move = std::get_if<Move>(&animation.what);
      // Without this, the picture would fall to its cell as soon as the step is removed.
      if (move && move->to != Spot{}) hanging.push_back(*move);
      // The earliest end counts. A step of 120 ms begun at 1000 and retired at 1128 lets the next
      // one start at 1120, already 8 ms on its way.
      next_start = std::min(next_start, animation.start + animation.duration);
      return true;
    });
  }

  /// Answers how far above its cell the entity hung.
  Spot unhang(const std::shared_ptr<MapEntity>& entity) {
    Spot offset;
    std::erase_if(hanging, [&](const Move& move) {
      if (move.entity == entity) offset = move.to;
      return move.entity == entity;
    });
    return offset;
  }

  void draw_flights(const Canvas& canvas, const Camera& drawn, bool over_panels) const {
    for (const Animation& animation : playing) {
      const auto* flight = std::get_if<Flight>(&animation.what);
      if (!flight || flight->over_panels != over_panels) continue;
      const double t = progress(animation);
      const int frames = sprites.frame_count(flight->sprite);
      // Each frame gets an equal share of the time. Of 8 frames, a progress of 0.5 shows number 4;
      // a progress of 1 would ask for number 8, hence the limit.
      const SpriteId frame = sprites.frame(flight->sprite, std::min(frames - 1, floor_int(t * frames)));
      if (over_panels) {
        canvas.sprite_centered(frame, rounded(between(flight->from, flight->to, smooth(t))));
      } else {
        const Anchor anchor = sprites.stands(frame) ? Anchor::Ground : Anchor::Centre;
        canvas.surface().blit(sprites.picture(frame, drawn.pixels_per_unit() * flight->size, anchor),
                              drawn.to_pixels(between(flight->from, flight->to, t)));
      }
    }
  }

  Spot chest_point(Point cell) const { return camera.world_point(cell) - Spot{0, chest_height}; }
};

Animations::Animations(Camera& camera, Sprites& sprites, ActionQueue& queue)
    : state_{new State{camera, sprites, queue}} {}

// Defined here because the unique_ptr can delete State only where that type is complete.
Animations::~Animations() = default;

void Animations::effect(std::string_view name, Point cell, Playback playback) {
  const SpriteId sprite = state_->sprites.effect(name);
  const Spot place = state_->chest_point(cell);
  state_->start(Flight{sprite, place, place}, state_->sprites.frame_count(sprite) * effect_frame_ms, playback);
}

void Animations::mark(SpriteId animation, Point screen_point, double speed) {
  // Converted once, at the start, so the mark stays with the map when the camera moves.
  const Spot place = state_->camera.world_at(screen_point);
  state_->start(Flight{animation, place, place}, state_->sprites.frame_count(animation) * mark_frame_ms / speed,
                Playback::Background);
}

void Animations::step(const std::shared_ptr<MapEntity>& entity, Point by, const StepStyle& style) {
  const double duration = step_ms / style.speed;
  const auto make_step = [&](const std::shared_ptr<MapEntity>& walker, double hop) {
    const Point left = walker->cell();
    walker->set_cell(left + by);
    // The entity already stands on the new cell, so its picture starts out displaced back to the
    // old one, plus any height it still hung at.
    const Spot from = state_->camera.world_point(left) - state_->camera.world_point(left + by) + state_->unhang(walker);
    // Adding the flat way cancels the sideways part of the offset and leaves the part that comes
    // from height.
    const Spot to = style.keeps_height ? from + to_spot(flat_point(by)) : Spot{};
    state_->start(Move{walker, left, from, to, {0, -hop}}, duration);
  };
  make_step(entity, entity->lying ? 0 : stride_hop);
  for (const std::shared_ptr<MapEntity>& companion : style.companions) make_step(companion, 0);
  // Not eased, since the step is not either: both move evenly over the same time. The cell read
  // here is already the new one.
  if (style.camera_follows) state_->glide(state_->camera.world_point(entity->cell()), duration, false);
}

void Animations::drop(const std::shared_ptr<MapEntity>& entity, double speed) {
  state_->start(Move{entity, entity->cell(), state_->unhang(entity)}, 2 * step_ms / speed);
}

void Animations::lunge(const std::shared_ptr<MapEntity>& entity, Point target, double speed) {
  const Spot way = state_->camera.world_point(target) - state_->camera.world_point(entity->cell());
  state_->start(Move{.entity = entity, .towards = entity->cell(), .swing = way * 0.5}, 1.5 * step_ms / speed);
}

void Animations::bounce(const std::shared_ptr<MapEntity>& entity, Point step, double speed) {
  const Spot way = to_spot(flat_point(step)) * bounce_share;
  state_->start(Move{.entity = entity, .towards = entity->cell(), .swing = way}, 1.5 * step_ms / speed);
}

void Animations::fly(SpriteId sprite, Point from, Point to, double speed, Playback playback) {
  const double size = state_->sprites.is_item(sprite) ? thrown_item_size : 1;
  state_->start(Flight{sprite, state_->chest_point(from), state_->chest_point(to), size},
                (flight_start_ms + Distance(from, to) * flight_ms_per_cell) / speed, playback);
}

void Animations::fly_over_panels(SpriteId sprite, Point from, Point to, double speed) {
  state_->start(Flight{.sprite = sprite, .from = to_spot(from), .to = to_spot(to), .over_panels = true},
                step_ms / speed);
}

void Animations::center_on(Point cell) {
  constexpr double shortest_ms = 120;
  constexpr double longest_ms = 360;
  constexpr double ms_per_unit = 0.6;
  // From further away than this, a glide would only be a blur.
  constexpr double longest_way = 1500;

  const Spot to = state_->camera.world_point(cell);
  const double way = length(to - state_->camera.focus());
  if (way > longest_way) state_->camera.look_at(to);
  const bool there = way < 1 || way > longest_way;
  // A way of 200 units takes 120 + 120 = 240 ms, and from 400 units on it is 360. Even when the
  // camera is already there, the call is needed to replace an older glide that would pull it away.
  state_->glide(to, there ? 0 : std::min(longest_ms, shortest_ms + way * ms_per_unit), true);
}

void Animations::cancel_background() {
  std::erase_if(state_->playing, [](const Animation& animation) { return !animation.ticket; });
}

void Animations::finish_all() {
  // The extra millisecond puts the progress past 1 whatever the rounding, so that everything is
  // retired below.
  for (Animation& animation : state_->playing) animation.start = state_->now - animation.duration - 1;
  state_->retire_finished();
  // Retiring pulled this back to before the present, where nothing new should begin.
  state_->next_start = state_->now;
}

bool Animations::advance(std::int64_t now) {
  // Asked before anything is retired, so that the frame in which the last animation ends still
  // counts as a change.
  const bool changed = playing();
  state_->next_start = state_->now = static_cast<double>(now);
  for (Animation& animation : state_->playing) {
    // After a still spell the start is as old as the last frame. With frames at 1000 and 5000, a
    // step begun between them is moved to 4966 and so shows its beginning.
    if (animation.fresh) animation.start = std::max(animation.start, state_->now - longest_frame_ms);
    animation.fresh = false;
  }
  state_->retire_finished();
  // Limits how much of a late frame is made up for: the next animation starts at most 17 ms in the
  // past.
  state_->next_start = std::max(state_->next_start, state_->now - longest_frame_ms / 2);
  std::erase_if(state_->hanging, [](const Move& move) { return !move.entity->on_map(); });
  return changed;
}

bool Animations::playing() const { return !state_->playing.empty(); }

// An entity can appear more than once, as when it lunges while hanging. The pointers do not keep
// their entities alive.
std::vector<Animations::Displacement> Animations::displacements() const {
  std::vector<Displacement> all;
  for (const Move& move : state_->hanging) all.push_back({move.entity.get(), move.to, move.towards});
  for (const Animation& animation : state_->playing) {
    if (const auto* move = std::get_if<Move>(&animation.what)) {
      const double t = state_->progress(animation);
      all.push_back({move->entity.get(), between(move->from, move->to, t) + move->swing * arch(t), move->towards});
    }
  }
  return all;
}

void Animations::draw_over_map(const Canvas& canvas, const Camera& camera) const {
  state_->draw_flights(canvas, camera, false);
}

void Animations::draw_over_panels(const Canvas& canvas) const { state_->draw_flights(canvas, state_->camera, true); }

}  // namespace tarnwick
