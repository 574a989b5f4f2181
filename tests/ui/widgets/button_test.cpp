/*
 * Tests a button on a bare pane by pressing, moving and releasing at its middle, with a counter
 * for the runs of its action. The action runs on release, while the button itself rises only after
 * a delay on the host's clock, so the tests advance that clock to see the final state.
 */
#include "ui/widgets/button.h"

#include "host/sound/sound.h"
#include "ui/widgets/widget_rig.h"

namespace tarnwick {
namespace {

struct Buttons : WidgetRig {
  int runs = 0;
  std::shared_ptr<Button> button = pane->add<Button>(
      "go", [this] { ++runs; }, Rect{10, 10, 80, 30});
  const Point on = middle(*button);
};

TEST_F(Buttons, ActOnReleaseAndRiseALittleLater) {
  press(on);
  EXPECT_EQ(runs, 0);
  release(on);
  EXPECT_EQ(runs, 1);
  // The button rises 139 after the release: at 138 it is still down.
  host.run_for(138);
  EXPECT_EQ(button->state(), ButtonState::Down);
  host.run_for(1);
  EXPECT_EQ(button->state(), ButtonState::Up);
  EXPECT_EQ(host.sound.last_played(), "click-up");
}

TEST_F(Buttons, SlidingOffCancelsAndSlidingBackPressesAgain) {
  for (const Point off : {Point{300, 250}, Point{700, 500}}) {
    runs = 0;
    press(on);
    move(off);
    EXPECT_EQ(button->state(), ButtonState::Up);
    release(off);
    EXPECT_EQ(runs, 0);

    press(on);
    move(off);
    move(on);
    release(on);
    EXPECT_EQ(runs, 1);
    // Lets the button rise before the next pass begins.
    host.run_until_idle();
  }
}

TEST_F(Buttons, OneThatItsActionDisablesStaysDisabled) {
  button->text_color = palette::green;
  button->action = [this] {
    ++runs;
    // The rise is still due when the action disables the button, and must not enable it again.
    button->set_enabled(false);
  };
  tap(on);
  host.run_until_idle();
  tap(on);
  EXPECT_EQ(runs, 1);

  // Disabling changes the text's color, and enabling must bring back the green set above, not a
  // default.
  button->set_enabled(false);
  button->set_enabled(true);
  EXPECT_EQ(button->text_color, palette::green);
}

TEST_F(Buttons, AHelpOnlyOneWorksOnlyInHelpMode) {
  button->set_state(ButtonState::HelpOnly);
  tap(on);
  EXPECT_EQ(runs, 0);
  ui.help_enabled = true;
  tap(on);
  EXPECT_EQ(runs, 1);
}

TEST_F(Buttons, AnActionMayDestroyItsButtonAndItsPane) {
  const std::weak_ptr<Button> watched = button;
  // The action captures the fixture and not the button, so it can still count its run after both
  // are released.
  button->action = [this] {
    button.reset();
    pane.reset();
    ++runs;
  };
  tap(on);
  host.run_until_idle();
  EXPECT_EQ(runs, 1);
  // Expires only if nothing, such as a pending rise, still holds the button.
  EXPECT_TRUE(watched.expired());
}

TEST_F(Buttons, ShowTheirModifierWithASignOnlyAboveZero) {
  for (const auto& [mod, shown] : {std::pair{3, "+3"}, {0, "0"}, {-2, "-2"}}) {
    button->mod = mod;
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("go", shown));
  }
  button->size_to_fit();
  EXPECT_EQ(button->frame().size(), (Size{10 + text_width(9), 12}));
}

}  // namespace
}  // namespace tarnwick
