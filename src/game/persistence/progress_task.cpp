/*
 * Runs a save, load or reload as one action that locks input: it asks whether the task is due,
 * does the work, and ends in either failed or succeeded. An exception from the work becomes a text
 * first, so the screens are changed and the waiting is done outside the catch block.
 */
#include "game/persistence/progress_task.h"

#include "game/base/frontend.h"
#include "host/files/disk_work.h"
#include "host/files/files.h"
#include "host/host.h"

namespace tarnwick {
namespace {

constexpr int time_to_read_done = 500;
/// About a frame.
constexpr int disk_wait_ms = 16;

/// A fiber must not suspend inside a catch block, so errors leave it as texts.
std::optional<std::string> error_of(const std::function<void()>& step) {
  try {
    step();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

ProgressTask::ProgressTask(Game& game, const std::string& name, std::string heading, std::string log_prefix)
    : Action{game, {.name = name, .ident = name, .lock_input = true}},
      text_{std::move(heading)},
      log_prefix_{std::move(log_prefix)} {}

Outcome ProgressTask::perform() {
  if (!due()) return cancel;
  Frontend& frontend = game().frontend();
  if (!quiet()) frontend.show_progress(text_);

  if (const auto error = error_of([this] { work(); })) {
    game().log.fault("Action.run failed with result '{}' while running action {}", *error, ident);
    frontend.hide_progress();
    failed();
    // The player sees this even when the task is quiet.
    frontend.show_error(fmt::format("Unable to {} the game.\n\n{}", name, *error));
    return cancel;
  }
  if (!quiet()) {
    update("Done!");
    hold(time_to_read_done);
    frontend.hide_progress();
  }
  succeeded();
  return done;
}

void ProgressTask::update(const std::string& line) {
  game().log.line("{}{}", log_prefix_, line);
  // Must come before the text grows: quiet() means that the text is empty, so adding a line would
  // end the quiet.
  if (quiet()) return;
  text_ += "\n" + line;
  game().frontend().show_progress(text_);
  wait_for_frame(game());
}

void ProgressTask::runsafe(const std::function<void()>& step) {
  if (const auto error = error_of(step)) update(*error);
}

void ProgressTask::in_background(std::function<void()> work) {
  const DiskWork writing{std::move(work), game().host.files.writes_aside()};
  while (!writing.finished()) hold(disk_wait_ms);
  // Throws here what the work threw, so it reaches perform like an error of any other step.
  writing.check();
}

}  // namespace tarnwick
