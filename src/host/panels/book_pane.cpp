/*
 * Shows a long text as a modal book, one page at a time. show() cuts the text into pages once,
 * draw() paints the current one, and a finished click anywhere goes to tap(), which turns the page
 * or hides the pane. The highlight marks stay in the page strings and are interpreted by Drawing.
 */
#include "host/panels/book_pane.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr Size cover_size{344, 440};
constexpr int columns = 39;
constexpr int lines_per_page = 23;
constexpr int leading = 3;
constexpr int top_margin = 26;
constexpr int footer_height = 40;
constexpr int spine_width = 9;
constexpr Color cover_hide = rgb(0x4a2019);
constexpr Color rubric = rgb(0x93261a);

/// A highlight that is open at the foot of a page goes on at the head of the next.
std::vector<std::string> paginate(std::string_view text) {
  std::vector<std::string> pages;
  int line_number = 0;
  bool highlighted = false;
  for (const std::string& line : split(wrapped(text, columns), '\n')) {
    if (line_number++ % lines_per_page == 0) {
      // Builds a string of one mark or none, so a carried highlight is opened again.
      pages.emplace_back(highlighted ? 1 : 0, highlight_mark);
    } else {
      pages.back() += '\n';
    }
    pages.back() += line;
    // Marks toggle, so only an odd number changes the state: two on a line open and close, three
    // leave it flipped.
    if (std::count(line.begin(), line.end(), highlight_mark) % 2 != 0) highlighted = !highlighted;
  }
  return pages;
}

}  // namespace

void BookPane::show(std::string text) {
  text_ = std::move(text);
  // Trailing line breaks would add blank pages. For a text of nothing else, npos + 1 wraps to 0
  // and the view is empty. text_ itself keeps them.
  pages_ = paginate(std::string_view{text_}.substr(0, text_.find_last_not_of('\n') + 1));
  page_ = 0;
  show_modal(panels_.screen_rect());
}

void BookPane::hide() {
  text_.clear();
  panel().hide();
}

void BookPane::tap() {
  // Adding to page_ instead of subtracting from size() avoids an unsigned wrap when there are no
  // pages.
  if (page_ + 1 >= pages_.size()) return hide();
  ++page_;
  panel().redraw();
}

bool BookPane::click_end(Point) {
  tap();
  return true;
}

void BookPane::draw(Drawing& drawing) {
  drawing.fill(bounds(), palette::black.faded(0.5));
  const Drawing::Offset offset{drawing, panels_.centered(cover_size)};
  const Rect cover{0, 0, cover_size.w, cover_size.h};
  const Rect sheet = RectInset(cover, Drawing::leather_margin, Drawing::leather_margin);
  drawing.leather(cover, cover_hide);
  drawing.parchment(sheet);
  // The strips share their left edge, so the first column is darkened nine times and the ninth
  // once, which gives a shadow that fades from the spine.
  for (int width = 1; width <= spine_width; ++width) {
    drawing.fill({sheet.x, sheet.y, width, sheet.h}, palette::ink.faded(0.04));
  }
  drawing.text_at(pages_[page_], {(cover.w - text_width(columns)) / 2, sheet.y + top_margin},
                  {.color = palette::ink, .highlight = rubric, .leading = leading});
  drawing.text(footer(), {sheet.x, sheet.bottom() - footer_height, sheet.w, footer_height},
               {.color = palette::brown, .align = Align::Center});
}

std::string BookPane::footer() const {
  const char* hint = page_ + 1 < pages_.size() ? "tap to turn the page" : "tap to close";
  return pages_.size() == 1 ? hint : fmt::format("{}/{}  {}", page_ + 1, pages_.size(), hint);
}

}  // namespace tarnwick
