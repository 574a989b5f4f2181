#pragma once

#include <vector>

#include "host/view/spot.h"
#include "util/geometry.h"

namespace tarnwick {

class Map;

/// In map units, which the zoom scales.
inline constexpr Size tile_size{56, 28};
inline constexpr int level_height = 6;

/// Where the centre of a cell would lie if the map were flat, in map units. Missiles take their angle from this.
constexpr Point flat_point(Point cell) {
  return {(cell.x - cell.y) * tile_size.w / 2, (cell.x + cell.y) * tile_size.h / 2};
}

/// Which part of the map is on the screen, and how large. Screen points are in interface units.
class Camera {
 public:
  explicit Camera(const Map& map) : map_{map} { apply_zoom(); }

  /// `scale` is in pixels to an interface unit. The player's zoom is kept.
  void set_viewport(Size pixels, double scale);

  /// The centre of the cell's ground.
  Point screen_point(Point cell) const;
  /// The cell whose ground or cliff is drawn at that point. It may lie off the map.
  Point cell_at(Point screen_point) const;

  /// At once; Animations::center_on glides there.
  void center_on(Point cell) { look_at(world_point(cell)); }
  /// Moves the camera, so the map moves the other way.
  void pan(Point by) { pan_by(to_spot(by)); }
  /// The same, by a step between interface units.
  void pan_by(Spot by);
  /// Above 1 comes closer. What lies at `screen_point` stays there.
  void zoom_by(double factor, Point screen_point);

  /// The centre of the cell's ground in map units.
  Spot world_point(Point cell) const;
  Spot world_at(Point screen_point) const;
  Spot to_screen(Spot world) const;
  Spot focus() const { return focus_; }
  void look_at(Spot world);

  /// A quarter of a tile's width and half its height. Being whole, it lets tiles meet without gaps.
  int pixel_step() const { return step_; }
  double pixels_per_unit() const { return step_ * 2.0 / tile_size.h; }
  Point to_pixels(Spot world) const;
  Point pixel_at(Point screen_point) const { return rounded(to_spot(screen_point) * scale_); }
  /// The centre of the cell's ground.
  Point cell_pixel(Point cell) const;
  int height_in_pixels(double level) const { return round_int(level * level_height * pixels_per_unit()); }
  /// Back to front, the cells of the map whose ground has its centre within these pixels.
  std::vector<Point> cells_in(Rect pixels) const;
  Size viewport() const { return viewport_; }

  /// The same view at another pixel step, at least the least there is, on a viewport just large enough to show all
  /// that this one shows.
  Camera at_step(int step) const;

  /// Whether it moved or zoomed since the last call.
  bool take_change();

 private:
  void apply_zoom();
  /// Where the map's own origin lies on the screen, in pixels.
  Point origin() const;

  const Map& map_;
  Size viewport_{1280, 720};
  double scale_ = 1;
  double zoom_ = 1;
  int step_ = tile_size.h / 2;
  Spot focus_;
  bool changed_ = true;
};

}  // namespace tarnwick
