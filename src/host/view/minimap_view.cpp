#include "host/view/minimap_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/view/blit.h"
#include "host/view/canvas.h"
#include "host/view/image.h"
#include "host/view/picture.h"

namespace tarnwick {
namespace {

/// In interface units. A cell's step is half the width of its diamond.
constexpr Size overlay_size{132, 96};
constexpr int overlay_margin = 6;
constexpr double overlay_step = 2.5;
/// A few explored cells are shown large, but not so large that the cells lose their look of a map.
constexpr double largest_step = 6;
/// The height of a cell's diamond for a width of 1: steeper than the map itself, to make better use of the room.
constexpr double steepness = 0.7;

constexpr Color backdrop_color = rgb(0x16120f);
constexpr Color party_color = rgb(0xffffff);

Color ground_color(GroundKind kind) {
  switch (kind) {
    case GroundKind::Grass: return rgb(0x5f8441);
    case GroundKind::Dirt: return rgb(0x8a7048);
    case GroundKind::Hard: return rgb(0x6e6a66);
    case GroundKind::Soft: return rgb(0x84585a);
    case GroundKind::Water: return rgb(0x4f88b0);
    case GroundKind::DeepWater: return rgb(0x2f5a8c);
  }
  return backdrop_color;
}

std::optional<Color> tag_color(Tag tag) {
  switch (tag) {
    case Tag::Tree: return rgb(0x2c5228);
    case Tag::OtherTree: return rgb(0x38592a);
    case Tag::Wall: return rgb(0xd8ccb4);
    case Tag::OtherWall:
    case Tag::SecretDoor: return rgb(0xc4baa8);
    case Tag::Stairs: return rgb(0x5ee0f0);
    case Tag::Door: return rgb(0xd98434);
    case Tag::MainParty: return party_color;
    case Tag::None: break;
  }
  return std::nullopt;
}

/// A secret door passes for whatever wall stands beside it.
Tag disguised(const Map& map, const MapEntity& entity) {
  if (entity.tag() != Tag::SecretDoor) return entity.tag();
  for (const Point step : side_steps) {
    const MapEntity* beside = map.entity_at(entity.cell() + step, Layer::Wall);
    if (beside && beside->tag() == Tag::Wall) return Tag::Wall;
  }
  return Tag::OtherWall;
}

Color explored_color(const Map& map, Point cell) {
  const std::optional<GroundKind> kind = map.ground_kind(cell);
  if (!kind) return palette::clear;
  // Slopes that face the top of the map catch the light.
  const double slope = std::clamp((map.level(cell) - map.level(cell - Point{1, 1})) * 0.06, -0.18, 0.18);
  Color color = mix(ground_color(*kind), slope > 0 ? palette::white : palette::black, std::abs(slope));
  for (const MapEntity& entity : map.entities(cell)) color = tag_color(disguised(map, entity)).value_or(color);
  return color;
}

/// Where a cell lies on a chart whose cells have that step.
Spot project(Spot cell, double step) { return {(cell.x - cell.y) * step, (cell.x + cell.y) * step * steepness}; }

/// Part of the map, drawn in a frame.
struct Chart {
  const Minimap& minimap;
  const Map& map;
  Rect cells;
  Rect frame;
  double step;
  /// The projected point that lies in the middle of the frame.
  Spot focus;
  double opacity = 1;
  Color unexplored = palette::clear;
  /// Where the cells are kept from one drawing to the next, if anywhere.
  MinimapView::DrawnCells* kept = nullptr;

  void draw(const Canvas& canvas) const {
    const Canvas inside = canvas.clipped(frame);
    draw_cells(inside);
    for (const auto& [name, marker] : minimap.markers()) {
      if (cells.contains(marker.cell)) draw_pin(inside, marker.cell, marker.color);
    }
  }

  /// One that lies beyond the frame is shown on its edge, and so gives the direction.
  void draw_pin(const Canvas& canvas, Point cell, Color color) const {
    constexpr int radius = 4;
    Spot offset = project(to_spot(cell), step) - focus;
    offset = offset * (1 / std::max({1.0, std::abs(offset.x) / (frame.w / 2.0 - radius),
                                     std::abs(offset.y) / (frame.h / 2.0 - radius)}));
    const Point at = rounded(middle() + offset);
    const Rect pin{at.x - radius, at.y - radius, 2 * radius, 2 * radius};
    canvas.fill_rounded(pin, radius, palette::black.faded(opacity));
    canvas.fill_rounded(RectInset(pin, 1, 1), radius, color.faded(opacity));
  }

  Spot middle() const { return {frame.x + frame.w / 2.0, frame.y + frame.h / 2.0}; }

  /// The colours of the cells that can show in the frame, one pixel a cell.
  Image colors(Rect area) const {
    Image image{area.size(), unexplored};
    for (const Point cell : area) {
      if (minimap.explored(cell)) image[cell - area.origin()] = explored_color(map, cell);
    }
    for (const auto& [cell, paint] : minimap.painted()) {
      if (!area.contains(cell)) continue;
      Color& color = image[cell - area.origin()];
      color = color.a == 0 ? paint : mix(color, paint.with_alpha(255), paint.a / 255.0);
    }
    return premultiplied(image);
  }

