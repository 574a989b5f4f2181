/*
 * Holds what is explored, painted, marked and zoned on a world of fixed size, and turns it into
 * lines of text and back. Changes raise revision_, so that a reader can compare numbers instead of
 * contents. load() reads the size, then hands each record to read_record(), which replays it
 * through the same public methods that are used elsewhere, with their bounds checks. The reading
 * helpers raise an Error at the first word or number that does not fit.
 */
#include "host/map/minimap.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>
#include <utility>

#include "util/error.h"

// The saved form is one record a line, the size first:
//
//   minimap WIDTH HEIGHT
//   explored X Y COUNT       a run of cells along a row
//   painted X Y R G B A
//   marker "NAME" X Y R G B A
//   zone X Y WIDTH HEIGHT
//   end

namespace tarnwick {
namespace {

constexpr int largest_side = 4096;
constexpr std::string_view damaged = "the saved minimap is damaged";

void write_explored(std::ostream& out, const Minimap& minimap) {
  for (int y = 0; y < minimap.size().h; ++y) {
    for (int x = 0; x < minimap.size().w; ++x) {
      // The inner loop stops at the row's end too, as cells outside the grid count as unexplored.
      // With cells 2 to 4 of row 5 explored, x stops at 5 and the line is "explored 2 5 3". The
      // outer step then skips cell 5, already known to be unexplored.
      const int start = x;
      while (minimap.explored({x, y})) ++x;
      if (x > start) out << fmt::format("explored {} {} {}\n", start, y, x - start);
    }
  }
}

std::string spot_text(Point cell, Color color) {
  return fmt::format("{} {} {} {} {} {}", cell.x, cell.y, color.r, color.g, color.b, color.a);
}

std::string read_word(std::istream& in) {
  std::string word;
  // A word without quotes is read up to the next space, so this serves record kinds as well as
  // quoted marker names. At the end of the text it fails, which is how a missing "end" is noticed.
  require(in >> std::quoted(word), damaged);
  return word;
}

int read_number(std::istream& in, int least = -largest_side, int most = largest_side) {
  int number = 0;
  require(in >> number && number >= least && number <= most, damaged);
  return number;
}

// The elements of a braced list are read from left to right.
Point read_cell(std::istream& in) { return {read_number(in), read_number(in)}; }

Color read_color(std::istream& in) {
  // Read as an int, because a stream would take a std::uint8_t as a single character. The range
  // check keeps the cast from losing anything.
  const auto channel = [&in] { return static_cast<std::uint8_t>(read_number(in, 0, 255)); };
  return {channel(), channel(), channel(), channel()};
}

void read_record(std::istream& in, std::string_view kind, Minimap& minimap) {
  if (kind == "explored") {
    // The three numbers are x, y and the run's length, which becomes the width of a rectangle one
    // cell high.
    for (const Point cell : Rect{read_number(in), read_number(in), read_number(in), 1}) minimap.reveal(cell);
  } else if (kind == "painted") {
    const Point cell = read_cell(in);
    minimap.paint(cell, read_color(in));
  } else if (kind == "marker") {
    const std::string name = read_word(in);
    const Point cell = read_cell(in);
    minimap.insert_marker(name, cell, read_color(in));
  } else if (kind == "zone") {
    minimap.set_zone(Rect{read_number(in), read_number(in), read_number(in), read_number(in)});
  } else {
    fail(damaged);
  }
}

}  // namespace

void Minimap::reset(Size size) {
  explored_ = Grid<std::uint8_t>{size};
  painted_.clear();
  markers_.clear();
  zone_.reset();
  ++revision_;
}

void Minimap::reveal(Point cell) {
  if (!explored_.contains(cell) || explored_[cell]) return;
  explored_[cell] = 1;
  ++revision_;
}

void Minimap::paint(Point cell, Color color) {
  if (!explored_.contains(cell)) return;
  painted_[cell] = color;
  ++revision_;
}

void Minimap::insert_marker(const std::string& name, Point cell, Color color) {
  if (!explored_.contains(cell)) return;
  markers_[name] = {cell, color};
  ++revision_;
}

// erase() answers 0 or 1, so removing an unknown name leaves the revision alone.
void Minimap::remove_marker(const std::string& name) { revision_ += markers_.erase(name); }

void Minimap::set_zone(std::optional<Rect> zone) {
  zone_ = zone;
  ++revision_;
}

std::string Minimap::save() const {
  std::ostringstream out;
  out << fmt::format("minimap {} {}\n", size().w, size().h);
  write_explored(out, *this);
  for (const auto& [cell, color] : painted_) out << "painted " << spot_text(cell, color) << '\n';
  for (const auto& [name, marker] : markers_) {
    out << "marker " << std::quoted(name) << ' ' << spot_text(marker.cell, marker.color) << '\n';
  }
  if (zone_) out << fmt::format("zone {} {} {} {}\n", zone_->x, zone_->y, zone_->w, zone_->h);
  out << "end\n";
  return out.str();
}

void Minimap::load(std::string_view text) {
  std::istringstream in{std::string{text}};
  require(read_word(in) == "minimap", damaged);
  // Everything is read into a separate object, so an Error on the way leaves this one as it was.
  Minimap loaded{Size{read_number(in, 0), read_number(in, 0)}};
  for (std::string kind = read_word(in); kind != "end"; kind = read_word(in)) read_record(in, kind, loaded);

  loaded.shown = shown;
  loaded.opacity = opacity;
  // Replaying the records has given the new object a count of its own, which could be equal to or
  // below the old one. Going on from the old count keeps the revision growing.
  loaded.revision_ = revision_ + 1;
  *this = std::move(loaded);
}

}  // namespace tarnwick
