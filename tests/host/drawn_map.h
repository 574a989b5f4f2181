#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/search/paths.h"
#include "host/search/sight.h"
#include "util/lists.h"

namespace tarnwick {

inline std::shared_ptr<MapEntity> put(Map& map, Point cell, Layer layer) {
  auto entity = std::make_shared<MapEntity>();
  entity->set_cell(cell);
  entity->set_layer(layer);
  map.insert(entity);
  return entity;
}

/// A map from a drawing: '#' is a wall, ' ' has no ground, a digit is what entering the cell costs, all else is floor.
struct DrawnMap {
  explicit DrawnMap(std::vector<std::string> drawing) : rows{std::move(drawing)} {
    for (const Point cell : map.bounds()) {
      if (at(cell) != ' ') map.set_tile(cell, Tile{});
      if (at(cell) == '#') put(map, cell, Layer::Wall);
    }
    light.set_opacity_test([this](Point cell) { return is_wall(cell) ? Passage::Blocked : Passage::Clear; });
  }
  DrawnMap(std::initializer_list<std::string> drawing) : DrawnMap{std::vector<std::string>(drawing)} {}

  char at(Point cell) const { return rows[cell.y][cell.x]; }
  bool is_wall(Point cell) const { return map.entity_at(cell, Layer::Wall) != nullptr; }

  auto step_cost() const {
    return [this](Point, Point to) {
      if (is_wall(to) || !map.has_ground(to)) return 0;
      return at(to) >= '1' && at(to) <= '9' ? at(to) - '0' : 1;
    };
  }

  /// The rows with every cell replaced by `symbol_of(cell)`.
  template <class SymbolOf>
  std::vector<std::string> drawn(SymbolOf symbol_of) const {
    std::vector<std::string> result = rows;
    for (const Point cell : map.bounds()) result[cell.y][cell.x] = static_cast<char>(symbol_of(cell));
    return result;
  }

  std::vector<std::string> rows;
  Map map{Size{length(rows.front()), length(rows)}};
  Minimap minimap{map.size()};
  Light light{map, minimap};
  Sight sight{map, light};
  Paths paths{map};
};

/// A square of floor with one cell in `one_in` drawn from `scatter`.
inline std::vector<std::string> scattered(Random& random, int side, std::string_view scatter, int one_in) {
  std::vector<std::string> rows(side, std::string(side, '.'));
  for (std::string& row : rows) {
    for (char& symbol : row) {
      if (random.roll(one_in) == 1) symbol = random_item(random, scatter);
    }
  }
  return rows;
}

}  // namespace tarnwick
