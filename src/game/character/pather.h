#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/base/entity.h"
#include "host/view/sprite_id.h"

namespace tarnwick {

enum class ArrowColor { Green, Red, Gray, Bright };
constexpr auto enum_names(ArrowColor) { return names("green", "red", "gray", "bright"); }

/// The path preview, the walk in progress and the coming of night.
class PatherUtil {
 public:
  explicit PatherUtil(Game& game) : game_{game} {}

  /// A walker takes this very list as its path, so the preview is prepared for as long as steps remain.
  std::shared_ptr<Steps> steps = std::make_shared<Steps>();
  /// The preview's destination, until its walk starts.
  std::optional<Point> dest;
  /// Of the leader, outside fights.
  int steps_taken = 0;
  /// The ambient light that dusk last set.
  std::optional<int> natural_ambient;
  /// Whoever started to walk last.
  EntityLink walker;

  void load_arrows();
  /// A new marker that points along `step`, or null for no step.
  EntityRef solver(ArrowColor color, Point step) const;
  /// The mark that is played where no path can be made.
  SpriteId unable() const { return unable_; }

  bool prepare_path(Entity& character, Point from, Point to);
  bool is_path_prepared() const { return !steps->empty(); }
  /// Shows the preview in bright arrows for a second.
  void flash_path();
  void restore_prev_step_ents();
  void clear_steps();
  void pop_step();

  /// The walk ends after the step in progress.
  void stop_moving();
  void leader_step_taken(const Entity& leader);

 private:
  struct Request {
    Point from;
    Point to;
    std::uint64_t map_revision = 0;

    friend bool operator==(const Request&, const Request&) = default;
  };

  bool plan(const Entity& character, Point from, Point to);
  void show_preview(const Entity& character);
  void put_marker(const EntityRef& marker, Point cell);
  void take_markers_off();

  Game& game_;
  std::map<std::pair<ArrowColor, Point>, EntityRef> arrows_;
  SpriteId unable_;
  std::vector<EntityRef> step_ents_;
  /// The coloured markers, while bright ones stand in for them.
  std::vector<EntityRef> prev_step_ents_;
  bool flash_ = false;
  std::optional<Request> last_failed_path_;
};

}  // namespace tarnwick
