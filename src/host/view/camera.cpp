#include "host/view/camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/map/map.h"

namespace tarnwick {
namespace {

/// No ground lies further above or below level 0.
constexpr int greatest_level = 96;
/// In map units, the side of a square with the screen's area at the default zoom: sight's ten cells about fill it.
constexpr double default_span = 600;
constexpr double least_zoom = 0.4;
constexpr double greatest_zoom = 2.4;
constexpr int least_step = 4;

Point flat_cell_at(Spot world) {
  const Spot tiles{world.x / tile_size.w, world.y / tile_size.h};
  return rounded({tiles.y + tiles.x, tiles.y - tiles.x});
}

}  // namespace

void Camera::set_viewport(Size pixels, double scale) {
  if (pixels == viewport_ && scale == scale_) return;
  viewport_ = pixels;
  scale_ = scale;
  apply_zoom();
}

Point Camera::screen_point(Point cell) const { return rounded(to_screen(world_point(cell))); }

Point Camera::cell_at(Point screen_point) const {
  // The line of sight comes down through the front cells first, and stops at the first ground that is high enough.
  const Spot world = world_at(screen_point);
  for (int height = greatest_level * level_height; height >= -greatest_level * level_height; --height) {
    const Point cell = flat_cell_at(world + to_spot({0, height}));
    if (map_.has_ground(cell) && map_.level(cell) * level_height >= height) return cell;
  }
  return flat_cell_at(world);
}

void Camera::pan_by(Spot by) { look_at(focus_ + by * (scale_ / pixels_per_unit())); }

void Camera::zoom_by(double factor, Point screen_point) {
  // Worked out without rounding the origin to a pixel: a pinch zooms by many small steps, and the roundings would add
  // up to a drift away from the fingers.
  const Spot from_middle = to_spot(screen_point) * scale_ - to_spot(Point{viewport_.w / 2, viewport_.h / 2});
  const double before = pixels_per_unit();
  zoom_ = std::clamp(zoom_ * factor, least_zoom, greatest_zoom);
  apply_zoom();
  look_at(focus_ + from_middle * (1 / before - 1 / pixels_per_unit()));
}

Spot Camera::world_point(Point cell) const {
  return to_spot(flat_point(cell)) - Spot{0, map_.level(cell) * level_height};
}

Spot Camera::world_at(Point screen_point) const {
  return (to_spot(screen_point) * scale_ - to_spot(origin())) * (1 / pixels_per_unit());
}

Spot Camera::to_screen(Spot world) const { return to_spot(to_pixels(world)) * (1 / scale_); }

void Camera::look_at(Spot world) {
  changed_ = changed_ || world != focus_;
  focus_ = world;
}

Point Camera::to_pixels(Spot world) const { return origin() + rounded(world * pixels_per_unit()); }

Point Camera::cell_pixel(Point cell) const {
  return origin() +
         Point{(cell.x - cell.y) * 2 * step_, (cell.x + cell.y) * step_ - height_in_pixels(map_.level(cell))};
}

std::vector<Point> Camera::cells_in(Rect pixels) const {
  // A row holds the cells of one x + y, a column those of one x - y.
  const Rect area = pixels.moved(origin() * -1);
  const int relief = height_in_pixels(greatest_level);
  const int first_column = floor_div(area.x, 2 * step_);
  const int last_column = floor_div(area.right(), 2 * step_);
  std::vector<Point> cells;
  for (int row = floor_div(area.y - relief, step_); row <= floor_div(area.bottom() + relief, step_); ++row) {
    for (int column = first_column + floor_mod(row + first_column, 2); column <= last_column; column += 2) {
      const Point cell{(row + column) / 2, (row - column) / 2};
      if (!map_.contains(cell)) continue;
      if (area.contains({column * 2 * step_, row * step_ - height_in_pixels(map_.level(cell))})) cells.push_back(cell);
    }
  }
  return cells;
}

Camera Camera::at_step(int step) const {
  Camera camera = *this;
  camera.step_ = std::max(least_step, step);
  const double ratio = static_cast<double>(camera.step_) / step_;
  camera.scale_ = scale_ * ratio;
  // Two pixels more at either edge, for what rounding moves.
  camera.viewport_ = {static_cast<int>(std::ceil(viewport_.w * ratio)) + 4,
                      static_cast<int>(std::ceil(viewport_.h * ratio)) + 4};
  return camera;
}

bool Camera::take_change() { return std::exchange(changed_, false); }

void Camera::apply_zoom() {
  const double default_pixels_per_unit = std::sqrt(1.0 * viewport_.w * viewport_.h) / default_span;
  step_ = std::max(least_step, round_int(default_pixels_per_unit * zoom_ * tile_size.h / 2));
  changed_ = true;
}

Point Camera::origin() const { return Point{viewport_.w / 2, viewport_.h / 2} - rounded(focus_ * pixels_per_unit()); }

}  // namespace tarnwick
