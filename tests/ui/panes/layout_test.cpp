/*
 * Lays out the whole interface on several screens and measures that nothing overlaps or is cut
 * off. Each case builds a fresh rig for one screen, lets its slides come to rest, and then
 * compares rectangles in screen units. The bar, the prompt and story lines, the corner buttons and
 * the minimap are checked against each other, and the side panes against the corner buttons.
 * Captions are checked by walking down the controls and comparing each text with its box, the pane
 * and the screen.
 */
#include <fmt/format.h>

#include "host/panels/panels.h"
#include "host/panels/text_layout.h"
#include "host/panels/text_panes.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/pane_rig.h"
#include "ui/widgets/label.h"

namespace tarnwick {
namespace {

// The display is in pixels, while the layout is measured in units; touch decides whether the
// platform counts as a desktop.
struct Screen {
  const char* name;
  Size display;
  bool touch;
};

// A phone is drawn at three pixels to a point, and the driver's phone at one.
constexpr Screen screens[] = {
    {"a phone upright", {1170, 2532}, true},     {"a phone on its side", {2532, 1170}, true},
    {"a small phone upright", {390, 844}, true}, {"a small phone on its side", {844, 390}, true},
    {"a low window", {640, 400}, false},         {"a narrow window", {700, 800}, false},
};

std::string describe(Rect rect) { return fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.w, rect.h); }

/// A party of two at its best: six buttons on the bar, the most it ever shows.
struct Laid : PaneRig {
  explicit Laid(const Screen& screen) : PaneRig{Platform{.desktop = !screen.touch}, screen.display} {
    // A prepared spell adds "cast" to the five buttons that the party has without one.
    ada->character->spellbook["fireball"] = 1;
    ui.touch->queue_swipe(Direction::Up);
    // The bar has to be at rest before it is measured, as its buttons move with it during the
    // slide.
    host.run_until_idle();
  }

  // The corner comes from to_screen, which accounts for the controls that hold this one; the frame
  // gives only the size.
  Rect on_screen(const Control& control) const {
    const Point at = control.to_screen({0, 0});
    return {at.x, at.y, control.frame().w, control.frame().h};
  }

  std::vector<Rect> corner_buttons() const {
    std::vector<Rect> areas = ui.touch->hud_areas();
    // The areas also hold ones wider than a corner button, which are dropped here. The count after
    // it notices if a button is lost with them.
    std::erase_if(areas, [](Rect area) { return area.w > TouchUI::hud_side; });
    EXPECT_EQ(areas.size(), 3U);
    return areas;
  }
  // The minimap counts only while no side pane is in; with a pane in, corner_buttons() alone is
  // the right list.
  std::vector<Rect> corners() const {
    std::vector<Rect> areas = corner_buttons();
    areas.push_back(host.minimap_frame());
    return areas;
  }

  /// The bar's leather, which runs from beside its first button to beside its last.
  Rect bar() const {
    // Needs at least one button. With buttons from x = 100 to 300 and a margin of m, the leather
    // runs from 100 - m to 300 + m, and down to the foot of the screen.
    const Rect first = on_screen(*ui.actpane->children().front());
    const Rect last = on_screen(*ui.actpane->children().back());
    constexpr int margin = Drawing::leather_margin;
    return {first.x - margin, first.y, last.right() - first.x + 2 * margin, host.panels.screen_size().h - first.y};
  }

  void expect_clear(Rect rect, const std::vector<Rect>& areas, std::string_view what) const {
    for (const Rect& area : areas) {
      EXPECT_TRUE(overlap(rect, area).empty()) << what << " at " << describe(rect) << " meets " << describe(area);
    }
  }

