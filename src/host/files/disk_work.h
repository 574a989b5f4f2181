#pragma once

#include <functional>
#include <memory>

namespace tarnwick {

/// Work on the disk that goes on beside the game, so that a slow disk keeps no one waiting for the game to answer, a
/// player who closes its window least of all.
class DiskWork {
 public:
  /// Starts `work` on a thread of its own when `aside`, and where there are threads (not in a browser); otherwise it is
  /// done before this returns. The work must own all that it uses: should the program end first, it runs on, and is cut
  /// off with the process as a kill would cut it off.
  DiskWork(std::function<void()> work, bool aside);

  bool finished() const;
  /// Once finished, throws what the work threw.
  void check() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tarnwick
