/*
 * Builds one template on a map of its own, with floors and rugs as tiles and walls and furnishings
 * as entities. Entities enter through put(), which also lists them in order, so undo_to() can take
 * back the latest ones. Tiles are not listed and stay as laid. draw() turns the letters of a
 * sketch into calls of put(), and file_bytes() packs the map as it stands.
 */
#include "plan.h"

#include <map>

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/tiles.h"
#include "game/generators/rim.h"
#include "game/generators/templates/template_export.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// Anything whose passable() is lower blocks its cell; exactly 50 does not.
constexpr int least_walkable = 50;

// Seats face the way of their arrow. The pieces of a long table are its ends and its middle.
const std::map<char, std::string_view> legend{
    {'T', "atable01"},    {'[', "atable02S"},   {'=', "atable02NS"},   {']', "atable02N"},
    {'>', "benchS"},      {'<', "benchN"},      {'v', "benchW"},       {'^', "benchE"},
    {'h', "chair01W"},    {'d', "desk01NS"},    {'D', "desk02NS"},     {'A', "altar01NS"},
    {'a', "altar02NS"},   {'n', "anvil01"},     {'N', "anvil02"},      {'u', "cauldron01"},
    {'U', "cauldron02"},  {'k', "keg01"},       {'K', "kegs01"},       {'x', "crate01"},
    {'X', "crate03"},     {'c', "chest02NS"},   {'C', "chest06NS"},    {'f', "coffin01"},
    {'F', "coffin03"},    {'I', "column01"},    {'o', "stonework01"},  {'i', "candlestand"},
    {'l', "lampstand"},   {'t', "torchstand"},  {'*', "firepit"},      {'b', "bones02"},
    {'s', "skulls"},      {',', "pebbles01"},   {'g', "grave01"},      {'G', "grave03"},
    {'m', "menhir01"},    {'M', "menhir02"},    {'r', "ruins01"},      {'R', "ruins02"},
    {'y', "treedead01"},  {'Y', "treedead04"},  {'p', "pinedead01"},   {'j', "saplingdead01"},
    {'w', "treestump01"}, {'S', "stairs_down"}, {'#', "wall2brickNS"}, {'@', "stairsirondownNS"},
    {'B', "bed01headE"},  {'L', "bed01footW"},  {'E', "bed04headE"},   {'Z', "bed04footW"}};

}  // namespace

// Only the first row is measured, so there must be one, and the others have to be as long.
Size size_of(const Sketch& sketch) { return {length(sketch.front()), length(sketch)}; }

Plan::Plan(Game& game, Size size, std::string_view floor) : game_{game}, map_{size} {
  lay(floor, bounds());
  for (const Point cell : bounds()) map_.set_wall(cell, WallSet::Brick);
}

void Plan::lay(std::string_view tile, Rect area) {
  for (const Point cell : area) map_.set_tile(cell, game_.tiles.at(tile));
}

void Plan::lay_rug(const std::string& color, Rect area) {
  for (const Point cell : area) {
    // To a picture's name, north is towards the left wall and east towards the top one.
    const char* row = cell.x == area.x ? "N" : cell.x == area.right() - 1 ? "S" : "";
    const char* column = cell.y == area.y ? "E" : cell.y == area.bottom() - 1 ? "W" : "";
    // For the color "red" and an area of 3 by 3 at the origin, (0, 0) takes "redrugNE", (2, 1)
    // "redrugS" and the middle plain "redrug".
    map_.set_tile(cell, game_.tiles.at(color + "rug" + row + column));
  }
}

void Plan::build_walls() {
  for (const Point cell : bounds()) {
    // The top and bottom rows are tested first, so the corners get the NS piece. In a plan of 4 by
    // 3, (0, 0) is NS and (0, 1) is EW.
    const bool across = cell.y == 0 || cell.y == bounds().h - 1;
    if (is_on_rim(bounds(), cell)) put(across ? "wall1brickNS" : "wall1brickEW", cell);
  }
}

void Plan::put(std::string_view ident, Point cell) {
  const EntityRef prototype = game_.protos.find(ident, Layer::Object);
  // Object prototypes are tried first, and other names go to the items. The clone keeps the
  // prototype itself off the map, so the same ident can be put many times.
  const EntityRef entity = prototype ? prototype->clone() : game_.items.make(ident);
  // Set before insert(), which is told no position of its own.
  entity->set_cell(cell);
  map_.insert(entity);
  placed_.push_back(entity);
}

void Plan::draw(const Sketch& sketch, Point origin) {
  const Size size = size_of(sketch);
  for (const Point at : Rect{0, 0, size.w, size.h}) {
    // A letter missing from the legend, or a row shorter than the first, throws std::out_of_range.
    // With an origin of (2, 3), the first letter of the second row lands on (2, 4).
    if (const char letter = sketch[at.y].at(at.x); letter != '.') put(legend.at(letter), origin + at);
  }
}

void Plan::undo_to(std::size_t mark) {
  // Goes from the newest back until `mark` things are left: with five placed and a mark of 3, the
  // fifth goes and then the fourth. Each leaves the map before it leaves the list, which is still
  // needed to name it.
  for (; placed_.size() > mark; placed_.pop_back()) map_.remove(*placed_.back());
}

int Plan::things_at(Point cell) const {
  // Walls are not counted here, though is_blocked() does consider them.
  return count_where(map_.snapshot(cell), [](const auto& entity) { return entity->layer() != Layer::Wall; });
}

bool Plan::is_blocked(Point cell) const {
  return any_of(map_.snapshot(cell), [](const auto& entity) { return entity->passable() < least_walkable; });
}

std::string Plan::file_bytes(std::vector<std::string> terrain) const {
  // The portals are gathered from the map at this moment, so whatever belongs in the template has
  // to be placed before.
  return template_file_bytes(game_, map_, bounds(),
                             {.terrain = std::move(terrain), .portals = template_portals(map_, bounds())});
}

}  // namespace tarnwick
