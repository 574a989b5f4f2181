/*
 * Builds furnished room templates for every size from 5x5 to 11x11 and returns their bytes by file
 * name. For each size and variant it picks a theme, a door rule and perhaps a book, then a
 * Furnisher fills a Plan one thing at a time. flaw_of judges the whole plan after each change and
 * a flawed change is undone, so what is placed first has the first claim on the space. One Random
 * runs through all rooms, so altering one room shifts the random choices of those after it.
 */
#include "rooms.h"

#include <fmt/format.h>

#include <optional>
#include <set>

#include "game/generators/rim.h"
#include "game/generators/templates/template_export.h"
#include "host/growers/grid_operations.h"
#include "themes.h"
#include "util/lists.h"
#include "util/random.h"

namespace tarnwick {
namespace {

constexpr int least_side = 5;
constexpr int most_side = 11;

/// A room is chosen by where its doors may be, so one of each size lets them be anywhere.
enum class Doors { Anywhere, AtEveryOtherCell };

/// Each lies in one room of a size that is seldom built.
struct Rarity {
  Size room;
  std::string_view book;
};
constexpr Rarity rarities[] = {
    {{10, 11}, "sacred_book"}, {{9, 11}, "necronomicon"}, {{10, 9}, "attack_book"}, {{9, 10}, "arcane_book"}};

// Collects the wall cells, corners aside, that offer no place for a door. With Doors::Anywhere a
// single one is a flaw; otherwise only two side by side are, and looking right and down finds each
// such pair from its first cell.
bool lacks_doors(const Plan& plan, Doors doors) {
  std::set<Point> walled;
  for (const Point cell : rim_without_corners(plan.bounds())) walled.insert(cell);
  for (const TemplatePortal& portal : template_portals(plan.map(), plan.bounds())) walled.erase(portal.cell);
  return any_of(walled, [&](Point cell) {
    return doors == Doors::Anywhere || walled.contains(cell + Point{1, 0}) || walled.contains(cell + Point{0, 1});
  });
}

std::optional<std::string_view> flaw_of(const Plan& plan, Doors doors) {
  const Rect inside = plan.inside();
  const auto is_floor = [&](Point cell) { return inside.contains(cell) && !plan.is_blocked(cell); };
  const auto is_crowded = [&](Point cell) { return plan.things_at(cell) > 1; };
  const auto is_empty = [&](Point cell) { return plan.is_empty(cell); };
  // A 5x5 room has 3x3 cells inside and must keep 5 of them empty; a 6x7 one has 4x5, which
  // reaches 20, and must keep 12.
  const int room_to_stand = inside.w * inside.h >= 20 ? 12 : 5;

  if (!cells_where(plan.bounds(), is_crowded).empty()) return "two things share a cell";
  // A room with no open floor at all has zero regions, which is a flaw too.
  if (connected_regions(plan.bounds().size(), is_floor).size() != 1) return "furniture cuts the floor in two";
  if (length(cells_where(inside, is_empty)) < room_to_stand) return "there is too little room to stand";
  if (lacks_doors(plan, doors)) return "there are too few places for doors";
  return std::nullopt;
}

/// Adds one thing after another, taking back whatever would leave the room with a flaw.
class Furnisher {
 public:
  Furnisher(Plan& plan, const Theme& theme, Doors doors, Random& random)
      : plan_{plan}, theme_{theme}, doors_{doors}, random_{random} {}

  void furnish(std::string_view book) {
    plan_.build_walls();
    lay_rug();
    place_centrepiece();
    if (!book.empty()) scatter(book);
    if (doors_ != Doors::Anywhere) {
      hang_fittings();
      line_the_walls();
    }
    for (const std::string& ident : theme_.oddments) scatter(ident);
  }

 private:
  template <class Change>
  bool attempt(Change change) {
    // The test below covers the whole room, so if the walls or the rug already had a flaw, every
    // attempt would fail.
    const std::size_t before = plan_.mark();
    change();
    if (!flaw_of(plan_, doors_)) return true;
    plan_.undo_to(before);
    return false;
  }

  Rect middle() const { return RectInset(plan_.inside(), 1, 1); }

  void lay_rug() {
    if (theme_.rug.empty()) return;
    // A 7x7 room has a 3x3 middle for its rug; a 6x8 one has only 2x4, so there the rug covers the
    // whole 4x6 inside.
    plan_.lay_rug(theme_.rug, middle().w >= 3 && middle().h >= 3 ? middle() : plan_.inside());
  }

  void place_centrepiece() {
    const Rect room = middle();
    for (const Sketch& sketch : theme_.centrepieces) {
      const Size size = size_of(sketch);
      // Meaningless for a sketch that is too big, but the size test below comes before the
      // drawing. An odd spare cell falls to the right or below.
      const Point origin{room.x + (room.w - size.w) / 2, room.y + (room.h - size.h) / 2};
      if (size.w <= room.w && size.h <= room.h && attempt([&] { plan_.draw(sketch, origin); })) return;
    }
  }

