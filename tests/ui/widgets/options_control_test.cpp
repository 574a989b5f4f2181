/*
 * Drags and taps across a row of bars, checking which tags reach the callback and how help mode
 * diverts a tap.
 */
#include "ui/widgets/options_control.h"

#include "ui/widgets/message_pane.h"
#include "ui/widgets/widget_rig.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct OptionRows : WidgetRig {
  // Tags count from 1 and options from 0, so bar(6) is options()[5]. A tag of 0 would index out of
  // range.
  Point bar(int tag) const { return middle(*row->options()[tag - 1]); }

  std::vector<int> chosen;
  std::shared_ptr<OptionsControl> row = pane->add<OptionsControl>(OptionRow{.text = "sfx:", .help_text = "Loudness."},
                                                                  [this](int tag) { chosen.push_back(tag); });
};

TEST_F(OptionRows, ADragSelectsEachBarThatItEnters) {
  press(bar(2));
  // The first move stays inside bar 2, which the press already chose, so 2 is reported once.
  for (const int tag : {2, 3, 4, 5}) move(bar(tag) + Point{1, 0});
  release(bar(5));
  EXPECT_THAT(chosen, ElementsAre(2, 3, 4, 5));
  // A tag that the row lacks is refused and leaves the selection as it was.
  EXPECT_FALSE(row->select(8));
  EXPECT_EQ(row->selected(), 5);
}

TEST_F(OptionRows, InHelpModeThePaneGivesWayToTheRowsHelp) {
  ui.help_enabled = true;
  tap(bar(6));
  EXPECT_THAT(texts(), ElementsAre("hide info", "Loudness."));
  tap(middle(*ui.message_pane->children()[0]));
  EXPECT_THAT(texts(), Contains("sfx:"));
  // The tap on bar 6 opened the help instead, so the row keeps its initial choice of 3.
  EXPECT_EQ(row->selected(), 3);
  EXPECT_EQ(row->options()[5]->state(), ButtonState::Up);
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace tarnwick
