#include "host/panels/text_panes.h"

#include <algorithm>
#include <utility>

#include "host/host.h"
#include "host/panels/book_pane.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/panels/text_view.h"
#include "host/queue/timers.h"

namespace tarnwick {
namespace {

using Callback = TextPanes::Callback;
using Areas = TextPanes::Areas;

/// Between a line and what it keeps clear of, and between a line and the screen's edges.
constexpr int clearance = 8;
constexpr int edge_clearance = 4;

struct Span {
  int from = 0;
  int to = 0;
  int length() const { return to - from; }
};

/// The widest run of the screen's width that none of the areas touches between the heights `top` and `bottom`.
Span widest_gap(int width, int top, int bottom, const std::vector<Rect>& areas) {
  std::vector<Span> taken;
  for (const Rect& area : areas) {
    if (area.y < bottom + clearance && area.bottom() + clearance > top)
      taken.push_back({area.x - clearance, area.right() + clearance});
  }
  std::sort(taken.begin(), taken.end(), [](Span a, Span b) { return a.from < b.from; });
  Span widest;
  int free_from = edge_clearance;
  for (const Span& span : taken) {
    if (span.from - free_from > widest.length()) widest = {free_from, span.from};
    free_from = std::max(free_from, span.to);
  }
  if (width - edge_clearance - free_from > widest.length()) widest = {free_from, width - edge_clearance};
  return widest;
}

/// Sets a text in a box that has no ground of its own, and answers the size of the leather to go under it.
Size fit_on_leather(TextView& view, std::string_view text, std::optional<int> columns, int margin) {
  view.border = false;
  view.back_color = palette::clear;
  view.set_text(text, columns);
  view.size_to_fit();
  view.frame.x = margin;
  view.frame.y = margin;
  return {view.frame.w + 2 * margin, view.frame.h + 2 * margin};
}

/// The prompt line or the story line.
class Banner final : public HostPane {
 public:
  enum class Edge { Top, Bottom };

  Banner(Host& host, Panels& panels, Edge edge)
      : HostPane{panels}, host_{host}, panels_{panels}, edge_{edge}, view_{host} {
    // Narration asks nothing of the player: menus and panes lie over it.
    if (edge == Edge::Bottom) panel().stay_on_top(false);
  }

  Areas keep_clear;

  void show(std::string text, Callback on_tap) {
    if (text.empty()) return hide();
    text_ = std::move(text);
    on_tap_ = std::move(on_tap);
    place();
    ++shown_;
    if (edge_ == Edge::Top) return panel().show();
    // It goes once it has had time to be read. Panes that come after it still lie over it.
    panel().show(Stacking::Lowest);
    const int reading_ms = least_reading_ms + reading_ms_per_character * static_cast<int>(text_.size());
    host_.timers.after(reading_ms, [this, shown = shown_] {
      if (shown == shown_) hide();
    });
  }

  void screen_resized(Size) override {
    if (!text_.empty()) place();
  }

  void hide() {
    ++shown_;
    text_.clear();
    on_tap_ = {};
    panel().hide();
  }

  void tap() {
    const Callback on_tap = std::move(on_tap_);
    hide();
    if (on_tap) on_tap();
  }

  const std::string& text() const { return text_; }

  void draw(Drawing& drawing) override {
    drawing.leather(bounds());
    view_.draw(drawing);
  }

  bool click_end(Point) override {
    tap();
    return true;
  }

 private:
  static constexpr int columns = 60;
  static constexpr int margin = 4;
  static constexpr int least_reading_ms = 4000;
  static constexpr int reading_ms_per_character = 60;

  /// As near its edge as it can be, and in the middle where nothing is in the way. Below or above whatever it would
  /// cover there, where the run beside that is too narrow for the line.
  void place() {
    const Size size = fit_on_leather(view_, text_, columns, margin);
    const Size screen = panels_.screen_size();
    const std::vector<Rect> areas = keep_clear ? keep_clear() : std::vector<Rect>{};
    const int nearest = edge_ == Edge::Top ? clearance : screen.h - panels_.bottom_inset() - edge_clearance - size.h;
    std::vector<int> heights{nearest};
    for (const Rect& area : areas) {
      heights.push_back(edge_ == Edge::Top ? area.bottom() + clearance : area.y - clearance - size.h);
    }
    std::erase_if(heights, [&](int y) { return y < 0 || y + size.h > screen.h; });
    std::sort(heights.begin(), heights.end(), [this](int a, int b) { return edge_ == Edge::Top ? a < b : a > b; });
    const int centred = panels_.centered(size).x;
    for (const int y : heights) {
      const Span gap = widest_gap(screen.w, y, y + size.h, areas);
      if (gap.length() < size.w) continue;
      return panel().set_rect({std::clamp(centred, gap.from, gap.to - size.w), y, size.w, size.h});
    }
    panel().set_rect({centred, nearest, size.w, size.h});
  }

