/*
 * Computes the colour and density of a surface point, and the darkness of the ground, for one
 * camera. The constructor fixes a key light relative to the camera and traces a depth map from its
 * direction; shade() and ground_shadow() both combine that map with a measure of how close the
 * casters are. Offsets and blurs are counted in pixel_, twice the camera's spacing, so they keep
 * their size in the picture at any zoom. The casters must outlive the object, since its map keeps
 * pointers to them.
 */
#include "art/model/lighting.h"

#include "art/model/surface.h"

namespace tarnwick::art {
namespace {

constexpr Vec3 key_color{1.22, 1.08, 0.86};
constexpr Vec3 sky_color{0.40, 0.45, 0.58};
constexpr Vec3 earth_color{0.22, 0.19, 0.19};
constexpr Vec3 rim_color{0.30, 0.38, 0.52};
constexpr Vec3 white{1, 1, 1};

struct Sheen {
  double strength;
  double sharpness;
};

Sheen sheen_of(Surface surface) {
  switch (surface) {
    case Surface::Metal: return {0.8, 26};
    case Surface::Mail: return {0.3, 12};
    case Surface::Gloss: return {0.55, 40};
    case Surface::Glass: return {1.1, 50};
    case Surface::Scales: return {0.14, 16};
    case Surface::Plain: return {0.05, 12};
    default: return {0, 1};
  }
}

Lens key_lens(Vec3 key, const std::vector<const Shape*>& casters, double spacing) {
  // The slight tilt of the second vector keeps the cross product from vanishing when the key
  // points straight up.
  const Vec3 right = unit(cross(key, {0.01, 0, 1}));
  const Vec3 up = cross(right, key);
  // Without casters the map has no rays, so each lookup falls outside it and counts as lit.
  if (casters.empty()) return {right, up, key, {}, spacing};
  Extent across;
  Extent upwards;
  for (const Shape* shape : casters) {
    across.include(shape->extent(right));
    upwards.include(shape->extent(up));
  }
  // A small framing of a large model would otherwise ask for an enormous map.
  constexpr double most_rays = 2048;
  spacing = std::max({spacing, across.size() / most_rays, upwards.size() / most_rays});
  const auto rays = [&](Extent extent) { return std::max(0, static_cast<int>(extent.size() / spacing)) + 2; };
  return {right, up, key, right * across.middle() + up * upwards.middle(), spacing, rays(across), rays(upwards)};
}

Vec3 normal_at(const Shape& shape, Vec3 point, double step) {
  Vec3 slope;
  for (const Vec3 corner : {Vec3{1, -1, -1}, Vec3{-1, -1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, 1}}) {
    // The four corners sum to zero, so the distance at the point itself cancels out and what
    // remains runs along the slope. This takes four samples where central differences would take
    // six.
    slope += corner * shape.distance(point + corner * step);
  }
  return unit(slope);
}

}  // namespace

// shadows_ is built from key_ and pixel_, so the class must declare those two before it: members
// are initialised in the order of their declaration.
Lighting::Lighting(const Lens& camera, const std::vector<const Shape*>& casters, bool on_ground)
    : camera_{camera},
      casters_{casters},
      on_ground_{on_ground},
      pixel_{camera.spacing * 2},
      key_{unit(camera.right * -0.46 + camera.up * 0.48 + camera.back * 0.78)},
      shadows_{key_lens(key_, casters, pixel_), casters} {}

Shade Lighting::shade(const Shape& shape, Vec3 point) const {
  const Shape& solid = shape.solid_at(point);
  const Material& material = solid.material;
  const Vec3 normal = normal_at(shape, point, pixel_ * 0.12);
  const Vec3 color = surface_color(solid, point, normal);
  const double frontal = std::clamp(dot(normal, camera_.back), 0.0, 1.0);
  if (material.surface == Surface::Glow) {
    return {color * (0.85 + 0.35 * frontal) + white * (0.16 * std::pow(frontal, 6)), material.opacity, true};
  }

  const double facing = dot(normal, key_);
  // The lookup is shifted by 1.6 pixel_ along the normal and 1.5 towards the light, which keeps a
  // surface from shading itself. Points turned away from the key skip it.
  const double lit = facing > 0 ? key_share(point + normal * (1.6 * pixel_), 1.3, 1.5 * pixel_) : 0;
  const double open = openness(point, normal);
  const double rim = (1 - frontal) * (1 - frontal) * std::max(0.0, dot(normal, camera_.right));
  const Vec3 ambient = (mix(earth_color, sky_color, 0.5 + 0.5 * normal.z) + rim_color * rim) * open;
  Vec3 light = ambient + key_color * (std::max(facing, 0.0) * (0.12 + 0.88 * lit) * (0.55 + 0.45 * open));
  if (material.surface == Surface::Metal) light = light * 0.3 + reflection(normal) * open;

  const Sheen sheen = sheen_of(material.surface);
  const double aligned = std::max(0.0, dot(normal, unit(key_ + camera_.back + camera_.up * 0.3)));
  const double highlight = sheen.strength * lit * std::pow(aligned, sheen.sharpness);
  const Vec3 highlight_color = material.surface == Surface::Metal ? mix(color, white, 0.3) : white;
  // Glass is densest where the eye passes through most of it.
  const double density = material.opacity + (1 - material.opacity) * (0.8 * std::pow(1 - frontal, 2) + highlight);
  return {times(color, light) + highlight_color * highlight, std::min(density, 1.0), false};
}

double Lighting::ground_shadow(Vec3 point) const {
  const double reach = 13 * pixel_;
  const double contact = 1 - std::max(clearance(point + Vec3{0, 0, 3 * pixel_}, reach), 0.0) / reach;
  const double cast = (1 - key_share(point, 4, 0)) * ease(1.1, 0.3, length(point));
  // The two shadows multiply as separate dimmings, so they cannot add up to full black: both at
  // full strength give 1 - 0.5 * 0.68 = 0.66.
  return 1 - (1 - 0.5 * contact * contact) * (1 - 0.32 * cast);
}

double Lighting::key_share(Vec3 point, double blur, double bias) const {
  constexpr Corner taps[] = {{0, 0},      {1, 0.2},     {-1, -0.2},    {-0.2, 1},   {0.2, -1},
                             {0.4, 0.55}, {-0.55, 0.4}, {-0.4, -0.55}, {0.55, -0.4}};
  const Lens& lens = shadows_.lens();
  const double column = lens.column(dot(point, lens.right));
  const double row = lens.row(dot(point, lens.up));
  const double nearness = dot(point, key_) + bias;
  int clear = 0;
  for (const Corner tap : taps) {
    // A tap is lit when what the map holds is farther from the light than the point; three lit
    // taps of nine give 0.33. floor() takes -0.5 to -1, outside the map, where a bare cast would
    // give 0 and read the first column.
    clear +=
        shadows_
            .at(static_cast<int>(std::floor(column + tap.x * blur)), static_cast<int>(std::floor(row + tap.z * blur)))
            .nearness < nearness;
  }
  return clear / static_cast<double>(std::size(taps));
}

double Lighting::openness(Vec3 point, Vec3 normal) const {
  double open = 1;
  for (const double reach : {2.5 * pixel_, 7 * pixel_}) {
    const Vec3 probe = point + normal * reach;
    // On the ground, the floor at z 0 limits the room as well, with half a reach of leeway: a
    // probe at z 0 has at most half its reach free and costs at least 0.2 of the openness.
    const double room = clearance(probe, on_ground_ ? std::clamp(probe.z + reach / 2, 0.0, reach) : reach);
    open -= 0.4 * (1 - std::max(room, 0.0) / reach);
  }
  return open;
}

double Lighting::clearance(Vec3 point, double limit) const {
  for (const Shape* shape : casters_) {
    const Vec3 offset = point - shape->bound_centre;
    const double reach = shape->bound_radius + limit;
    // The limit shrinks as nearer shapes are found, so later ones are more easily skipped by their
    // bounding spheres. The result can be negative inside a shape, which is why callers clamp it
    // at 0.
    if (dot(offset, offset) < reach * reach) limit = std::min(limit, shape->distance(point));
  }
  return limit;
}

Vec3 Lighting::reflection(Vec3 normal) const {
  const Vec3 mirrored = normal * (2 * dot(normal, camera_.back)) - camera_.back;
  // Subtracting part of the sideways component slants the horizon, so the dark line runs obliquely
  // across the metal.
  const double height = dot(mirrored, camera_.up) - 0.45 * dot(mirrored, camera_.right);
  // Polished metal is told by the dark line of the horizon in it.
  const Vec3 ground = mix({0.42, 0.39, 0.36}, {0.02, 0.02, 0.03}, ease(-0.8, -0.2, height));
  return mix(ground, {0.84, 0.88, 0.98}, ease(-0.25, 0.3, height));
}

}  // namespace tarnwick::art
