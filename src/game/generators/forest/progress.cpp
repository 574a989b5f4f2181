/*
 * Keeps the list of progress lines and redraws the whole of it on each change, then waits for a
 * frame so that it is seen.
 */
#include "game/generators/forest/progress.h"

#include "game/action/action.h"
#include "game/base/frontend.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr int line_ms = 250;
constexpr int notice_frames = 10;
constexpr int notice_frame_ms = 200;

}  // namespace

void Progress::update_progress(std::string line) {
  lines_.push_back(std::move(line));
  show_lines();
  hold(game_, line_ms);
}

void Progress::update_last_progress(std::string line) {
  // With no line yet, an empty one is added first, because show_lines reads the last line.
  if (lines_.empty()) lines_.emplace_back();
  lines_.back() = std::move(line);
  show_lines();
}

void Progress::show_regeneration_notice() {
  game_.frontend().show_generation_progress("World topology constraints not satisfied! \n\n@Regenerating...@");
  // Ten rounds of 200 ms keep the notice up for about two seconds.
  for (int frame = 0; frame < notice_frames; ++frame) {
    wait_for_frame(game_);
    hold(game_, notice_frame_ms);
  }
  clear();
}

void Progress::show_lines() const {
  game_.log.line("{}", lines_.back());
  game_.frontend().show_generation_progress("\n" + joined(lines_, "\n"));
  wait_for_frame(game_);
}

}  // namespace tarnwick