  Host& host_;
  Panels& panels_;
  Edge edge_;
  TextView view_;
  std::string text_;
  /// Counts the lines shown and hidden, so that a line is not hidden in the time that was meant for an earlier one.
  int shown_ = 0;
  Callback on_tap_;
};

class FullScreenText final : public HostPane {
 public:
  FullScreenText(Host& host, Panels& panels) : HostPane{panels}, panels_{panels}, view_{host} {}

  Callback tap_hook;

  void show(std::string text) {
    card_ = fit_on_leather(view_, text, std::nullopt, Drawing::leather_margin);
    view_.start_talking();
    text_ = std::move(text);
    show_modal(panels_.screen_rect());
  }

  void hide() {
    text_.clear();
    view_.stop_talking();
    panel().hide();
  }

  void tap() {
    if (view_.talking()) return view_.stop_talking();
    if (const Callback hook = tap_hook) return hook();
    hide();
  }

  const std::string& text() const { return text_; }

  void draw(Drawing& drawing) override {
    drawing.fill(bounds(), palette::black.faded(0.8));
    const Drawing::Offset offset{drawing, panels_.centered(card_)};
    drawing.leather({0, 0, card_.w, card_.h});
    view_.draw(drawing);
    if (view_.talking()) return;
    drawing.text_at("tap to continue", {card_.w / 2, card_.h + character_size.h},
                    {.color = palette::grey, .align = Align::Center});
  }

  bool click_end(Point) override {
    tap();
    return true;
  }

 private:
  Panels& panels_;
  TextView view_;
  std::string text_;
  Size card_;
};

}  // namespace

struct TextPanes::Panes {
  Panes(Host& host, Panels& panels)
      : prompt{host, panels, Banner::Edge::Top},
        story{host, panels, Banner::Edge::Bottom},
        text{host, panels},
        book{panels} {}

  Banner prompt;
  Banner story;
  FullScreenText text;
  BookPane book;
};

TextPanes::TextPanes(Host& host, Panels& panels) : panes_{std::make_unique<Panes>(host, panels)} {}
TextPanes::~TextPanes() = default;

void TextPanes::show_prompt(std::string text, Callback on_tap) {
  panes_->prompt.show(std::move(text), std::move(on_tap));
}
void TextPanes::hide_prompt() { panes_->prompt.hide(); }
void TextPanes::keep_clear_of(Areas areas) {
  panes_->prompt.keep_clear = areas;
  panes_->story.keep_clear = std::move(areas);
}
void TextPanes::tap_prompt() { panes_->prompt.tap(); }
const std::string& TextPanes::prompt() const { return panes_->prompt.text(); }
Rect TextPanes::prompt_frame() const { return panes_->prompt.rect(); }

void TextPanes::show_story(std::string text, Callback on_tap) {
  panes_->story.show(std::move(text), std::move(on_tap));
}
void TextPanes::hide_story() { panes_->story.hide(); }
const std::string& TextPanes::story() const { return panes_->story.text(); }
Rect TextPanes::story_frame() const { return panes_->story.rect(); }

void TextPanes::show_text(std::string text) { panes_->text.show(std::move(text)); }
void TextPanes::hide_text() { panes_->text.hide(); }
void TextPanes::set_tap_hook(Callback hook) { panes_->text.tap_hook = std::move(hook); }
const std::string& TextPanes::text() const { return panes_->text.text(); }

void TextPanes::show_book(std::string text) { panes_->book.show(std::move(text)); }
void TextPanes::hide_book() { panes_->book.hide(); }
const std::string& TextPanes::book() const { return panes_->book.text(); }

bool TextPanes::tap_page() {
  if (panes_->book.visible()) {
    panes_->book.tap();
  } else if (panes_->text.visible()) {
    panes_->text.tap();
  } else {
    return false;
  }
  return true;
}

}  // namespace tarnwick
