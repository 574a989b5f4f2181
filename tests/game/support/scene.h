#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/action/action.h"
#include "game/base/frontend.h"
#include "host/backend/headless/headless_backend.h"
#include "host/host.h"

namespace tarnwick {

/// Answers the rules' questions from a script, and cancels when the script has run out.
class ScriptedFrontend : public Frontend {
 public:
  explicit ScriptedFrontend(Game& game) : game_{game} {}

  /// The cells that the player will tap.
  std::deque<Point> taps;
  std::deque<ScreenTarget> drops;
  int questions = 0;
  bool death_screen_shown = false;
  std::string error_shown;
  /// Whether a progress screen is up, keeping input from the game.
  bool shows_progress = false;
  /// The pane that is slid in; only the character pane comes and goes, by a right and a left swipe.
  std::optional<Pane> pane;
  /// How many times a progress screen was put up or redrawn.
  int progress_shown = 0;

  std::optional<TargetChoice> get_target(const TargetRequest& request) override;
  std::optional<TargetChoice> confirm_fixed_target(const TargetRequest& request) override;
  std::optional<ScreenTarget> get_screen_target(std::string_view message) override;
  void show_error(std::string_view text) override { error_shown = text; }
  void show_death_screen() override { death_screen_shown = true; }
  void show_progress(std::string_view /*text*/) override {
    shows_progress = true;
    ++progress_shown;
  }
  void hide_progress() override { shows_progress = false; }
  void show_generation_progress(std::string_view /*text*/) override { shows_progress = true; }
  void hide_generation_progress() override { shows_progress = false; }
  std::optional<Pane> open_pane() const override { return pane; }
  void swipe(Direction direction, bool unlocked) override;

 private:
  Game& game_;
};

/// A whole game with all its content, on a small map drawn row by row:
///
///     .  grass     #  a wall     ~  deep water     (blank)  no ground
///     @  the leader     1 2 3  the members that follow it     e  an enemy without AI, all in one party
///
/// Cells count from the drawing's top left corner, which is (1, 1): nobody can walk on row or column 0.
/// Everyone has scores of 10 and 20 hit points. The test fails if a fault is logged, unless it takes it with
/// take_fault().
class Scene {
 public:
  Scene(std::initializer_list<std::string_view> rows, Platform platform = {})
      : Scene{rows, std::move(platform), std::make_unique<HeadlessBackend>()} {}
  ~Scene();

  /// The host's, to post what the player does.
  HeadlessBackend& backend;
  Host host;
  Game game{host};
  ScriptedFrontend frontend{game};

  /// In the order of the drawing's signs, whoever leads now.
  Entity& hero(int number = 0) const { return *heroes_.at(static_cast<std::size_t>(number)); }
  /// In reading order.
  Entity& enemy(int number = 0) const { return *enemies_.at(static_cast<std::size_t>(number)); }
  Party& enemy_party() const { return *enemy_party_; }

  /// An object, item or trigger of any registry.
  EntityRef put(std::string_view ident, Point cell);
  /// A new item in the container or pack.
  EntityRef give(Entity& holder, std::string_view ident);
  EntityRef wear(Entity& wearer, std::string_view ident);
  /// A generated creature with that AI build, active and in the enemy party.
  EntityRef spawn(std::string_view ident, Point cell, std::string_view build);

  /// The next dice rolled.
  void dice(std::initializer_list<int> results) { game.random.script(results); }
  void plan_walk(Point cell);
  /// Runs until the game waits for the player.
  void settle() { host.run_until_idle(); }
  /// Queues the action and settles.
  void run(ActionRef action);
  ActionRef run(std::string_view key, Entity& actor, Target target = {});
  /// Runs code that must be inside an action.
  void act(std::function<void()> body);

  /// The texts that have floated since the last call.
  std::vector<std::string> floated();
  std::string take_fault();

 private:
  Scene(std::initializer_list<std::string_view> rows, Platform platform, std::unique_ptr<HeadlessBackend> made);

  void draw(char sign, Point cell);
  EntityRef put_character(std::string name, Point cell);

  PartyRef enemy_party_;
  std::vector<EntityRef> heroes_;
  std::vector<EntityRef> enemies_;
  std::vector<std::string> floated_;
  int faults_taken_ = 0;
};

}  // namespace tarnwick
