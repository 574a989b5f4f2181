/*
 * Lists the changed blocks of the map and reports problems with saved files. Problems met while
 * nobody watches gather in the archiver until tell_untold_problems() shows them together.
 */
#include "game/persistence/archiver.h"

#include "game/base/frontend.h"
#include "game/base/game.h"
#include "util/text.h"

namespace tarnwick {

std::vector<Point> Archiver::get_touched() const {
  std::vector<Point> blocks;
  for (int x = 0; x < touched.size().w; ++x) {
    for (int y = 0; y < touched.size().h; ++y) {
      // Every state other than No counts as changed.
      if (touched[{x, y}] != Touched::No) blocks.push_back({x, y});
    }
  }
  return blocks;
}

void tell_problem(Game& game, const std::string& problem) {
  if (!game.watched()) return game.archiver.untold_problems.push_back(problem);
  game.frontend().show_error(problem);
}

void tell_untold_problems(Game& game) {
  std::vector<std::string>& untold = game.archiver.untold_problems;
  // While nobody watches, the list is kept for a later call.
  if (untold.empty() || !game.watched()) return;
  // One notice, since a second would hide the first.
  game.frontend().show_error(joined(untold, "\n\n"));
  untold.clear();
}

}  // namespace tarnwick
