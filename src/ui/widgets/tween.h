#pragma once

namespace tarnwick {

/// Each takes the share of the time that has passed, 0 to 1, and answers the share of the way.
namespace easing {

constexpr double linear(double s) { return s; }
constexpr double inQuad(double s) { return s * s; }
constexpr double outQuad(double s) { return 1 - inQuad(1 - s); }
constexpr double inOutQuad(double s) { return s < 0.5 ? inQuad(2 * s) / 2 : (1 + outQuad(2 * s - 1)) / 2; }
constexpr double inCubic(double s) { return s * s * s; }
constexpr double outCubic(double s) { return 1 - inCubic(1 - s); }
constexpr double inOutCubic(double s) { return s < 0.5 ? inCubic(2 * s) / 2 : (1 + outCubic(2 * s - 1)) / 2; }

}  // namespace easing

/// A value on its way from a start to an end. Times are whole milliseconds, so that steps add up exactly.
class Tween {
 public:
  using Easing = double (*)(double);

  constexpr Tween(double start, double end, int duration, Easing ease = easing::linear)
      : start_{start}, end_{end}, duration_{duration}, ease_{ease} {}

  /// The value after that much more time.
  constexpr double update(int milliseconds) {
    if (!is_complete()) elapsed_ += milliseconds;
    if (is_complete()) return end_;
    return start_ + (end_ - start_) * ease_(static_cast<double>(elapsed_) / duration_);
  }

  constexpr bool is_complete() const { return elapsed_ >= duration_; }

 private:
  double start_;
  double end_;
  int duration_;
  Easing ease_;
  int elapsed_ = 0;
};

}  // namespace tarnwick