  /// Every caption lies wholly within its own box, and every box within the pane and on the screen. Nothing covers a
  /// caption.
  void expect_unclipped(const Control& control, Rect pane, double text_scale = 1) {
    // Draws once and gathers the texts for the whole walk, so that the recursive overload doesn't
    // draw again for every control.
    host.draw();
    std::vector<std::string> shown;
    for (const VisibleText& text : host.visible_texts()) shown.push_back(text.text);
    expect_unclipped(control, pane, text_scale, shown);
  }
  void expect_unclipped(const Control& control, Rect pane, double text_scale, const std::vector<std::string>& shown) {
    for (const ControlRef& child : control.children()) {
      // A hidden control is skipped with everything inside it, as its captions are not meant to be
      // seen.
      if (!child->visible()) continue;
      const Rect box = on_screen(*child);
      const auto* label = dynamic_cast<const Label*>(child.get());
      if (label && !label->text.empty()) {
        // Marks in a label's text are not part of what is drawn, so they are taken out before the
        // comparison.
        EXPECT_THAT(shown, testing::Contains(without_marks(label->text)));
        const Size text = text_size(label->text);
        // The text is measured at full size and scaled here: at 0.85, a caption 100 wide needs a
        // box of at least 85.
        EXPECT_LE(text.w * text_scale, box.w) << label->text;
        EXPECT_LE(text.h * text_scale, box.h) << label->text;
        // The overlap equals the box only if the box lies wholly inside the pane.
        EXPECT_EQ(overlap(box, pane), box) << label->text << " at " << describe(box) << " beyond " << describe(pane);
        EXPECT_EQ(overlap(box, host.panels.screen_rect()), box) << label->text << " off the screen";
      }
      // Controls that are not labels are walked too, since captions may lie deeper.
      expect_unclipped(*child, pane, text_scale, shown);
    }
  }
};

TEST(Layout, TheLinesOfTheStoryLeaveTheCornersAndTheBarFree) {
  const std::string prompts[] = {"Far beneath your feet, something stirs...", "The sun has set...",
                                 "tap entity for info\n@(tap here to exit)@"};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    Laid laid{screen};
    // Makes sure that the bar is at its widest, or the checks below would prove less than they
    // seem to.
    ASSERT_EQ(laid.ui.actpane->children().size(), 6U);
    std::vector<Rect> areas = laid.corners();
    areas.push_back(laid.bar());
    TextPanes& panes = laid.host.text_panes;
    for (const std::string& prompt : prompts) {
      panes.show_prompt(prompt);
      laid.expect_clear(panes.prompt_frame(), areas, prompt);
    }
    panes.show_story("Bram has fallen. The forest is quieter for it, and the crows are already gathering overhead.");
    laid.expect_clear(panes.story_frame(), areas, "the story");
    // The bar is held against the corners alone, as areas contains the bar itself and it would
    // always meet that.
    laid.expect_clear(laid.bar(), laid.corners(), "the bar");
    laid.expect_unclipped(*laid.ui.actpane, laid.bar(), 0.85);
  }
}

// The prompt still goes at a tap of its own, and a tap on the settings button beside it opens the options.
TEST(Layout, TheButtonBesideThePromptTakesItsOwnTap) {
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    Laid laid{screen};
    // Set only by the prompt's own callback, so it tells which of the two neighbours took a tap.
    bool tapped = false;
    laid.host.text_panes.show_prompt("Far beneath your feet, something stirs...", [&] { tapped = true; });
    // Near the edge of the gear that faces the prompt.
    const Rect gear = laid.ui.touch->hud_areas().front();
    laid.tap_on(laid.host.viewport().to_display({gear.x + 6, gear.y + gear.h / 2}));
    laid.host.run_until_idle();
    EXPECT_EQ(laid.ui.touch->current(), Pane::Top);
    EXPECT_FALSE(tapped);
    // The options go out again before the prompt is tried, so that its tap can't land on them.
    laid.ui.touch->hide();
    laid.host.run_until_idle();

    laid.tap_on(laid.host.viewport().to_display(MiddleOfRect(laid.host.text_panes.prompt_frame())));
    EXPECT_TRUE(tapped);
    EXPECT_EQ(laid.host.text_panes.prompt(), "");
  }
}

TEST(Layout, APaneLeavesTheCornersFreeAndShowsEveryCaptionWhole) {
  for (const Screen& screen : screens) {
    for (const bool combat : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", screen.name, combat ? " in a fight" : ""));
      Laid laid{screen};
      // Each combination gets its own rig, so a fight never carries over: six screens, with and
      // without a fight, and three panes make 36 openings.
      laid.game.env.combat = combat;
      for (const Direction direction : {Direction::Left, Direction::Right, Direction::Down}) {
        laid.ui.touch->queue_swipe(direction);
        laid.host.run_until_idle();
        const std::optional<Pane> open = laid.ui.touch->current();
        // Guards the dereference below and makes sure that the swipe replaced the bar, which would
        // otherwise be measured as if it were the pane.
        ASSERT_TRUE(open && *open != Pane::Bottom);
        const TouchPane& pane = laid.ui.touch->pane(*open);
        const Rect rect = pane.view()->rect();
        // The minimap goes while a pane is in.
        laid.expect_clear(rect, laid.corner_buttons(), "the pane");
        laid.expect_unclipped(pane, rect);
        // The next swipe has to start with no pane in, or it might act on this one instead of
        // opening another.
        laid.ui.touch->hide(false);
        laid.host.run_until_idle();
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
