/*
 * Taps through a modal message whose options are its children, checking what closes it and what
 * replaces its content.
 */
#include "ui/widgets/message_pane.h"

#include "host/panels/panels.h"
#include "ui/widgets/widget_rig.h"

namespace tarnwick {
namespace {

using MessageBox = WidgetRig;
using testing::ElementsAre;

TEST_F(MessageBox, StaysUntilAnOptionHidesItAndMayBeRefilledByOne) {
  MessagePane& message = *ui.message_pane;
  message.show("Sure?", {{"no", {}}, {"yes, quite sure of it", [&] { message.show_info("Done."); }}, {"maybe", {}}});
  EXPECT_EQ(message.frame().w, 350);
  // Equal left edges mean that the options are stacked in a column.
  EXPECT_EQ(message.children()[0]->frame().x, message.children()[1]->frame().x);

  tap(message.to_screen({5, 5}));
  // An option without an action leaves the message up, as does a tap beside the options.
  tap(middle(*message.children()[0]));
  EXPECT_TRUE(host.panels.any_modal());
  tap(middle(*message.children()[1]));
  EXPECT_THAT(texts(), ElementsAre("hide info", "Done."));
  // The children are looked up afresh, since index 0 is now the option that hides the info.
  tap(middle(*message.children()[0]));
  EXPECT_FALSE(host.panels.any_modal());
}

}  // namespace
}  // namespace tarnwick
