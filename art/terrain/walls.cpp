#include "art/terrain/walls.h"

#include <fmt/format.h>

#include "art/terrain/compass.h"
#include "art/terrain/parts.h"
#include "art/terrain/scenery.h"

namespace tarnwick::art {
namespace {

/// Arms towards the camera run on into the next cell, so that the soft edge of the piece there lies on wall.
constexpr double lap = 0.03;

/// One layer of a wall, from bottom to top.
struct Course {
  double half_width;
  double bottom;
  double top;
  Material material;
};

Model laid(const Course& course, const std::string& arms, double overlap) {
  const auto reach = [&](char side, double end) {
    return arms.find(side) == std::string::npos ? course.half_width : end;
  };
  const auto run = [&](char back, char front) {
    return box_between({-reach(back, 0.5), -course.half_width, course.bottom},
                       {reach(front, 0.5 + overlap), course.half_width, course.top}, course.material);
  };
  Model model;
  if (arms.find_first_of("NS") != std::string::npos) model += run('N', 'S');
  if (arms.find_first_of("EW") != std::string::npos) model += crosswise(run('E', 'W'));
  return model;
}

Model stonework(const WallStyle& style, const std::string& arms) {
  constexpr double coping = 4.0 / 3;
  return laid({wall_face + 0.025, 0, 1.0 / 6, brick(darker(style.trim, 0.12))}, arms, lap) +
         laid({wall_face, 0, coping, style.face}, arms, lap) +
         laid({wall_face + 0.025, coping, wall_height, stone(style.trim)}, arms, lap);
}

/// Stands in for a cast shadow, which would not join up from piece to piece.
Model gloom(const std::string& arms) {
  Model bands;
  for (int band = 1; band <= 4; ++band) {
    bands += laid({wall_face + 0.025 + 0.04 * band, 0, 0.012 - 0.002 * band, glow(0, 0.42 - 0.09 * band)}, arms, 0);
  }
  return bands;
}

/// The slab has sunk into the floor and left the courses toothed.
Model open_secret_door(const WallStyle& style) {
  constexpr double course = 1.0 / 6;
  const Model gap = block({}, {0.56, 1, 7 * course}, style.face, 0) +
                    block({0, 0, course}, {0.72, 1, course}, style.face, 0).repeated(3, {0, 0, 2 * course});
  return pierced_wall(style, gap) + block({}, {0.54, 2 * wall_face, 0.04}, style.face);
}

}  // namespace

Model wall(const WallStyle& style, const std::string& shape) {
  return stonework(style, arms_of(shape)) + gloom(arms_of(shape));
}

Model pierced_wall(const WallStyle& style, const Model& opening) {
  // Lowered a little, so that no skin of the footing is left on the threshold.
  return stonework(style, "NS").cut(opening + opening.moved({0, 0, -0.01})) + gloom("NS");
}

void add_walls(Scenery& scenery) {
  int set = 0;
  for (const WallStyle& style : wall_styles) {
    const std::string stem = fmt::format("wall{}/wallbrick", ++set);
    for (const char* shape :
         {"EW", "NS", "N", "E", "S", "W", "ES", "NE", "SW", "NW", "ESW", "NES", "NEW", "NSW", "NESW"}) {
      scenery.add(stem + shape, wall(style, shape), seamless);
    }
    scenery.add_running(stem + "*open", open_secret_door(style), seamless);
  }
}

}  // namespace tarnwick::art
