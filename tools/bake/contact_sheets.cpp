/*
 * Lays baked pictures out on labelled pages, grouped by the first folder of their path. Each
 * picture is cropped to what is visible, the exhibits are broken into rows, and the rows are
 * stacked until a page is full. Rows hold pointers to the exhibits, so that vector must stay
 * unchanged until its pages are saved.
 */
#include "contact_sheets.h"

#include <fmt/format.h>
#include <stb/stb_easy_font.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr Size page_size{1600, 1200};
constexpr int gap = 8;
constexpr int label_height = 14;
constexpr Color backdrop = rgb(0x555c54);

struct Exhibit {
  std::string label;
  Image picture;
};

/// The layout that stb_easy_font prints: four of these make a rectangle.
struct LetterCorner {
  float x, y, z;
  Color color;
};

void paste(Image& page, const Image& picture, Point at) {
  for (const Point p : overlap(picture.bounds().moved(at), page.bounds())) {
    const Color pixel = picture[p - at];
    // The picture's alpha is used as the mixing weight, so the page itself stays opaque.
    page[p] = mix(page[p], pixel.with_alpha(255), pixel.a / 255.0);
  }
}

void print(Image& page, std::string text, Point at) {
  // Room for 1024 strokes of four corners each. The size passed below is in bytes and bounds what
  // the font code writes.
  std::array<LetterCorner, 4096> corners;
  const int strokes = stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), sizeof corners);
  for (int i = 0; i < strokes; ++i) {
    const LetterCorner& from = corners[4 * i];
    // Corners 0 and 2 lie opposite each other and so give the whole rectangle.
    const LetterCorner& to = corners[4 * i + 2];
    const Rect stroke{int(from.x), int(from.y), int(to.x - from.x), int(to.y - from.y)};
    for (const Point p : overlap(stroke.moved(at), page.bounds())) page[p] = palette::white;
  }
}

int width_of(std::string text) { return stb_easy_font_width(text.data()); }

Size room_for(const Exhibit& exhibit) {
  return {std::max(exhibit.picture.width(), width_of(exhibit.label)) + gap,
          exhibit.picture.height() + label_height + gap};
}

struct Row {
  std::vector<const Exhibit*> exhibits;
  Size size;
};

std::vector<Row> in_rows(const std::vector<Exhibit>& exhibits) {
  std::vector<Row> rows;
  for (const Exhibit& exhibit : exhibits) {
    const Size room = room_for(exhibit);
    // Adds the left margin: with 1500 used, an exhibit of 92 makes exactly 1600 and fits, one of
    // 93 starts a new row. An exhibit wider than the page gets its own row and is clipped when
    // drawn.
    if (rows.empty() || gap + rows.back().size.w + room.w > page_size.w) rows.emplace_back();
    Row& row = rows.back();
    row.exhibits.push_back(&exhibit);
    row.size = {row.size.w + room.w, std::max(row.size.h, room.h)};
  }
  return rows;
}

void draw_row(Image& page, const Row& row, int top) {
  // Pictures stand on a common line above the labels. The tallest one begins 8 below the top, the
  // gap that room_for added.
  const int baseline = top + row.size.h - label_height;
  int left = gap;
  for (const Exhibit* exhibit : row.exhibits) {
    const Image& picture = exhibit->picture;
    const int width = room_for(*exhibit).w;
    paste(page, picture, {left + (width - gap - picture.width()) / 2, baseline - picture.height()});
    print(page, exhibit->label, {left, baseline + 3});
    left += width;
  }
}

void write_pages(const std::vector<Exhibit>& exhibits, const fs::path& stem) {
  const std::vector<Row> rows = in_rows(exhibits);
  int number = 0;
  for (auto row = rows.begin(); row != rows.end();) {
    Image page(page_size, backdrop);
    int top = 0;
    // At least one row goes on every page, so a row taller than the page is cut off instead of
    // stalling the loop.
    do {
      draw_row(page, *row, top);
      top += row++->size.h;
    } while (row != rows.end() && top + row->size.h <= page_size.h);
    save_png(page.cropped({0, 0, page_size.w, std::min(top, page_size.h)}),
             fmt::format("{}_{}.png", stem.string(), ++number));
  }
}

}  // namespace

void write_contact_sheets(const Pictures& pictures, const fs::path& folder) {
  std::map<std::string, std::vector<Exhibit>> subjects;
  for (const auto& [name, picture] : pictures) {
    const fs::path path = name;
    // For terrain/grass.png the subject is terrain; a picture outside any folder goes to other.
    const std::string subject = path.has_parent_path() ? path.begin()->string() : "other";
    subjects[subject].push_back({path.stem(), picture.cropped(picture.visible_bounds())});
  }
  fs::create_directories(folder);
  for (const auto& [subject, exhibits] : subjects) write_pages(exhibits, folder / subject);
}

}  // namespace tarnwick
