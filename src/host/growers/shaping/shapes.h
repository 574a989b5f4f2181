#pragma once

#include <vector>

#include "host/growers/grid_operations.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Random;

/// Smooth random values from 0 to 1, whose hills and hollows lie about `period` cells apart.
Grid<double> noise_field(Random& random, Size size, int period);

double random_between(Random& random, double low, double high);
Point random_cell(Random& random, Rect rect);

std::vector<Point> disc(Point centre, double radius);

bool covers(const std::vector<Point>& area, Rect rect);

/// A lopsided, lobed patch of about the area of a disc, row by row. It is made of cells that pass `fits` and that hang
/// together with `centre`, so it is empty when the centre does not fit.
std::vector<Point> blob(Random& random, Point centre, double radius, const CellTest& fits);

/// The cells, in no order, of a line that swings from side to side on its way.
std::vector<Point> meander(Random& random, Point from, Point to);

}  // namespace tarnwick
