#include "host/view/map_view.h"

#include <algorithm>
#include <limits>
#include <list>
#include <tuple>
#include <vector>

#include "host/light/light.h"
#include "host/map/map.h"
#include "host/view/animations.h"
#include "host/view/bands.h"
#include "host/view/blit.h"
#include "host/view/camera.h"
#include "host/view/canvas.h"
#include "host/view/ground_pictures.h"
#include "host/view/held_frame.h"
#include "host/view/meters.h"
#include "host/view/shading.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

constexpr Color darkness = rgb(0x010102);
constexpr std::int64_t loop_frame_ms = 50;
constexpr std::int64_t fade_frame_ms = 16;
constexpr std::int64_t loops_rest_after_ms = 4000;
/// The zoom has settled when it has not changed for this long: wheel notches and pinches come closer together.
constexpr std::int64_t zoom_settles_after_ms = 150;
/// Once it has, about this many pixels of the pictures, or a pattern of the ground or this many of its noise, which
/// cost a quarter as much each, at the new scale are made in a frame, so that none takes much longer than a refresh of
/// the display on one thread. As many are made on more threads, so that each frame is as one thread draws it.
constexpr int made_pixels_per_frame = 60'000;
constexpr int made_noise_per_frame = 4 * made_pixels_per_frame;

/// In map units: how far a picture may reach from its cell, and how tall it must be to hide anybody.
constexpr int reach_sideways = 64;
constexpr int reach_up = 150;
constexpr int reach_down = 70;
constexpr int least_hiding_height = 40;
/// In map units: the rock round a cave rises this far above its floor, a little more on some cells, and only this
/// far where it stands in front of the floor, so that it hides nobody.
constexpr int rock_height = 40;
constexpr int rock_height_step = 6;
constexpr int rock_lip_height = 8;
constexpr double ground_item_size = 0.62;
constexpr Rect neighbourhood{-1, -1, 3, 3};
constexpr float preview_opacity = 0.65F;
/// At most a sixteenth of the screen's pixels is painted ahead in a frame.
constexpr int ahead_share = 16;
/// How many times coarser the pixel step is that a pinch draws what it brings in at.
constexpr int coarse_ratio = 2;
/// A hero whom something in front hides shows through it: outlined in the colour of the cursor under the hero in
/// control, over a faint picture of him.
constexpr Color party_outline = rgb(0x60f060);
constexpr float hidden_hero_opacity = 0.4F;
/// He counts as hidden once this share of him is covered, judged at points of a grid this many to a side.
constexpr double least_hidden_share = 0.4;
constexpr int body_samples = 10;

Color outline_color(Outline outline) {
  switch (outline) {
    case Outline::Hostile: return rgb(0xff4632);
    case Outline::Neutral: return rgb(0x8cd2ff);
    case Outline::Interesting: return rgb(0xffdc64);
    case Outline::None: break;
  }
  return palette::clear;
}

bool is_creature(const MapEntity& entity) {
  return entity.layer() == Layer::Creature || entity.layer() == Layer::Lying;
}

bool is_masonry(const MapEntity& entity) {
  return entity.layer() >= Layer::Wall && entity.layer() <= Layer::WallObject;
}

/// Whether a picture is made see-through while it would hide somebody behind it.
bool may_hide(const MapEntity& entity, const Picture& picture, int least_height) {
  return is_masonry(entity) || -picture.bounds().y > least_height;
}

int depth_of(Point cell) { return cell.x + cell.y; }

/// What of the screen lies outside `inner`, in bands across it above and below, and between them on either side.
std::vector<Rect> outside(Rect screen, Rect inner) {
  if (inner.empty()) return {screen};
  std::vector<Rect> parts{{screen.x, screen.y, screen.w, inner.y - screen.y},
                          {screen.x, inner.bottom(), screen.w, screen.bottom() - inner.bottom()},
                          {screen.x, inner.y, inner.x - screen.x, inner.h},
                          {inner.right(), inner.y, screen.right() - inner.right(), inner.h}};
  std::erase_if(parts, [](Rect part) { return part.empty(); });
  return parts;
}

/// Caves are hewn from stone, and what lies round their floors and their pools is rock.
bool is_cave_floor(const Map& map, Point cell) {
  if (!map.contains(cell) || !map.has_ground(cell)) return false;
  const WallSet wall = map.wall(cell);
  return wall == WallSet::Stone || (wall == WallSet::Water && map.environment(cell) == Environment::Indoors);
}

/// Some cells of rock rise higher than others, so that its top edge is not ruled.
int rock_units(Point cell) {
  const auto mixed = static_cast<std::uint32_t>(cell.x) * 73856093U ^ static_cast<std::uint32_t>(cell.y) * 19349663U;
  return rock_height + static_cast<int>(mixed % 3) * rock_height_step;
}

/// Whether the picture, drawn at the origin, hides what lies under that pixel. Shadows do not.
bool is_opaque_at(const Picture& picture, Point pixel) {
  return picture.bounds().contains(pixel) && picture.pixels()[pixel - picture.bounds().origin()].a > shadow_alpha;
}

