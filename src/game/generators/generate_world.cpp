/*
 * Runs a generator as a queued action that builds a world, saves it and tells the hooks how it
 * went. A build that throws is noted in the report and thrown on, and report() and retry() then go
 * by the number of failures noted so far.
 */
#include "game/generators/generate_world.h"

#include "game/action/action.h"
#include "game/base/frontend.h"
#include "game/generators/generator.h"
#include "game/persistence/save_game.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/sound/sound.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

class GenerateAction : public Action {
 public:
  GenerateAction(Game& game, Generator& generator, GenerationHooks hooks)
      : Action{game, {.name = "generate", .ident = "generate"}}, generator_{generator}, hooks_{std::move(hooks)} {}

  Outcome perform() override {
    game().log.line("generate_action.perform");
    try {
      build();
    } catch (const std::exception& error) {
      report_.failures.emplace_back(error.what());
      throw;
    }
    // Set before the hook and the save, so an error in either is not taken for a failed build and
    // does not start another.
    report_.built = true;
    if (hooks_.on_built) hooks_.on_built(generator_);
    SaveWorld(game(), generator_.starting_points);
    pause();
    if (hooks_.on_finished) hooks_.on_finished(report_);
    return done;
  }

 private:
  void build() {
    const Sound::Muted muted{game().host.sound};
    // A generator that answers false simply gets another round. Only exceptions count towards
    // most_generation_attempts.
    for (bool stands = false; !stands;) {
      // The screen keeps input away from the world in the making from the first frame on, before the generator's
      // first line, and again after a failed attempt has hidden it.
      game().frontend().show_generation_progress("");
      wait_for_frame(game());
      empty_world();
      stands = generator_.generate();
      generator_.cleanup();
    }
  }

  void empty_world() const {
    Map& map = game().map;
    clear_world(game());
    map.clear(map.bounds());
    const Size overworld = generator_.overworld_size.value_or(Size{});
    for (const Point cell : Rect{0, 0, overworld.w, overworld.h}) map.set_wall(cell, WallSet::Earth);
  }

  // The failure is noted before this is asked, so the 19th still allows another attempt and the
  // 20th does not.
  bool may_try_again() const { return !report_.built && length(report_.failures) < most_generation_attempts; }

  // A failure that will be followed by another attempt goes only to the log.
  void report(const std::string& failure) const override {
    if (may_try_again()) {
      game().log.line("{}", failure);
    } else {
      Action::report(failure);
    }
  }

  bool retry() override {
    empty_world();
    game().frontend().hide_generation_progress();
    if (may_try_again()) {
      game().log.line("Retrying generate!");
      return true;
    }
    if (!report_.built) give_up();
    return false;
  }

  // Needs at least one noted failure, since it shows the last one.
  void give_up() const {
    if (hooks_.on_finished) hooks_.on_finished(report_);
    game().frontend().show_error(fmt::format("Unable to generate a world.\n\n{}", report_.failures.back()));
  }

  // Held by reference, so the generator must outlive the queued action.
  Generator& generator_;
  GenerationHooks hooks_;
  GenerationReport report_;
};

}  // namespace

void generate_world(Game& game, Generator& generator, GenerationHooks hooks) {
  // Leftovers of an earlier run are cleared before init(), so that whatever init() sets is kept.
  generator.starting_points.clear();
  generator.overworld_size.reset();
  generator.init();
  queue_last(game, std::make_shared<GenerateAction>(game, generator, std::move(hooks)));
}

}  // namespace tarnwick
