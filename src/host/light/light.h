#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/map/map.h"
#include "host/search/field_of_view.h"
#include "host/search/kept_opacity.h"
#include "util/geometry.h"
#include "util/grid.h"

namespace tarnwick {

class Map;
class MapEntity;
class Minimap;

/// Change it freely; the change shows with the next Light::update().
struct LightSource {
  /// From now on the source is at the entity's cell plus `offset`, and dark while the entity is off the map.
  void follow(MapEntity& entity, Point offset = {});

  /// Where it stands while it follows nothing.
  Point cell;
  /// Its radius in cells.
  double intensity = 1;
  bool lit = false;
  /// Lights the player's view, but not the levels that others spot by.
  bool is_virtual = false;

  struct Carrier {
    std::weak_ptr<const MapEntity> entity;
    Point offset;
  };
  std::optional<Carrier> carrier;
};

/// Light levels, and what the player sees by them. A cell is as bright as the brightest light that reaches it.
class Light {
 public:
  static constexpr int max_level = 10;
  static constexpr int least_visible_level = 1;
  static constexpr double view_radius = 10;

  using OpacityTest = std::function<Passage(Point cell)>;

  /// Cells that the player gets to see are revealed on `minimap`.
  Light(const Map& map, Minimap& minimap);

  /// Until it is given one, nothing with ground stops light. The test must answer from the map alone, for its answers
  /// are kept until the map changes where they were asked, or until reset().
  void set_opacity_test(OpacityTest test);
  const OpacityTest& opacity_test() const { return opacity_test_; }
  /// As field_of_view() finds them under the opacity test.
  std::vector<Point> in_sight(Point origin, double radius) const;

  /// A new source, not yet lit. It lasts for as long as somebody holds it.
  [[nodiscard]] std::shared_ptr<LightSource> add_source(Point cell, double intensity);
  void remove_all_sources();

  int ambient() const { return ambient_; }
  void set_ambient(int level);

  /// Recomputes the light near whatever changed, and the player's view.
  void update();
  /// Forgets everything computed so far and computes it anew. Sources stay.
  void reset();

  /// The level that creatures spot by.
  int level(Point cell) const {
    if (!cells_.contains(cell)) return 0;
    const int from_sources = cells_[cell].level;
    // Sight asks this of every cell that it sees, and levels are seldom set.
    if (!set_levels_.empty()) return combined_level(cell, from_sources);
    return map_.environment(cell) == Environment::OpenAir ? std::max(ambient_, from_sources) : from_sources;
  }
  /// Until the next update() the cell has this level, and is drawn even when out of sight.
  void set_level(Point cell, int level);

  std::optional<Point> view_point() const { return view_point_; }
  /// The view follows at once; the light does not.
  void set_view_point(Point cell);
  /// Until the next view point the player sees nothing, and nothing more is explored.
  void forget_view();
  bool player_can_see(Point cell, int least_level = least_visible_level) const;
  /// How brightly to draw the cell; nothing when it is out of the player's sight.
  std::optional<int> displayed_level(Point cell) const;
  /// Whether the player has ever seen the cell.
  bool explored(Point cell) const;
  /// Whether the cell is drawn, in sight or as the player remembers it.
  bool is_shown(Point cell) const { return displayed_level(cell) || explored(cell); }

  /// Grows whenever displayed_level() may have changed.
  std::uint64_t revision() const { return revision_; }

  /// Switched off, as in the editor, the player sees every cell in full light.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  /// The screen is dimmed while the current actor sneaks.
  bool shaded = false;

 private:
  /// All that decides what a source lights.
  struct Cast {
    Point cell;
    double intensity = 0;
    bool is_virtual = false;
    std::uint64_t map_revision = 0;

    Rect area() const;
    friend bool operator==(const Cast&, const Cast&) = default;
  };
  struct LitCell {
    Point cell;
    std::uint8_t level;
  };
  struct Lamp {
    std::weak_ptr<LightSource> source;
    std::optional<Cast> cast;
    std::vector<LitCell> cells;
  };
  struct Cell {
    std::uint8_t level = 0;
    std::uint8_t level_with_virtual = 0;
    bool in_view = false;
  };

  std::optional<Cast> cast_of(const Lamp& lamp) const;
  void darken(Lamp& lamp);
  void recast(Lamp& lamp, const Cast& cast);
  void shine(const Lamp& lamp);
  void update_view();
  void explore_view();
  int combined_level(Point cell, int from_sources) const;
  int level_for_player(Point cell) const;

  const Map& map_;
  Minimap& minimap_;
  OpacityTest opacity_test_;
  /// Sight from any cell asks about the same cells again and again, and they seldom change.
  mutable KeptOpacity kept_opacity_;
  std::vector<Lamp> lamps_;
  Grid<Cell> cells_;
  std::map<Point, int> set_levels_;
  std::optional<Point> view_point_;
  std::vector<Point> view_;
  /// Where view_ was seen from, and the kept answers' changes() then: the view is the same while both stand.
  std::optional<std::pair<Point, std::uint64_t>> view_seen_;
  int ambient_ = 5;
  bool enabled_ = true;
  std::uint64_t revision_ = 0;
};

}  // namespace tarnwick