/// Whether the picture, drawn at the origin, shows something at that pixel. Shadows do not count, but a see-through
/// ghost does.
bool shows_at(const Picture& picture, Point pixel) {
  constexpr int least_alpha = 64;
  constexpr int darkest_color = 24;
  if (!picture.bounds().contains(pixel)) return false;
  const Color color = picture.pixels()[pixel - picture.bounds().origin()];
  return color.a > shadow_alpha || (color.a > least_alpha && std::max({color.r, color.g, color.b}) >= darkest_color);
}

/// Whether a tap there means the picture: on it, or so near it that a finger meant it, such as between the bones of a
/// skeleton or beside a bow's string.
bool is_tapped_at(const Picture& picture, Point pixel) {
  const int reach = std::max(2, picture.bounds().h / 40);
  if (!RectInset(picture.bounds(), -reach, -reach).contains(pixel)) return false;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (dx * dx + dy * dy <= reach * reach && shows_at(picture, pixel + Point{dx, dy})) return true;
    }
  }
  return false;
}

/// The plane through the tint of a cell's centre and those of two corners, which lie `offsets` pixels from it.
Gradient gradient(Tint centre, Tint beside, Tint above_or_below, Point offsets) {
  return {centre, (beside - centre) * (1.F / static_cast<float>(offsets.x)),
          (above_or_below - centre) * (1.F / static_cast<float>(offsets.y))};
}

/// Something that stands above the ground.
struct Figure {
  int depth;
  /// Absent for raised ground, which is drawn again to cover what stands behind it, and for rock.
  const MapEntity* entity;
  Point cell;
  Point pixel;
  SpriteId sprite;
  /// Of the rock on a cell without ground; none when its height is 0.
  RockSize rock;

  auto order() const { return std::tuple{depth, entity ? static_cast<int>(entity->layer()) : -1}; }
};

}  // namespace

class MapView::Painter {
 public:
  Painter(const Map& map, const Light& light, const Camera& camera, const Animations& animations)
      : map_{map},
        light_{light},
        camera_{camera},
        drawn_{&camera},
        animations_{animations},
        shading_{map, light},
        ground_{map} {}

  void draw(const Canvas& canvas, std::int64_t now, Sharpening sharpening, Bands* bands) {
    note_zoom(now, sharpening);
    const Framing framing{camera_.to_pixels({}), camera_.pixel_step()};
    const Rect screen = canvas.image().bounds();
    const Rect held = zooming_ ? held_.shown_in(screen.size(), framing) : Rect{};
    if (!held.empty()) held_.draw(canvas.image(), framing, bands);
    now_ = now;
    // A zoom out or a drag during a pinch brings in a little more of the map at each step, which alone is drawn.
    const std::vector<Rect> rest = outside(screen, held);
    if (rest.empty()) return;
    const Camera coarse = camera_.at_step(camera_.pixel_step() / coarse_ratio);
    if (pinched_ && !held.empty() && coarse.pixel_step() < camera_.pixel_step()) {
      draw_coarsely(canvas, coarse, framing, rest, sharpening, bands);
    } else {
      begin_frame(canvas, now, sharpening, bands);
      paint_all(canvas, rest, bands);
      // The frame that has made the last of them is sharp, but for the ground, which is sharpened as ever.
      if (sharpening_ && ground_ready_ && picture_share_ > 0 && pictures_left_ == 0) sharpening_ = false;
    }
    if (zooming_ || zoom_expected_) {
      held_.hold(canvas.image(), framing, bands);
    } else {
      held_.forget();
      coarse_.forget();
    }
  }

  void expect_zoom(bool expected) { zoom_expected_ = expected; }

  void paint_all(const Canvas& canvas, const std::vector<Rect>& areas, Bands* bands) {
    if (!bands) {
      for (const Rect area : areas) paint(canvas.clipped_to_pixels(area), nullptr);
      return;
    }
    recording_.clear();
    const Canvas recording = canvas.recording_into(recording_);
    for (const Rect area : areas) paint(recording.clipped_to_pixels(area), bands);
    bands->play(recording_, canvas.image());
    recording_.clear();
  }

  /// While fingers pinch, what a zoom out brings in is drawn at a coarser step and scaled up, for a quarter of the
  /// pixels: it is seen only for the moment that the fingers move it, and drawn sharp once they lift.
  void draw_coarsely(const Canvas& canvas, const Camera& coarse, Framing framing, const std::vector<Rect>& areas,
                     Sharpening sharpening, Bands* bands) {
    const Framing coarse_framing{coarse.to_pixels({}), coarse.pixel_step()};
    Image& image = coarse_.hold_in_place(coarse.viewport(), coarse_framing);
    std::vector<Rect> coarse_areas;
    for (const Rect area : areas) {
      const Rect read = coarse_.read_for(area, framing);
      if (!read.empty()) coarse_areas.push_back(read);
    }
    {
      const Canvas coarse_canvas{image, canvas.scale() * coarse.pixel_step() / camera_.pixel_step(), canvas.sprites(),
                                 canvas.font()};
      const DrawnThrough through{*this, coarse};
      begin_frame(coarse_canvas, now_, sharpening, bands);
      paint_all(coarse_canvas, coarse_areas, bands);
    }
    for (const Rect area : areas) coarse_.draw(canvas.image(), framing, bands, area);
  }

