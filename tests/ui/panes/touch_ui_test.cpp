#include "ui/panes/touch_ui.h"

#include "host/panels/text_panes.h"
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

struct HelpMode : Swipes {};

/// Each box that help mode shows goes when it is switched off, by its button or by its prompt, and what the box hid
/// comes back.
TEST_F(HelpMode, TakesItsBoxWithIt) {
  const auto help_button = [this] { tap_on(MiddleOfRect(ui.touch->help_button().view()->rect())); };
  // Only the first time ever does it greet the player.
  help_button();
  ASSERT_TRUE(ui.message_pane->visible());
  help_button();
  EXPECT_FALSE(ui.message_pane->visible());

  const std::vector<std::pair<std::string, std::function<void()>>> ways_off{
      {"the button", help_button},
      {"the prompt", [this] { host.text_panes.tap_prompt(); }},
  };
  const std::vector<std::pair<std::string, std::function<void()>>> boxes{
      {"a deed's help", [this] { choose("sneak"); }},
      {"an option's help",
       [this] {
         ui.touch->show_options();
         host.run_until_idle();
         choose("return to game");
       }},
  };
  for (const auto& [way, switch_off] : ways_off) {
    for (const auto& [box, show] : boxes) {
      help_button();
      ASSERT_TRUE(ui.help_enabled);
      show();
      ASSERT_TRUE(ui.message_pane->visible()) << box;

      switch_off();
      EXPECT_FALSE(ui.help_enabled);
      EXPECT_FALSE(ui.message_pane->visible()) << box << " after " << way;
      if (ui.touch->current() != Pane::Top) continue;
      EXPECT_TRUE(ui.touch->pane(Pane::Top).visible()) << way;
      choose("return to game");
    }
  }
  EXPECT_EQ(ui.touch->current(), Pane::Bottom);
}

/// A swipe while the options stand aside for the help of one of their rows leaves them open, so that they and then the
/// bar come back, with every pane still free to come in.
TEST_F(HelpMode, ASwipeUnderTheHelpOfAnOptionLeavesTheOptionsOpen) {
  const auto help_button = [this] { tap_on(MiddleOfRect(ui.touch->help_button().view()->rect())); };
  help_button();
  choose("ok");
  ui.touch->show_options();
  host.run_until_idle();
  choose("return to game");
  ASSERT_FALSE(shown(Pane::Top));
  ASSERT_TRUE(ui.message_pane->visible());

  swipe(Direction::Up);
  choose("hide info");
  EXPECT_EQ(ui.touch->current(), Pane::Top);
  EXPECT_TRUE(shown(Pane::Top));

  help_button();
  choose("return to game");
  EXPECT_EQ(ui.touch->current(), Pane::Bottom);
  swipe(Direction::Left);
  EXPECT_EQ(ui.touch->current(), Pane::Right);
}

}  // namespace
}  // namespace tarnwick
