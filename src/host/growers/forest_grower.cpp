/*
 * Runs the growth steps in table order on one shared Woodland, one step for each call, then copies
 * the result into the caller's world grids. A step builds on what earlier ones left in the
 * Woodland, so the order matters. The last call also runs finish(), which may grow whole new
 * forests before it publishes, so it can take far longer than the others.
 */
#include "host/growers/forest_grower.h"

#include <algorithm>
#include <iterator>

#include "host/growers/forest/woodland.h"
#include "host/growers/grid_operations.h"

namespace tarnwick {
namespace {

struct Step {
  std::string_view name;
  void (*run)(Woodland&);
};

constexpr Step steps[] = {
    {"Letting in the water", let_in_water},
    {"Founding settlements", found_settlements},
    {"Opening glades", open_glades},
    {"Hiding groves", hide_groves},
    {"Treading winding ways", tread_ways},
    {"Laying roads", lay_roads},
    {"Hollowing out lairs", hollow_alcoves},
    {"Sowing the undergrowth", sow_regions},
    {"Raising hills", raise_hills},
    {"Darkening the far woods", darken_far_woods},
    {"Sounding the depths", lay_out_underground},
};

constexpr int most_regrowths = 20;
constexpr int out_of_earshot = 10;

void publish(Grid<int>& world, const Grid<int>& overworld, int underground) {
  world = Grid<int>{grown_world_size, underground};
  copy_in(world, overworld, grown_overworld.origin());
}

void publish_sound(Grid<int>& world, const Grid<int>& distances) {
  publish(world, distances, out_of_earshot);
  // Cells that no walk reached hold 99999 and come out as 10, like all distant ones; a 7 stays 7.
  for (int& distance : world) distance = std::min(distance, out_of_earshot);
}

}  // namespace

ForestGrower::ForestGrower(Random& random, ForestGrids grids) : random_{random}, grids_{grids} {}

// Defined here, where Woodland is a complete type, because unique_ptr needs that to delete it.
ForestGrower::~ForestGrower() = default;

std::optional<std::string_view> ForestGrower::next_step_name() const {
  if (steps_done_ == std::size(steps)) return std::nullopt;
  return steps[steps_done_].name;
}

void ForestGrower::run_next_step() {
  require(next_step_name(), "the forest is already grown");
  if (!woodland_) woodland_ = std::make_unique<Woodland>(random_);
  steps[steps_done_].run(*woodland_);
  if (steps_done_ + 1 == std::size(steps)) finish();
  // Counted only after finish(), so results() stays shut until the grids are filled.
  ++steps_done_;
}

const GrownForest& ForestGrower::results() const {
  require(!next_step_name(), "the forest is still growing");
  return woodland_->grown;
}

void ForestGrower::finish() {
  for (int regrowths = 0; !is_playable(*woodland_); ++regrowths) {
    // Twenty regrowths are allowed, so 21 forests are judged before this gives up.
    require(regrowths < most_regrowths, "no playable forest would grow");
    // `random_` carries on from where it stands, so a new try does not repeat the numbers of the
    // last.
    woodland_ = std::make_unique<Woodland>(random_);
    for (const Step& step : steps) step.run(*woodland_);
  }
  const Woodland& wood = *woodland_;
  publish(grids_.map, wood.ground.map, cells::WALL);
  publish(grids_.meta, wood.ground.meta, 0);
  publish(grids_.dmap, wood.home_distance, dmap_blocked);
  publish(grids_.hmap, wood.heights, 0);
  publish(grids_.biome, wood.biome, 0);
  publish_sound(grids_.stream_sound, wood.stream_distance);
  publish_sound(grids_.shore_sound, wood.lake_distance);
}

}  // namespace tarnwick