  void paint(const Canvas& canvas, Bands* bands) {
    figures_.clear();
    creatures_.clear();
    const Surface surface = canvas.surface();
    surface.fill(surface.clip(), darkness);
    cells_.clear();
    for (const Point cell : drawn_->cells_in(reach_of(surface.clip()))) cells_.push_back(cell);
    if (bands) {
      // The very ground that is laid below, so that the pictures kept are those that one thread would keep.
      laid_.clear();
      for (const Point cell : cells_) {
        if (map_.has_ground(cell) && shading_.cell(cell).presence > 0 && is_above_bottom(surface, cell)) {
          laid_.push_back(cell);
        }
      }
      ground_.prepaint(laid_, *sprites_, *bands);
      paint_ahead(surface, *bands);
    }
    for (const Point cell : cells_) {
      if (!map_.has_ground(cell)) {
        collect_rock(cell);
      } else if (shading_.cell(cell).presence > 0) {
        lay_ground(surface, cell);
      }
      collect_figures(cell);
    }
    std::stable_sort(figures_.begin(), figures_.end(),
                     [](const Figure& a, const Figure& b) { return a.order() < b.order(); });
    if (bands) {
      // In the order that they are drawn, so that the rocks repainted in this frame's share are those that one thread
      // would repaint.
      rocks_.clear();
      for (const Figure& figure : figures_) {
        if (figure.rock.height > 0) rocks_.emplace_back(figure.cell, figure.rock);
      }
      ground_.prepaint_rocks(rocks_, *sprites_, *bands);
      make_pictures(*bands);
    } else if (sharpening_) {
      make_pictures(lone_);
    }
    for (const Figure& figure : figures_) draw_figure(surface, figure);
    draw_hidden_heroes(surface);
    animations_.draw_over_map(canvas, *drawn_);
    for (const Figure& creature : creatures_) draw_meters_over(surface, creature);
  }

  Point cell_at(Point screen_point, Sprites& sprites, const TakesTaps& takes_taps) {
    const Point pixel = camera_.pixel_at(screen_point);
    displacements_ = animations_.displacements();
    std::optional<Figure> front;
    // A figure that shows at the pixel itself wins over one that is only near it, even one drawn in front.
    bool front_shows = false;
    for (const Point cell : camera_.cells_in(reach_of({pixel.x, pixel.y, 1, 1}))) {
      for (const MapEntity& entity : map_.entities(cell)) {
        if (entity.is_marker() || entity.layer() == Layer::Fx || !takes_taps(entity)) continue;
        const auto figure = placed(entity, [&](Point seen) { return is_shown_now(entity, seen); });
        if (!figure) continue;
        const Picture& picture = picture_of(frame_of(entity, sprites), sprites);
        const Point at = pixel - figure->pixel;
        // Walls, and the secret doors that look like them, are tapped where they are drawn; only a figure gets a
        // margin for a finger that just misses it.
        const bool shows = shows_at(picture, at);
        const bool walling = is_masonry(entity) || entity.tag() == Tag::SecretDoor;
        if (!shows && (walling || !is_tapped_at(picture, at))) continue;
        if (front && (shows == front_shows ? figure->order() < front->order() : front_shows)) continue;
        if (!is_creature(entity) && is_see_through(*figure, picture)) continue;
        front = figure;
        front_shows = shows;
      }
    }
    return front ? front->cell : camera_.cell_at(screen_point);
  }

  std::optional<std::int64_t> next_change() const {
    // Fingers that pinched change nothing until they move, and once they lift the zoom has settled.
    if (zooming_ && pinched_) return zoom_expected_ ? std::nullopt : std::optional{now_};
    if (zooming_) return zoomed_at_ + zoom_settles_after_ms;
    // Ground left rough is sharpened once the fingers that may zoom it again have lifted.
    if (shading_.fading() || ((sharpening_ || ground_.rough()) && !zoom_expected_)) return now_ + fade_frame_ms;
    if (loop_shown_ && now_ < loops_rest_at_) return (now_ / loop_frame_ms + 1) * loop_frame_ms;
    return std::nullopt;
  }

 private:
  /// A zoom settles once it has rested for a while, or, when fingers pinch it, once they lift: fingers that rest a
  /// moment at the greatest zoom may yet pinch on, and the first sharp frame takes many frames' time.
  void note_zoom(std::int64_t now, Sharpening sharpening) {
    const bool was_zooming = zooming_;
    if (camera_.pixel_step() != step_ && step_ != 0) {
      zoomed_at_ = now;
      pinched_ = pinched_ || zoom_expected_;
    }
    step_ = camera_.pixel_step();
    if (pinched_ && !zoom_expected_) {
      pinched_ = false;
      zoomed_at_ = now - zoom_settles_after_ms;
    }
    zooming_ = sharpening == Sharpening::OverFrames && (pinched_ || now < zoomed_at_ + zoom_settles_after_ms);
    // Every picture on the screen is wanted anew once the zoom settles, which would take one frame many frames' time:
    // until a share a frame has made them, they are drawn roughly, and the ground as while zooming.
    if (zooming_ || sharpening == Sharpening::AtOnce) {
      sharpening_ = false;
    } else if (was_zooming) {
      sharpening_ = true;
      sharpened_frames_ = 0;
      ground_ready_ = false;
      pictures_left_ = 1;
    }
  }

