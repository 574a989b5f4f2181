#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/map/map.h"
#include "host/view/blit.h"
#include "host/view/picture.h"

namespace tarnwick {

class Bands;
class Sprites;

/// How far a mass of rock rises above its foot, in map units, and the levels of the highest and the lowest floor beside
/// it, between which its faces reach down.
struct RockSize {
  int height = 0;
  double top = 0;
  double bottom = 0;

  friend bool operator==(RockSize, RockSize) = default;
};

/// How much of the ground may be painted in a frame.
enum class Repainting {
  /// While the zoom changes, only what was never painted: the rest is scaled roughly from the zoom it was painted at.
  Least,
  /// Once the zoom has settled, a share of what was scaled roughly in each frame, so that no frame takes long.
  Gradual,
  All,
};

/// The unlit ground of one cell, to be drawn at the centre of its diamond.
struct GroundPicture {
  Picture top;
  /// The faces under its two front edges.
  Picture cliff;
};

/// The ground of a cell as this frame shows it.
struct ShownGround {
  /// Painted at `step`. While that is not the frame's, it is stretched over the frame's diamond.
  const Picture& top;
  int step;
  /// At the frame's step.
  const Picture& cliff;
};

/// Paints each cell's ground to suit its neighbours: natural kinds run into each other, shores have foam, and rises
/// cast shade. That is too slow for every frame, so the pictures of the cells on the screen are kept, and far too slow
/// for every frame of a zoom, so the pictures are then scaled from the zoom they were painted at.
class GroundPictures {
 public:
  /// All that decides how a cell looks.
  struct Surroundings {
    struct Cell {
      Tile tile;
      /// In pixels above the cell in the middle.
      int rise = 0;

      friend bool operator==(const Cell&, const Cell&) = default;
    };

    std::array<Cell, 9> cells;
    WallSet wall = WallSet::None;

    Cell& operator[](Point offset) { return cells[static_cast<std::size_t>(offset.y * 3 + offset.x + 4)]; }
    const Cell& operator[](Point offset) const { return cells[static_cast<std::size_t>(offset.y * 3 + offset.x + 4)]; }
    friend bool operator==(const Surroundings&, const Surroundings&) = default;
  };

  explicit GroundPictures(const Map& map) : map_{map} {}

  /// `step` is the pixel step that the frame is drawn at: the camera's, or a coarser one while fingers pinch.
  void begin_frame(Repainting repainting, int step);
  /// The cell must have ground. Valid until the next frame begins.
  ShownGround picture(Point cell, Sprites& sprites);
  /// Paints, on all the threads of `bands`, those of the cells whose pictures picture() would have to paint afresh in
  /// this frame.
  void prepaint(const std::vector<Point>& cells, Sprites& sprites, Bands& bands);
  /// Paints ahead, likewise, some of the cells that are not shown yet but may soon be, at most `pixels` of them, so
  /// that no later frame has to paint many at once. A cell painted ahead is shown exactly as it would have been
  /// painted then; what is not wanted by the next frame that paints ahead is let go.
  void paint_ahead(const std::vector<Point>& cells, Sprites& sprites, Bands& bands, int pixels);
  /// Paints, on all the threads of `bands`, those of the masses of rock that rock() would have to paint afresh in this
  /// frame. In the order that they are drawn, which decides those that this frame's share repaints.
  void prepaint_rocks(const std::vector<std::pair<Point, RockSize>>& rocks, Sprites& sprites, Bands& bands);
  /// Makes a share of the patterns and the noise that painting the cells of the last frame at `step` wants, before the
  /// frame begins, so that no frame after a zoom has to make them all: a pattern, or else about `pixels` of the noise,
  /// on the threads of `bands`. Whether all are at hand, so that painting at `step` makes none of them.
  bool make_ready(int step, Sprites& sprites, Bands& bands, int pixels);
  /// Of a top painted at `step`, onto the diamond of the frame's step.
  Stretch stretch(int step) const;
  /// A mass of rock on a cell without ground, drawn at the centre of its foot. Valid until the next frame begins.
  const Picture& rock(Point cell, RockSize size, Sprites& sprites);
  /// Whether anything in this frame was scaled or painted roughly.
  bool rough() const { return rough_; }