  Spot cell_at(Spot projected) const {
    const Spot turned{projected.x / (2 * step), projected.y / (2 * step * steepness)};
    return {turned.y + turned.x, turned.y - turned.x};
  }

  void draw_cells(const Canvas& canvas) const {
    const int reach = ceil_int(cell_at({frame.w / 2.0, frame.h / 2.0}).x) + 1;
    const Point centre = rounded(cell_at(focus));
    const Rect area = overlap(cells, {centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1});
    if (area.empty()) return;
    const Rect pixels = canvas.to_pixels(frame);
    const MinimapView::DrawnCells::Key key{map.revision(), minimap.revision(), area, frame, pixels,
                                           focus,          canvas.scale()};
    if (!kept || kept->key != key) {
      Picture picture{drawn_cells(area, pixels.size(), canvas.scale()), {}};
      if (!kept) return canvas.surface().blit(picture, pixels.origin(), tint());
      *kept = {key, std::move(picture)};
    }
    canvas.surface().blit(kept->picture, pixels.origin(), tint());
  }

  Image drawn_cells(Rect area, Size size, double scale) const {
    const Image cell_colors = colors(area);
    const Spot per_pixel = cell_at({1 / scale, 0});
    Image image{size};
    for (int y = 0; y < size.h; ++y) {
      const Spot row_start = focus + Spot{-frame.w / 2.0, y / scale - frame.h / 2.0};
      Spot at = cell_at(row_start) - to_spot(area.origin()) + Spot{0.5, 0.5};
      for (int x = 0; x < size.w; ++x, at = at + per_pixel) {
        const Point cell{static_cast<int>(at.x), static_cast<int>(at.y)};
        if (at.x >= 0 && at.y >= 0 && cell.x < area.w && cell.y < area.h) image[{x, y}] = cell_colors[cell];
      }
    }
    return image;
  }

  Tint tint() const { return Tint{} * static_cast<float>(opacity); }
};

}  // namespace

void MinimapView::draw_overlay(const Canvas& canvas, Rect screen, Point centre) const {
  if (!minimap_.shown || minimap_.switched_off()) return;
  constexpr int corner_radius = 4;
  // Over a dark forest, a linear scale would leave the lower settings all but invisible.
  const double opacity = std::sqrt(std::clamp(minimap_.opacity, 0.0, 1.0));
  const Rect frame = overlay_frame(screen);
  canvas.fill_rounded(frame, corner_radius, backdrop_color.faded(opacity));
  Chart{minimap_,
        map_,
        minimap_.zone().value_or(map_.bounds()),
        RectInset(frame, 2, 2),
        overlay_step,
        project(to_spot(centre), overlay_step),
        opacity,
        palette::clear,
        &overlay_cells_}
      .draw(canvas);
  canvas.outline(frame, palette::border.faded(opacity), corner_radius);
}

Rect MinimapView::overlay_frame(Rect screen) {
  return {screen.right() - overlay_size.w - overlay_margin, screen.y + overlay_margin, overlay_size.w, overlay_size.h};
}

void MinimapView::open_large(Rect cells, Point party) {
  large_cells_ = cells;
  party_cell_ = party;
  // What the player knows of these cells: what was explored or painted, and where the party is.
  std::vector<Point> known;
  for (const Point cell : cells) {
    if (minimap_.explored(cell)) known.push_back(cell);
  }
  for (const auto& [cell, paint] : minimap_.painted()) {
    if (cells.contains(cell)) known.push_back(cell);
  }
  if (cells.contains(party)) known.push_back(party);
  if (known.empty()) known = {cells.origin(), cells.origin() + Point{cells.w - 1, cells.h - 1}};
  large_least_ = large_most_ = project(to_spot(known.front()), 1);
  for (const Point cell : known) {
    const Spot at = project(to_spot(cell), 1);
    large_least_ = {std::min(large_least_.x, at.x), std::min(large_least_.y, at.y)};
    large_most_ = {std::max(large_most_.x, at.x), std::max(large_most_.y, at.y)};
  }
  // Out to the corners of the outermost diamonds.
  const Spot half_diamond{1, steepness};
  large_least_ = large_least_ - half_diamond;
  large_most_ = large_most_ + half_diamond;
}

void MinimapView::draw_large(const Canvas& canvas, Rect frame) {
  const Spot extent = large_most_ - large_least_;
  const double step = std::min({largest_step, frame.w / extent.x, frame.h / extent.y});
  const Spot middle = (large_least_ + large_most_) * 0.5;

  canvas.fill(frame, backdrop_color);
  const Chart chart{minimap_, map_, large_cells_, frame, step, middle * step, 1, palette::back};
  chart.draw(canvas);
  if (large_cells_.contains(party_cell_)) chart.draw_pin(canvas, party_cell_, party_color);
}

}  // namespace tarnwick
