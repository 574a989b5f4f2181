/*
 * Works out sides from their place in one string, where each step is a quarter turn.
 */
#include "art/terrain/compass.h"

namespace tarnwick::art {
namespace {

/// In quarter turns from +x.
constexpr std::string_view sides = "SWNE";

}  // namespace

std::string arms_of(const std::string& shape) {
  // N is at 2, and (2 + 2) % 4 is 0, so N gives S.
  return shape.size() == 1 ? std::string{sides[(sides.find(shape) + 2) % sides.size()]} : shape;
}

Model pointing(char side, const Model& model) { return model.turned(90.0 * sides.find(side)); }

Model crosswise(const Model& model) { return model.transformed({.x = {0, 1, 0}, .y = {1, 0, 0}}); }

}  // namespace tarnwick::art