 private:
  /// A picture painted at one pixel step, and scaled roughly to another.
  template <class Painted>
  struct Kept {
    Painted picture;
    int step = 0;
    Painted scaled;
    int scaled_step = 0;
    std::uint32_t frame = 0;
    /// Painted from patterns scaled roughly while the zoom changed, and so painted again once it settles.
    bool rough = false;
  };

  struct KeptGround : Kept<GroundPicture> {
    /// At its own step.
    Surroundings surroundings;
  };

  struct KeptRock : Kept<Picture> {
    RockSize size;
  };

  struct Job {
    KeptGround* kept;
    Point cell;
    Surroundings around;
  };

  /// A cell's picture as painted at a step.
  struct Painting {
    int step;
    Surroundings around;
  };

  int key(Point cell) const { return cell.y * map_.size().w + cell.x; }
  Surroundings surroundings(Point cell, int step) const;
  /// How a cell whose ground is to be painted now is painted: at the painting step, unless its faces would come and
  /// go between that step and the frame's, which no rough scaling could make up.
  Painting painting_of(Point cell, const Surroundings& around) const;
  /// Moves the picture painted ahead for a cell that has none kept, if it is still what would be painted now.
  bool take_ahead(Point cell, int step, const Surroundings& around, KeptGround& kept);
  /// Paints them all at `step`, the one of their surroundings.
  void paint(const std::vector<Job>& jobs, int step, Sprites& sprites, Bands& bands);
  /// Whether what is painted at `step` now is painted from patterns and noise scaled roughly from those at hand, since
  /// making them anew for a step that the zoom soon leaves would hold up a frame.
  bool paints_roughly(int step) const;
  /// Scales roughly, on all the threads, those of the patterns at `step` that are not at hand yet.
  void make_rough_patterns(const std::vector<SpriteId>& textures, int step, Sprites& sprites, Bands& bands);
  /// A texture's pattern at `step`, as the painters take it.
  const Image& pattern(SpriteId texture, int step, Sprites& sprites);
  /// The one that a rough pattern is scaled from.
  const Image& pattern_to_scale(SpriteId texture, Sprites& sprites);
  /// Whether a picture that could be scaled roughly is painted instead, and if so counts its pixels.
  bool repaints(int pixels);
  template <class Painted>
  const Painted& scaled(Kept<Painted>& kept, int step, const auto& scale);
  const Image& noise(int step);

  const Map& map_;
  /// The one that this frame is drawn at.
  int step_ = 0;
  std::unordered_map<int, KeptGround> kept_;
  std::unordered_map<int, KeptRock> rocks_;
  /// Painted ahead and not shown yet. They are kept apart, so that what is kept and scaled, and when it is let go,
  /// stays as it would be without them.
  std::unordered_map<int, KeptGround> ahead_;
  /// Smooth random values in each channel, repeating in step with the ground patterns.
  Image noise_;
  int noise_step_ = 0;
  /// The noise at the step of a settled zoom, made a share of its rows at a time, and how many of them.
  Image next_noise_;
  int next_noise_step_ = 0;
  int next_noise_rows_ = 0;
  /// The step that the last sharp painting was at, whose patterns and noise are at hand.
  int sharp_step_ = 0;
  /// Scaled roughly from whatever pattern each texture has at hand, and the noise from that at the sharp step, by the
  /// sprite's index and the step; the noise's index is -1.
  std::map<std::pair<int, int>, Image> rough_patterns_;
  /// Of the diamond at the frame's step.
  std::vector<Picture::Row> diamond_;
  int diamond_step_ = 0;
  Repainting repainting_ = Repainting::All;
  /// The step that what is painted in this frame is painted at: the frame's, but while the zoom changes, one that it
  /// keeps for a while, so that the patterns and the noise, which each new step needs made anew, are made only when
  /// the zoom has moved far; what is painted then is scaled as what was kept from before the zoom is.
  int painting_step_ = 0;
  int pixels_left_ = 0;
  bool rough_ = false;
  std::uint32_t frame_ = 0;
  std::size_t used_ = 0;
};

}  // namespace tarnwick
