#pragma once

#include "art/model/model.h"
#include "art/model/noise.h"

namespace tarnwick::art {

/// What the scenery is made of.
namespace stuff {

inline constexpr Material oak = wood(0x8c6238);
inline constexpr Material walnut = wood(0x5c3d26);
inline constexpr Material deal = wood(0xb08c58);
inline constexpr Material iron = metal(0x565a62);
inline constexpr Material steel = metal(0xb4bac4);
inline constexpr Material brass = metal(0xd0a040);
inline constexpr Material granite = stone(0x8c8a86);
inline constexpr Material limestone = stone(0xb0a892);
inline constexpr Material bone = plain(0xd8cfb2);
inline constexpr Material linen = cloth(0xddd4bc);
inline constexpr Material rope = cloth(0xa89062);
inline constexpr Material moss = leaf(0x566e34, 2);
inline constexpr Material darkness = cloth(0x0c0a0c);

}  // namespace stuff

/// Like scatter, but from -1 to 1.
inline double wobble(int a, int b = 0, int c = 0) { return 2 * scatter(a, b, c) - 1; }

/// `radius` from the z axis, `degrees` from +x towards +y.
Vec3 polar(double radius, double degrees, double z = 0);
/// The nth of `count` points spread evenly, but in no visible order, over a disc on the ground.
Vec3 on_disc(int n, int count, double radius);
/// The same material, lighter above 0 and darker below.
Material toned(Material material, double change);

/// A box with eased edges whose foot is centred on `foot`. `size` is its whole size.
Model block(Vec3 foot, Vec3 size, Material material, double rounding = 0.01);
/// An upright cylinder.
Model post(Vec3 foot, double radius, double height, Material material);
Model rod(Vec3 from, Vec3 to, double radius, Material material);
Model fluted_shaft(double height, Material material);
/// Round-headed, standing on the origin across the y axis.
Model arch(double width, double height, double depth, Material material);
/// A painted-on shadow under a piece that goes on in the next cell, where a cast one would fall across its neighbour.
Model shadow_strip(double from_x, double to_x, double half_width);
/// An angular stone, half sunk at `centre`.
Model boulder(Vec3 centre, Vec3 radii, Material material, int seed);
/// Small stones lying within `radius` of the origin.
Model debris(int count, double radius, double size, Material material, int seed);
/// Broken boards lying within `radius` of the origin.
Model splinters(int count, double radius, Material material, int seed);
/// A flat, lobed spill.
Model spill(double radius, Material material, int seed);

}  // namespace tarnwick::art
