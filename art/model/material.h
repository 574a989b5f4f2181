#pragma once

#include <cstdint>

#include "art/model/vec3.h"

namespace tarnwick::art {

/// A colour written 0xRRGGBB.
using Rgb = std::uint32_t;

Rgb mix_rgb(Rgb from, Rgb to, double share);
inline Rgb darker(Rgb color, double share = 0.35) { return mix_rgb(color, 0x000000, share); }
inline Rgb lighter(Rgb color, double share = 0.35) { return mix_rgb(color, 0xffffff, share); }
Vec3 linear_light(Rgb color);

/// Masonry, Planks, Stone, Leaf and Grass lie in world space and repeat every cell, so neighbouring pieces join.
enum class Surface {
  Plain,
  Gloss,
  Metal,
  Mail,
  Wood,    ///< Grain along the solid's longest side.
  Planks,  ///< Upright boards, six to a cell.
  Brick,
  Slab,
  Rubble,
  Stone,
  Leaf,
  Grass,
  Cloth,
  Fur,
  Scales,
  Glass,
  Glow,  ///< Takes no shade, and casts a halo.
};

struct Material {
  Rgb color = 0x808080;
  Surface surface = Surface::Plain;
  /// How fine the pattern is. Only whole numbers repeat from cell to cell.
  double fineness = 1;
  /// Below 1, what is solid shows through. Of several see-through solids only the nearest is drawn.
  double opacity = 1;
};

constexpr Material plain(Rgb color) { return {color, Surface::Plain}; }
constexpr Material gloss(Rgb color) { return {color, Surface::Gloss}; }
constexpr Material metal(Rgb color) { return {color, Surface::Metal}; }
constexpr Material mail(Rgb color) { return {color, Surface::Mail}; }
constexpr Material wood(Rgb color) { return {color, Surface::Wood}; }
constexpr Material planks(Rgb color, double fineness = 1) { return {color, Surface::Planks, fineness}; }
constexpr Material brick(Rgb color, double fineness = 1) { return {color, Surface::Brick, fineness}; }
constexpr Material slab(Rgb color, double fineness = 1) { return {color, Surface::Slab, fineness}; }
constexpr Material rubble(Rgb color) { return {color, Surface::Rubble}; }
constexpr Material stone(Rgb color, double fineness = 1) { return {color, Surface::Stone, fineness}; }
constexpr Material leaf(Rgb color, double fineness = 1) { return {color, Surface::Leaf, fineness}; }
constexpr Material grass(Rgb color) { return {color, Surface::Grass}; }
constexpr Material cloth(Rgb color) { return {color, Surface::Cloth}; }
constexpr Material fur(Rgb color) { return {color, Surface::Fur}; }
constexpr Material scales(Rgb color, double fineness = 1) { return {color, Surface::Scales, fineness}; }
constexpr Material glass(Rgb color, double opacity = 0.4) { return {color, Surface::Glass, 1, opacity}; }
constexpr Material glow(Rgb color, double opacity = 1) { return {color, Surface::Glow, 1, opacity}; }

}  // namespace tarnwick::art
