#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/view/color.h"
#include "host/view/sprite_id.h"
#include "util/geometry.h"

namespace tarnwick {

class Camera;
class Canvas;

/// Short texts that rise over a cell and fade. Those that are shown together stand one above the other.
class FloatingText {
 public:
  struct Line {
    Point cell;
    std::string text;
    Color color;
    SpriteId picture;
    /// Absent until the first frame that shows it.
    std::optional<std::int64_t> born;
    /// How far it has risen, in interface units.
    double height = 0;
  };

  explicit FloatingText(const Camera& camera) : camera_{camera} {}

  void show(Point cell, std::string text, Color color = palette::white);
  /// The picture stands before the text.
  void show_picture(Point cell, SpriteId picture, std::string text = {}, Color color = palette::white);
  void clear() { lines_.clear(); }

  /// Told of every text, also of those that fade before anyone looks.
  std::function<void(const std::string&)> on_show;

  /// Oldest first.
  const std::vector<Line>& lines() const { return lines_; }

  /// Answers whether the screen changed.
  bool advance(std::int64_t now);
  /// Whether advance() should be called again in a frame's time.
  bool playing() const { return !lines_.empty(); }
  void draw(const Canvas& canvas) const;

 private:
  void make_room();

  const Camera& camera_;
  std::vector<Line> lines_;
  std::int64_t now_ = 0;
};

}  // namespace tarnwick
