#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "game/character/party.h"
#include "util/grid.h"

namespace tarnwick {

/// Which blocks of the map have changed since the last save.
class Archiver {
 public:
  static constexpr Size world_size{256, 256};
  static constexpr int block_size = 16;

  /// By block, counted from 0.
  Grid<Touched> touched{{world_size.w / block_size, world_size.h / block_size}};

  /// When SaveGame was last called, by the host's clock.
  std::optional<std::int64_t> last_save_time;
  /// Whether the last game save of the run was quiet; a world save goes the same way.
  bool last_quiet = false;

  /// What has gone wrong with the saved folders and has been told, so that it is not told again.
  std::set<std::string> told_problems;
  /// What went wrong before anyone could see it, such as while the screens were built.
  std::vector<std::string> untold_problems;

  void init_blocks(Touched how) { touched.fill(how); }
  /// Column by column.
  std::vector<Point> get_touched() const;
  void touch(Point cell, Touched how = Touched::Yes) { touched.at({cell.x / block_size, cell.y / block_size}) = how; }
};

/// Shows a problem with the saved files; one met before anyone watches waits for tell_untold_problems.
void tell_problem(Game& game, const std::string& problem);
/// Shows, in one notice, what went wrong before anyone watched.
void tell_untold_problems(Game& game);

}  // namespace tarnwick
