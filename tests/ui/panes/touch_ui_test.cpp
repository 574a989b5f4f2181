#include "ui/panes/touch_ui.h"

#include "ui/panes/pane_rig.h"
#include "ui/widgets/message_pane.h"
#include "util/error.h"

namespace tarnwick {
namespace {

struct Swipes : testing::Test, PaneRig {
  Swipes() { swipe(Direction::Up); }

  void swipe(Direction direction) {
    ui.touch->queue_swipe(direction);
    host.run_until_idle();
  }
  bool shown(Pane edge) const { return ui.touch->pane(edge).visible(); }
};

TEST_F(Swipes, ASideSwipeUnderAModalPanelOnlyPutsTheBarAway) {
  ASSERT_EQ(ui.touch->current(), Pane::Bottom);
  ui.message_pane->show("a word", {{"ok", [this] { ui.message_pane->hide(); }}});
  swipe(Direction::Left);
  EXPECT_EQ(ui.touch->current(), std::nullopt);
  EXPECT_FALSE(shown(Pane::Bottom));
  EXPECT_FALSE(shown(Pane::Right));
  EXPECT_FALSE(ui.touch->busy());

  ui.message_pane->hide();
  swipe(Direction::Left);
  EXPECT_EQ(ui.touch->current(), Pane::Right);
}

struct Faulty : TouchPane {
  using TouchPane::TouchPane;
  void set_character(Entity&) override { fail("no sheet"); }
};

TEST_F(Swipes, AnErrorInASlideIsLoggedAndLeavesThePanesFree) {
  std::vector<std::string> console;
  host.log.set_sink([&](std::string_view line) { console.emplace_back(line); });
  auto faulty = std::make_shared<Faulty>(ui);
  faulty->set_size(TouchUI::pane_size);
  ui.touch->install(Pane::Right, faulty);
  faults_expected = 1;

  swipe(Direction::Left);
  EXPECT_THAT(console, testing::Contains("Error in SwipeAction with direction left : no sheet"));
  EXPECT_FALSE(ui.touch->busy());
  EXPECT_TRUE(host.queue.empty());
  swipe(Direction::Right);
  EXPECT_EQ(ui.touch->current(), Pane::Left);
}

}  // namespace
}  // namespace tarnwick
