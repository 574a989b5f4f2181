#include "game/persistence/archiver.h"

namespace tarnwick {

std::vector<Point> Archiver::get_touched() const {
  std::vector<Point> blocks;
  for (int x = 0; x < touched.size().w; ++x) {
    for (int y = 0; y < touched.size().h; ++y) {
      if (touched[{x, y}] != Touched::No) blocks.push_back({x, y});
    }
  }
  return blocks;
}

}  // namespace tarnwick