  void begin_frame(const Canvas& canvas, std::int64_t now, Sharpening sharpening, Bands* bands) {
    const std::tuple scene{map_.revision(), light_.revision(), camera_.focus()};
    if (scene != scene_) loops_rest_at_ = now + loops_rest_after_ms;
    scene_ = scene;
    now_ = now;
    sprites_ = &canvas.sprites();
    shading_.begin_frame(now);
    share_sharpening(bands);
    const bool over_frames = sharpening == Sharpening::OverFrames;
    ground_.begin_frame(zooming_ || (zoom_expected_ && over_frames) || (sharpening_ && !ground_ready_)
                            ? Repainting::Least
                        : over_frames ? Repainting::Gradual
                                      : Repainting::All,
                        drawn_->pixel_step());
    displacements_ = animations_.displacements();
    loop_shown_ = false;
    // Those of the last frame stay while they are drawn again.
    lines_round_.remove_if([](const LineRound& line) { return !line.drawn; });
    for (LineRound& line : lines_round_) line.drawn = false;
  }

  /// A frame's share of making what a settled zoom wants at its new scale: the ground's patterns and noise first, and
  /// then the pictures. What the ground wants is told by the cells of the frame before, so the first frame drawn
  /// whole once the zoom settles makes nothing.
  void share_sharpening(Bands* bands) {
    picture_share_ = 0;
    if (!sharpening_ || zoom_expected_ || sharpened_frames_++ == 0) return;
    if (!ground_ready_) {
      ground_ready_ = ground_.make_ready(drawn_->pixel_step(), *sprites_, bands ? *bands : lone_, made_noise_per_frame);
    } else {
      picture_share_ = made_pixels_per_frame;
    }
  }

  int pixels(double units) const { return round_int(units * drawn_->pixels_per_unit()); }

  Rect reach_of(Rect screen) const {
    return {screen.x - pixels(reach_sideways), screen.y - pixels(reach_down), screen.w + 2 * pixels(reach_sideways),
            screen.h + pixels(reach_down + reach_up)};
  }

  /// Ground on the screen that is still unexplored, which light may bring into view many cells at once. Beyond the
  /// screen's edges it comes into view a row at a time, and most of it would be painted in vain.
  void paint_ahead(const Surface& surface, Bands& bands) {
    const Rect screen = surface.clip();
    const int step = drawn_->pixel_step();
    ahead_.clear();
    for (const Point cell : cells_) {
      const Point at = drawn_->cell_pixel(cell);
      const Rect diamond{at.x - 2 * step, at.y - step, 4 * step, 2 * step};
      if (shading_.cell(cell).presence <= 0 && !overlap(diamond, screen).empty()) ahead_.push_back(cell);
    }
    ground_.paint_ahead(ahead_, *sprites_, bands, screen.w * screen.h / ahead_share);
  }

  bool is_above_bottom(const Surface& surface, Point cell) const {
    return drawn_->cell_pixel(cell).y - drawn_->pixel_step() < surface.clip().bottom();
  }

  void lay_ground(const Surface& surface, Point cell) {
    const Point at = drawn_->cell_pixel(cell);
    if (!is_above_bottom(surface, cell)) return;
    draw_ground(surface, cell, at);
    const auto towers_over = [&](Point behind) {
      return map_.has_ground(behind) && map_.level(cell) - map_.level(behind) >= 2;
    };
    if (towers_over(cell - Point{1, 0}) || towers_over(cell - Point{0, 1}) || towers_over(cell - Point{1, 1})) {
      figures_.push_back({depth_of(cell), nullptr, cell, at});
    }
  }

  /// Each quarter of the diamond is shaded evenly between the centre and two corners.
  void draw_ground(const Surface& surface, Point cell, Point at) {
    const ShownGround picture = ground_.picture(cell, *sprites_);
    const CellTints tints = shading_.ground_tints(cell);
    const int step = drawn_->pixel_step();
    const auto beside = [&](int side) { return side < 0 ? tints.left : tints.right; };
    const Quarters light{{2 * step, step},
                         {gradient(tints.centre, tints.left, tints.top, {-2 * step, -step}),
                          gradient(tints.centre, tints.right, tints.top, {2 * step, -step}),
                          gradient(tints.centre, tints.left, tints.bottom, {-2 * step, step}),
                          gradient(tints.centre, tints.right, tints.bottom, {2 * step, step})}};
    if (picture.step == step) {
      surface.blit(picture.top, at, light);
    } else {
      for (std::size_t quarter = 0; quarter < 4; ++quarter) {
        const Point corner{quarter % 2 == 0 ? at.x - 2 * step : at.x, quarter < 2 ? at.y - step : at.y};
        surface.clipped({corner.x, corner.y, 2 * step, step})
            .blit(picture.top, at, light.gradients[quarter], ground_.stretch(picture.step));
      }
    }
    if (picture.cliff.pixels().empty()) return;
    for (const int side : {-1, 1}) {
      surface.clipped({side < 0 ? at.x - 2 * step : at.x, at.y, 2 * step, picture.cliff.bounds().bottom()})
          .blit(picture.cliff, at, gradient(tints.bottom, beside(side), tints.bottom, {side * 2 * step, step}));
    }
  }

