#pragma once

#include <functional>
#include <string>

#include "game/action/action.h"

namespace tarnwick {

/// A save, load or reload. It tells its steps on the progress screen, and a failure to the player.
class ProgressTask : public Action {
 public:
  /// Without a heading the task is quiet: it shows nothing, and waits for nothing but the disk.
  ProgressTask(Game& game, const std::string& name, std::string heading, std::string log_prefix = {});

  Outcome perform() final;

 protected:
  /// Asked when the task's turn comes, and may wait for its moment: one that is no longer due does nothing and shows
  /// nothing.
  virtual bool due() { return true; }
  virtual void work() = 0;
  virtual void succeeded() {}
  virtual void failed() {}

  bool quiet() const { return text_.empty(); }
  void update(const std::string& line);
  /// Shows the error of a step that the task can do without, and goes on.
  void runsafe(const std::function<void()>& step);
  /// Does work on the disk beside the game, which meanwhile goes on drawing and hearing the player, and waits for it a
  /// frame at a time; what it throws is thrown here. The work must own all that it uses, since it may outlive the task.
  void in_background(std::function<void()> work);

 private:
  std::string text_;
  std::string log_prefix_;
};

}  // namespace tarnwick
