/*
 * Draws one of two guides, chosen by the platform at each draw: captions around a picture of the
 * keys, or a wrapped text about gestures. Both first have draw_sheet() lay a centred sheet, then
 * place their content by the rectangle it returns.
 */
#include "ui/screens/help_screen.h"

#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/view/sprites.h"

namespace tarnwick {
namespace {

struct KeyCaption {
  /// The middle of its top edge, from the corner of the picture of the keys.
  Point at;
  const char* text;
};

constexpr Size picture_size{320, 140};
// Measured from the corner of the picture, like the captions. It reaches from -56 to 418 across
// and from -6 to 142 down, so captions beside the picture still lie on the leather.
constexpr Rect keys_sheet{-56, -6, 474, 148};
constexpr KeyCaption key_captions[] = {
    {{70, 114}, "Combat: End round.\nExplore: Gather party."},
    {{10, -2}, "Explore: Switch party\nleader."},
    {{142, 9}, "Show ready spells."},
    {{368, 78}, "Show inventory.\nHide spellbook."},
    {{196, 114}, "Show spellbook.\nHide inventory."},
    {{304, 114}, "Show quick actions.\nHide options."},
    {{270, -2}, "Show options.\nHide quick actions."},
};

constexpr int gesture_columns = 38;
constexpr auto gestures =
    "@Swipe@ with one finger to slide the panels in and out.\n\n"
    "@Drag@ with two fingers to scroll the map, and @tap@ with two to centre it on your leader.\n\n"
    "Everything else is done through the @quick action panel@ and the @context menus@.\n\n"
    "Save your game from the @options panel@.\n\n"
    "Tap anywhere to hide this panel.";

}  // namespace

HelpScreen::HelpScreen(Ui& ui) : Control{ui} { set_frame(host().panels.screen_rect()); }

Rect HelpScreen::draw_sheet(Drawing& drawing, Size size) const {
  const Rect inside = Rect{0, 0, size.w, size.h}.moved(host().panels.centered(size));
  // A negative inset enlarges: the leather extends two margins beyond the content on each side,
  // while the content's own rectangle is returned.
  drawing.leather(RectInset(inside, -2 * Drawing::leather_margin, -2 * Drawing::leather_margin));
  return inside;
}

void HelpScreen::draw_keys(Drawing& drawing) const {
  // Subtracting the negative origin moves the zero point to the picture's corner. With the sheet's
  // content at (100, 50), the picture starts at (156, 56).
  const Drawing::Offset offset{drawing, draw_sheet(drawing, keys_sheet.size()).origin() - keys_sheet.origin()};
  drawing.sprite(host().sprites.image("ui/keyguide"), {0, 0, picture_size.w, picture_size.h});
  for (const auto& [at, text] : key_captions) drawing.text_at(text, at, {.align = Align::Center, .size = 0.85});
}

void HelpScreen::draw_gestures(Drawing& drawing) const {
  const std::string& home_page = host().platform.home_page;
  // The heading is joined on after the wrapping, which leaves its leading spaces alone. The sheet
  // is measured from the finished text, so it grows when a home page is added.
  const std::string text = "           @***** HELP *****@\n\n" + wrapped(gestures, gesture_columns) +
                           (home_page.empty() ? "" : "\n\n" + home_page);
  drawing.text(text, draw_sheet(drawing, text_size(text)));
}

void HelpScreen::draw(Drawing& drawing) {
  if (host().platform.desktop) {
    draw_keys(drawing);
  } else {
    draw_gestures(drawing);
  }
}

bool HelpScreen::click(Point) {
  hide();
  return true;
}

}  // namespace tarnwick