  /// Rock stands on the cells without ground beside an explored cave floor, at the height of its highest floor, and
  /// its faces reach down to the lowest.
  void collect_rock(Point cell) {
    std::optional<double> base;
    std::optional<double> lowest;
    bool floor_behind = false;
    for (const Point offset : neighbourhood) {
      const Point next = cell + offset;
      if (!is_cave_floor(map_, next) || shading_.cell(next).presence <= 0) continue;
      const double level = map_.level(next);
      base = std::max(base.value_or(level), level);
      lowest = std::min(lowest.value_or(level), level);
    }
    if (!base) return;
    // Rock rises as high as two cells behind it.
    for (const Point offset : Rect{-2, -2, 3, 3}) {
      const Point behind = cell + offset;
      floor_behind =
          floor_behind || (offset != Point{0, 0} && is_cave_floor(map_, behind) && shading_.cell(behind).presence > 0);
    }
    const Point foot = drawn_->cell_pixel(cell) +
                       Point{0, drawn_->height_in_pixels(map_.level(cell)) - drawn_->height_in_pixels(*base)};
    const RockSize size{floor_behind ? rock_lip_height : rock_units(cell), *base, *lowest};
    figures_.push_back({depth_of(cell), nullptr, cell, foot, {}, size});
  }

  void collect_figures(Point cell) {
    for (const MapEntity& marker : map_.markers(cell)) collect(marker);
    for (const MapEntity& entity : map_.entities(cell)) collect(entity);
  }

  void collect(const MapEntity& entity) {
    auto figure = placed(entity, [&](Point cell) {
      return is_creature(entity) ? shading_.cell(cell).in_sight : shading_.cell(seen_from(entity, cell)).presence > 0;
    });
    if (!figure) return;
    loop_shown_ = loop_shown_ || (!entity.lying && sprites_->frame_count(entity.shown_sprite()) > 1);
    figure->sprite = frame_of(entity, *sprites_);
    figures_.push_back(*figure);
    if (is_creature(entity) && !entity.is_marker()) creatures_.push_back(*figure);
  }

  /// Where the entity stands in this frame, when it is shown: a creature on its way to a cell is seen from either.
  template <typename Shown>
  std::optional<Figure> placed(const MapEntity& entity, Shown is_shown) const {
    Figure figure{depth_of(entity.cell()), &entity, entity.cell(), drawn_->cell_pixel(entity.cell())};
    bool shown = is_shown(figure.cell);
    for (const Animations::Displacement& moved : displacements_) {
      if (moved.entity != &entity) continue;
      figure.pixel = figure.pixel + rounded(moved.offset * drawn_->pixels_per_unit());
      figure.depth = std::max(figure.depth, depth_of(moved.towards));
      shown = shown || (is_creature(entity) && is_shown(moved.towards));
    }
    if (!shown && !entity.is_marker() && entity.tag() != Tag::MainParty) return std::nullopt;
    return figure;
  }

  /// As the shading will have it once it has caught up with the light.
  bool is_shown_now(const MapEntity& entity, Point cell) const {
    if (is_creature(entity)) return !light_.enabled() || light_.displayed_level(cell);
    return light_.is_shown(seen_from(entity, cell));
  }

  /// The cell by whose light a thing is seen: its own, but what hangs on a wall faces the floor before it and is seen
  /// from there alone, while the wall itself is seen from either side.
  Point seen_from(const MapEntity& entity, Point cell) const {
    if (entity.layer() != Layer::WallObject) return cell;
    return map_.front_of_wall(cell).value_or(cell);
  }

  /// As the painter veils it: while it would cover the chest or head of somebody in sight behind it.
  bool is_see_through(const Figure& figure, const Picture& picture) const {
    if (!may_hide(*figure.entity, picture, pixels(least_hiding_height))) return false;
    const Rect covered = picture.bounds().moved(figure.pixel);
    for (const Point cell : drawn_->cells_in(reach_of(covered))) {
      for (const MapEntity& entity : map_.entities(cell)) {
        if (!is_creature(entity) || entity.is_marker()) continue;
        const auto creature = placed(entity, [&](Point seen) { return is_shown_now(entity, seen); });
        if (creature && creature->depth < figure.depth && covers(picture, creature->pixel - figure.pixel)) return true;
      }
    }
    return false;
  }

  SpriteId frame_of(const MapEntity& entity, Sprites& sprites) const {
    const SpriteId sprite = entity.shown_sprite();
    if (entity.lying) return sprites.lying(sprite);
    return sprites.frame(sprite, std::min(now_, loops_rest_at_) / loop_frame_ms);
  }

  /// Standing pictures are drawn at full size on their cell, anything else smaller and centred on it.
  const Picture& picture_of(SpriteId sprite, Sprites& sprites) const {
    const bool stands = sprites.stands(sprite);
    return sprites.picture(sprite, drawn_->pixels_per_unit() * (stands ? 1 : ground_item_size),
                           stands ? Anchor::Ground : Anchor::Centre);
  }