  /// Only the left and the top wall are the room's own.
  void hang_fittings() {
    std::vector<Point> spots;
    for (int x = random_.roll(2); x < plan_.inside().right(); x += 2) spots.push_back({x, 0});
    for (int y = random_.roll(2); y < plan_.inside().bottom(); y += 2) spots.push_back({0, y});
    std::vector<WallFitting> fittings = theme_.fittings;
    std::size_t next = 0;
    for (const Point cell : shuffled(random_, spots)) {
      if (fittings.empty()) return;
      next %= fittings.size();
      const WallFitting& fitting = fittings[next];
      const bool hung = attempt([&] { plan_.put(cell.x == 0 ? fitting.left : fitting.top, cell); });
      if (hung && fitting.once) {
        // The following fitting slides into this index, so it must not advance. If the last entry
        // was removed, the modulo above wraps the index round. One that failed to hang keeps its
        // place for another turn.
        fittings.erase(fittings.begin() + static_cast<std::ptrdiff_t>(next));
      } else {
        ++next;
      }
    }
  }

  void line_the_walls() {
    const Rect inside = plan_.inside();
    // An 8x8 room has 36 cells inside and so gets at most 4 pieces; with three kinds, the fourth
    // repeats the first. A theme needs at least one kind, because the index is taken modulo their
    // number.
    const int pieces = std::min(length(theme_.furniture) + 1, inside.w * inside.h / 8);
    for (int i = 0; i < pieces; ++i) {
      const Sketch& sketch = theme_.furniture[i % theme_.furniture.size()];
      const auto suits = [&](Point cell) {
        // Only the height is tested, which is enough while furniture is one cell wide.
        const Point far_end = cell + Point{0, size_of(sketch).h - 1};
        return is_on_rim(inside, cell) && inside.contains(far_end) && !fronts_a_fitting(cell);
      };
      for (const Point cell : shuffled(random_, cells_where(inside, suits))) {
        if (attempt([&] { plan_.draw(sketch, cell); })) break;
      }
    }
  }

  // Relies on the fittings being hung before the furniture is placed.
  bool fronts_a_fitting(Point cell) const {
    return (cell.x == 1 && plan_.things_at({0, cell.y}) > 0) || (cell.y == 1 && plan_.things_at({cell.x, 0}) > 0);
  }

  // Tries the cells along the walls in random order. If each would cause a flaw, the thing is left
  // out without an error.
  void scatter(std::string_view ident) {
    const auto is_aside = [&](Point cell) { return is_on_rim(plan_.inside(), cell); };
    for (const Point cell : shuffled(random_, cells_where(plan_.inside(), is_aside))) {
      if (attempt([&] { plan_.put(ident, cell); })) return;
    }
  }

  Plan& plan_;
  const Theme& theme_;
  Doors doors_;
  Random& random_;
};

/// Buildings are mostly cut into rooms of six to eight cells a side.
int variants_of(Size size) {
  const bool common_width = size.w >= 6 && size.w <= 8;
  if (common_width && size.h >= 6 && size.h <= 8) return 6;
  return common_width && size.h == 9 ? 5 : 3;
}

// In variant 1 of its size a rare book replaces the theme's own, so it goes to a single room. An
// empty result means no book.
std::string_view book_for(const Theme& theme, int earlier_rooms, Size size, int variant) {
  const Rarity* rarity = first(rarities, [&](const Rarity& each) { return each.room == size; });
  if (rarity && variant == 1) return rarity->book;
  return theme.books.empty() ? std::string_view{} : theme.books[earlier_rooms % theme.books.size()];
}

}  // namespace

TemplateFiles room_templates(Game& game) {
  TemplateFiles files;
  Random random{1};
  for (const Point sides : Rect{least_side, least_side, most_side - least_side + 1, most_side - least_side + 1}) {
    const Size size{sides.x, sides.y};
    for (int variant = 0; variant < variants_of(size); ++variant) {
      // Each round of the themes starts one further on, so that no theme is always the bare one of its size.
      const int round = length(files) / length(themes());
      // With 15 themes, up to six variants in a row get different ones. The names depend on that:
      // a repeated name would overwrite a file, and the count that picks the theme would stand
      // still.
      const Theme& theme = themes()[(length(files) + round) % length(themes())];
      const Doors doors = variant == 0 ? Doors::Anywhere : Doors::AtEveryOtherCell;
      const std::string name = fmt::format("{}_{}x{}.template_export", theme.name, size.w, size.h);

      Plan plan{game, size, theme.floor};
      Furnisher{plan, theme, doors, random}.furnish(book_for(theme, round, size, variant));
      if (const auto flaw = flaw_of(plan, doors)) fail(fmt::format("{}: {}", name, *flaw));
      files[name] = plan.file_bytes({"indoors"});
    }
  }
  return files;
}

}  // namespace tarnwick
