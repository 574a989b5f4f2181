#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "host/map/map.h"
#include "host/view/picture.h"

namespace tarnwick {

class Camera;
class Sprites;

/// In pixels: how far a mass of rock rises above its foot, and how far its faces reach down to the lowest floor beside
/// it.
struct RockSize {
  int height = 0;
  int depth = 0;

  friend bool operator==(RockSize, RockSize) = default;
};

/// The unlit ground of one cell, to be drawn at the centre of its diamond.
struct GroundPicture {
  Picture top;
  /// The faces under its two front edges.
  Picture cliff;
};

/// Paints each cell's ground to suit its neighbours: natural kinds run into each other, shores have foam, and rises
/// cast shade. That is too slow for every frame, so the pictures of the cells on the screen are kept.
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

  GroundPictures(const Map& map, const Camera& camera) : map_{map}, camera_{camera} {}

  void begin_frame();
  /// The cell must have ground. Valid until the next frame begins.
  const GroundPicture& picture(Point cell, Sprites& sprites);
  /// A mass of rock on a cell without ground, drawn at the centre of its foot. Valid until the next frame begins.
  const Picture& rock(Point cell, RockSize size, Sprites& sprites);

 private:
  struct Kept {
    Surroundings surroundings;
    GroundPicture picture;
    std::uint32_t frame = 0;
  };

  struct KeptRock {
    RockSize size;
    Picture picture;
    std::uint32_t frame = 0;
  };

  Surroundings surroundings(Point cell) const;

  const Map& map_;
  const Camera& camera_;
  std::unordered_map<int, Kept> kept_;
  std::unordered_map<int, KeptRock> rocks_;
  /// Smooth random values in each channel, repeating in step with the ground patterns.
  Image noise_;
  int step_ = 0;
  std::uint32_t frame_ = 0;
  std::size_t used_ = 0;
};

}  // namespace tarnwick