  void draw_figure(const Surface& surface, const Figure& figure) {
    if (figure.rock.height > 0) return draw_rock(surface, figure);
    if (!figure.entity) return draw_ground(surface, figure.cell, figure.pixel);
    const MapEntity& entity = *figure.entity;
    const bool stands = sprites_->stands(figure.sprite);
    const double scale = drawn_->pixels_per_unit() * (stands ? 1 : ground_item_size);
    const Anchor anchor = stands ? Anchor::Ground : Anchor::Centre;
    if (entity.outline != Outline::None && shading_.cell(seen_from(entity, figure.cell)).in_sight) {
      const Picture& outline = roughly() ? sprites_->rough_outline(figure.sprite, scale, anchor)
                                         : sprites_->outline(figure.sprite, scale, anchor);
      surface.blit(outline, figure.pixel, tint_of(outline_color(entity.outline).faded(0.85)));
    }
    const Picture& picture = drawn_picture(figure.sprite, scale, anchor);
    if (entity.is_marker()) {
      surface.blit(picture, figure.pixel, Tint{} * (entity.layer() < Layer::Wall ? 1 : preview_opacity));
    } else if (is_creature(entity)) {
      surface.blit(picture, figure.pixel, creature_tint(figure.cell));
    } else {
      draw_scenery(surface, figure, picture);
    }
  }

  /// Each face takes the light of the floor that it faces. Rock is never seen through: it stands tall only where no
  /// floor lies behind it, and over the void a veiled one would be black.
  void draw_rock(const Surface& surface, const Figure& figure) {
    const Picture& picture = ground_.rock(figure.cell, figure.rock, *sprites_);
    const Tint any = floor_light(figure.cell, std::nullopt);
    const Point at = figure.pixel;
    const Rect whole = picture.bounds().moved(at);
    surface.clipped({whole.x, whole.y, at.x - whole.x, whole.h})
        .blit(picture, at, floor_light(figure.cell + Point{0, 1}, any));
    surface.clipped({at.x, whole.y, whole.right() - at.x, whole.h})
        .blit(picture, at, floor_light(figure.cell + Point{1, 0}, any));
  }

  /// The light on an explored cave floor, or else on the brightest one round the rock.
  Tint floor_light(Point cell, std::optional<Tint> otherwise) {
    if (const float presence = shading_.cell(cell).presence; is_cave_floor(map_, cell) && presence > 0) {
      const Tint light = shading_.object_tint(cell);
      return {light.r * presence, light.g * presence, light.b * presence};
    }
    if (otherwise) return *otherwise;
    Tint brightest{0, 0, 0};
    for (const Point offset : neighbourhood) {
      const Tint light = floor_light(cell + offset, brightest);
      if (light.r + light.g + light.b > brightest.r + brightest.g + brightest.b) brightest = light;
    }
    return brightest;
  }

  /// Creatures stand out from their surroundings even in the dark.
  Tint creature_tint(Point cell) {
    constexpr Tint unlit{0.3F, 0.33F, 0.42F};
    const Shading::Cell& shade = shading_.cell(cell);
    const Tint light = shade.presence > 0 ? shade.tint : unlit;
    return light + (Tint{} - light) * 0.3F;
  }

  /// What hangs on a wall is lit as the floor that it faces is, whatever light falls on the wall's other side, and yet
  /// it fades with the wall while the wall would hide somebody.
  void draw_scenery(const Surface& surface, const Figure& figure, const Picture& picture) {
    const MapEntity& entity = *figure.entity;
    const bool hides = may_hide(entity, picture, pixels(least_hiding_height));
    const Point seen = seen_from(entity, figure.cell);
    const bool hangs_before_floor = seen != figure.cell;
    const float opacity = shading_.cell(seen).presence * (hides ? veil(figure, picture) : 1);
    if (is_masonry(entity) && !hangs_before_floor) return draw_masonry(surface, figure, picture, opacity);
    surface.blit(picture, figure.pixel, shading_.object_tint(seen) * opacity);
  }

  /// The light runs on from one piece of a wall to the next. Pieces meet a quarter of a tile from their centres.
  void draw_masonry(const Surface& surface, const Figure& figure, const Picture& picture, float opacity) {
    const int step = drawn_->pixel_step();
    const Rect whole = picture.bounds().moved(figure.pixel);
    const auto columns = [&](int from, int to) { return surface.clipped({from, whole.y, to - from, whole.h}); };
    const Tint centre = shading_.object_tint(figure.cell) * opacity;
    const Tint left = joint_tint(figure.cell, {-1, 0}, {0, 1}) * opacity;
    const Tint right = joint_tint(figure.cell, {1, 0}, {0, -1}) * opacity;
    const Point at = figure.pixel;
    columns(whole.x, at.x - step).blit(picture, at, left);
    columns(at.x - step, at.x).blit(picture, at, gradient(centre, left, centre, {-step, 1}));
    columns(at.x, at.x + step).blit(picture, at, gradient(centre, right, centre, {step, 1}));
    columns(at.x + step, whole.right()).blit(picture, at, right);
  }

  /// The light where a wall goes on into the first of two neighbours that carries it.
  Tint joint_tint(Point cell, Point first, Point second) {
    for (const Point next : {cell + first, cell + second}) {
      const MapEntity* piece = map_.bottom_entity(next);
      if (piece && is_masonry(*piece) && shading_.cell(next).presence > 0) {
        return (shading_.object_tint(cell) + shading_.object_tint(next)) * 0.5F;
      }
    }
    return shading_.object_tint(cell);
  }

