#pragma once

#include "art/model/model.h"

namespace tarnwick::art {

// Small things that are set on furniture. Each stands on the origin.

/// A tongue of fire.
Model flame(double height);
Model candle(double height, bool lit);
Model candlestick();
/// Upright books side by side along x, over `width`.
Model book_row(double width, int seed);
Model book_stack(int seed);
Model open_book();
Model bottle(Rgb color);
Model jar(Rgb color);
Model goblet();
/// Looks along +y.
Model loose_skull();

}  // namespace tarnwick::art
