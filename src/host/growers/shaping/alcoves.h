#pragma once

#include "util/geometry.h"

namespace tarnwick {

struct Ground;

/// Hollows out an alcove around `centre` and opens a short neck from it to the nearest dry ground. Changes nothing and
/// answers false when there is no room for it or nothing near to open onto.
bool bud_alcove(Ground& ground, Point centre, double radius);

}  // namespace tarnwick