  float veil(const Figure& figure, const Picture& picture) {
    return shading_.veil(figure.cell, std::any_of(creatures_.begin(), creatures_.end(), [&](const Figure& creature) {
                           return creature.depth < figure.depth && covers(picture, creature.pixel - figure.pixel);
                         }));
  }

  /// Whether the picture would cover the chest or the head of somebody whose feet are at that point of it.
  bool covers(const Picture& picture, Point feet) const {
    constexpr Point body[] = {{-5, -20}, {5, -20}, {0, -34}};
    return std::any_of(std::begin(body), std::end(body), [&](Point part) {
      const Point pixel = feet + Point{pixels(part.x), pixels(part.y)};
      return is_opaque_at(picture, pixel);
    });
  }

  const Picture& drawn_picture_of(const Figure& figure) {
    const bool stands = sprites_->stands(figure.sprite);
    return drawn_picture(figure.sprite, drawn_->pixels_per_unit() * (stands ? 1 : ground_item_size),
                         stands ? Anchor::Ground : Anchor::Centre);
  }

  /// Whether what is drawn after the hero covers much of him, leaving out what is veiled for him already. The figures
  /// are in the order drawn, and the hero is the one at `index`. Heroes who walk close together cover one another all
  /// the time, and the player knows where they are; only the hero whom he controls, and whose eyes the view follows,
  /// is never lost behind another. A weapon raised before him hides too little to count.
  bool is_hidden(std::size_t index) {
    const Figure& hero = figures_[index];
    const bool in_control = light_.view_point() == hero.entity->cell();
    // Points of him, spread over his picture. A rough picture lasts only until its sprite is asked for again, and the
    // figures in front may share it.
    std::vector<Point> body;
    const Picture& own = drawn_picture_of(hero);
    const Rect box = own.bounds();
    for (int row = 0; row < body_samples; ++row) {
      for (int column = 0; column < body_samples; ++column) {
        const Point point = box.origin() + Point{(2 * column + 1) * box.w / (2 * body_samples),
                                                 (2 * row + 1) * box.h / (2 * body_samples)};
        if (is_opaque_at(own, point)) body.push_back(point);
      }
    }
    std::vector<bool> covered(body.size(), false);
    std::size_t count = 0;
    for (std::size_t later = index + 1; later < figures_.size(); ++later) {
      const Figure& front = figures_[later];
      if (!front.entity || front.rock.height > 0 || front.entity->is_marker() || front.entity->layer() == Layer::Fx) {
        continue;
      }
      if (is_creature(*front.entity) && !in_control && front.entity->tag() == Tag::MainParty) continue;
      const Point feet = hero.pixel - front.pixel;
      if (std::abs(feet.x) > pixels(2 * reach_sideways) || std::abs(feet.y) > pixels(reach_up + reach_down)) continue;
      const Picture& picture = drawn_picture_of(front);
      if (!is_creature(*front.entity) && may_hide(*front.entity, picture, pixels(least_hiding_height))) continue;
      for (std::size_t at = 0; at < body.size(); ++at) {
        if (covered[at] || !is_opaque_at(picture, feet + body[at])) continue;
        covered[at] = true;
        ++count;
      }
    }
    return !body.empty() && static_cast<double>(count) >= least_hidden_share * static_cast<double>(body.size());
  }

  /// So that the player never loses sight of a hero behind a crowd or a tall thing, whatever is drawn in front of him.
  void draw_hidden_heroes(const Surface& surface) {
    for (std::size_t index = 0; index < figures_.size(); ++index) {
      const Figure& hero = figures_[index];
      if (!hero.entity || hero.entity->tag() != Tag::MainParty || !is_creature(*hero.entity) ||
          hero.entity->is_marker() || !is_hidden(index)) {
        continue;
      }
      const Picture& picture = drawn_picture_of(hero);
      surface.blit(picture, hero.pixel, creature_tint(hero.cell) * hidden_hero_opacity);
      surface.blit(line_round(hero.sprite, picture), hero.pixel, tint_of(party_outline));
    }
  }

  /// Of the hero's outline, only the line round him, which leaves the parts of him that show as they were.
  const Picture& line_round(SpriteId sprite, const Picture& picture) {
    // While the zoom changes, and until it is sharp, each frame's pictures are their own.
    const double scale = roughly() ? 0 : drawn_->pixels_per_unit();
    for (LineRound& line : lines_round_) {
      if (!roughly() && line.sprite == sprite && line.scale == scale) {
        line.drawn = true;
        return line.picture;
      }
    }
    const Picture& outline = roughly() ? sprites_->rough_outline(sprite, drawn_->pixels_per_unit(), Anchor::Ground)
                                       : sprites_->outline(sprite, scale, Anchor::Ground);
    return lines_round_.emplace_back(LineRound{sprite, scale, outline.outside(picture, shadow_alpha), true}).picture;
  }

