#pragma once

#include <array>
#include <string>

#include "art/model/model.h"

namespace tarnwick::art {

/// How far a wall's face is from the middle of its cell. What hangs on or stands against the wall starts here.
inline constexpr double wall_face = 0.16;
inline constexpr double wall_height = 1.42;

struct WallStyle {
  Material face;
  /// Of the coping, the footing and the surrounds of openings.
  Rgb trim;
};

/// Wall sets 1 to 5.
inline constexpr std::array<WallStyle, 5> wall_styles{{
    {brick(0xbfb092), 0xa89c86},
    {brick(0x646068), 0x5e5c64},
    {rubble(0x6c706c), 0x626662},
    {brick(0x88604a, 2), 0x84705c},
    {brick(0x8e9298), 0x7c8088},
}};

/// For openings that stand in walls of every set.
inline constexpr WallStyle neutral_wall{brick(0x8c8780), 0x827e78};

/// Takes a model whose back is at y = 0.
inline Model on_wall(const Model& model) { return model.moved({0, wall_face, 0}); }

Model wall(const WallStyle& style, const std::string& shape);
/// A wall along x, less an opening.
Model pierced_wall(const WallStyle& style, const Model& opening);

}  // namespace tarnwick::art