  /// Once a zoom settles, every picture on the screen is wanted at the new scale at once, which takes a thread many
  /// frames' time.
  void make_pictures(Bands& bands) {
    wanted_.clear();
    for (const Figure& figure : figures_) {
      if (!figure.entity || figure.rock.height > 0) continue;
      const bool stands = sprites_->stands(figure.sprite);
      // A hero's outline is wanted whenever something hides him.
      const bool outlined =
          (figure.entity->outline != Outline::None && shading_.cell(seen_from(*figure.entity, figure.cell)).in_sight) ||
          (figure.entity->tag() == Tag::MainParty && is_creature(*figure.entity));
      wanted_.push_back({figure.sprite, drawn_->pixels_per_unit() * (stands ? 1 : ground_item_size),
                         stands ? Anchor::Ground : Anchor::Centre, outlined});
    }
    if (zooming_) return sprites_->make_rough(wanted_, bands);
    if (!sharpening_) return sprites_->make(wanted_, bands);
    // Those of them made in this frame are drawn sharp already, and the rest roughly.
    if (picture_share_ > 0) pictures_left_ = sprites_->make(wanted_, bands, picture_share_);
    sprites_->make_rough(wanted_, bands);
  }

  /// Scaled roughly while zooming, and until the pictures at a settled zoom are made.
  const Picture& drawn_picture(SpriteId sprite, double scale, Anchor anchor) {
    return roughly() ? sprites_->rough_picture(sprite, scale, anchor) : sprites_->picture(sprite, scale, anchor);
  }

  bool roughly() const { return zooming_ || sharpening_; }

  void draw_meters_over(const Surface& surface, const Figure& creature) {
    if (!creature.entity->meters_shown) return;
    const int top = drawn_picture(creature.sprite, drawn_->pixels_per_unit(), Anchor::Ground).bounds().y;
    draw_meters(surface, creature.entity->meters(), creature.pixel + Point{0, top}, drawn_->pixels_per_unit());
  }

  /// Draws through another camera for as long as it lives.
  class DrawnThrough {
   public:
    DrawnThrough(Painter& painter, const Camera& camera) : painter_{painter} { painter_.drawn_ = &camera; }
    DrawnThrough(const DrawnThrough&) = delete;
    DrawnThrough& operator=(const DrawnThrough&) = delete;
    ~DrawnThrough() { painter_.drawn_ = &painter_.camera_; }

   private:
    Painter& painter_;
  };

  const Map& map_;
  const Light& light_;
  /// The player's, which taps and the zoom are reckoned by.
  const Camera& camera_;
  /// The one that the map is drawn through: the player's, or one at a coarser step while fingers pinch.
  const Camera* drawn_;
  const Animations& animations_;
  Shading shading_;
  GroundPictures ground_;

  std::tuple<std::uint64_t, std::uint64_t, Spot> scene_;
  std::int64_t loops_rest_at_ = 0;
  int step_ = 0;
  std::int64_t zoomed_at_ = std::numeric_limits<std::int64_t>::min() / 2;

  // Of the frame being drawn.
  std::int64_t now_ = 0;
  Sprites* sprites_ = nullptr;
  std::vector<Animations::Displacement> displacements_;
  std::vector<Figure> figures_;
  std::vector<Figure> creatures_;
  bool loop_shown_ = false;
  bool zooming_ = false;
  /// Whether what a settled zoom wants at its new scale is being made, over the frames since it settled; whether the
  /// ground's part is made, and the share of the pictures in this frame and how many of them it left.
  bool sharpening_ = false;
  int sharpened_frames_ = 0;
  bool ground_ready_ = false;
  int picture_share_ = 0;
  int pictures_left_ = 0;
  /// For the shares of sharpening in a frame drawn without bands.
  Bands lone_{1};
  Recording recording_;
  /// While the zoom changes, the frame that was drawn as it began, or before it when a zoom was expected.
  HeldFrame held_;
  /// What was last drawn coarsely.
  HeldFrame coarse_;
  bool zoom_expected_ = false;
  /// Whether the fingers expected to zoom have done so.
  bool pinched_ = false;
  std::vector<Point> cells_;
  std::vector<Point> laid_;
  std::vector<Point> ahead_;
  std::vector<std::pair<Point, RockSize>> rocks_;
  std::vector<Sprites::Wanted> wanted_;
  struct LineRound {
    SpriteId sprite;
    double scale;
    Picture picture;
    /// In the frame being drawn.
    bool drawn;
  };
  /// Round the heroes whom something hides, kept at least until the bands have drawn the frame.
  std::list<LineRound> lines_round_;
};

MapView::MapView(const Map& map, const Light& light, const Camera& camera, const Animations& animations)
    : painter_{std::make_unique<Painter>(map, light, camera, animations)} {}

MapView::~MapView() = default;

void MapView::draw(const Canvas& canvas, std::int64_t now, Sharpening sharpening, Bands* bands) {
  painter_->draw(canvas, now, sharpening, bands);
}

Point MapView::cell_at(Point screen_point, Sprites& sprites, const TakesTaps& takes_taps) {
  return painter_->cell_at(screen_point, sprites, takes_taps);
}

std::optional<std::int64_t> MapView::next_change() const { return painter_->next_change(); }

void MapView::expect_zoom(bool expected) { painter_->expect_zoom(expected); }

}  // namespace tarnwick
