/*
 * Sends taps, drags, keys and time steps through a host and checks which panel, text pane or map
 * takes them. A press goes from the top panel down, and what no panel takes reaches the game
 * listener, so an empty game.take() shows that something above the game kept the input. texts()
 * gives the other view, the strings that can be read on the screen at that moment. A card built
 * later lies above the earlier ones, so the order of declaration matters.
 */
#include "host/panels/panels.h"

#include <gmock/gmock.h>

#include "host/panels/large_map.h"
#include "host/panels/text_panes.h"
#include "host/test_rig.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counts the presses and releases its panel gets; consumes decides whether a press stops here or
// goes on to what lies beneath.
struct Card : PanelContent {
  Card(Host& host, std::string its_name, Rect rect) : name{std::move(its_name)}, panel{host.panels, *this} {
    panel.set_rect(rect);
  }
  void draw(Drawing& drawing) override {
    const Rect bounds{0, 0, panel.rect().w, panel.rect().h};
    drawing.fill(bounds, palette::back);
    drawing.text(name, bounds);
  }
  bool click(Point) override {
    ++presses;
    return consumes;
  }
  // The raised count is nonzero, so the release is reported as taken.
  bool click_end(Point) override { return ++releases; }

  std::string name;
  Panel panel;
  bool consumes = true;
  int presses = 0;
  int releases = 0;
};

struct PanelStack : testing::Test, TestRig {
  PanelStack() { host.connect(&game); }
  Listener game;
};

TEST_F(PanelStack, APressFallsThroughUntilItIsTakenAndItsReleaseFollowsIt) {
  Card lower{host, "lower", {0, 0, 100, 100}};
  Card upper{host, "upper", {50, 0, 100, 100}};
  upper.consumes = false;

  // Both cards hold x 60. The upper one sees the press first and declines it, so the lower one
  // takes it and is also the one to hear the release.
  tap({60, 10});
  EXPECT_EQ(lower.releases, 1);
  EXPECT_EQ(upper.releases, 0);
  press({10, 10});
  // Let go outside the card that took the press: it counts no release, and the game gets none
  // either.
  release({300, 300});
  EXPECT_EQ(lower.releases, 1);
  EXPECT_THAT(game.take(), IsEmpty());

  // Only the upper card, from x 50 to 149, is hit and it declines. The press is then the game's,
  // and so is the release, though it falls on the lower card.
  press({120, 10});
  release({10, 10});
  EXPECT_EQ(lower.releases, 1);
  EXPECT_THAT(game.take(), ElementsAre("press", "release"));
}

TEST_F(PanelStack, AModalPanelBlocksWhatIsUnderItUntilItHides) {
  Card button{host, "button", {0, 0, 50, 50}};
  Card help{host, "help", {100, 0, 50, 50}};
  Card modal{host, "modal", {200, 0, 50, 50}};
  help.panel.stay_on_top();
  const auto tap_all = [&] {
    // One tap for the button, one for the help card and one at x 400, where no card lies.
    for (const int x : {10, 110, 400}) tap({x, 10});
  };

  modal.panel.set_modal();
  tap_all();
  EXPECT_EQ(button.presses, 0);
  EXPECT_EQ(help.presses, 1);

  // Now under the button but still modal: the button gets its tap, while the one at x 400 still
  // does not reach the game.
  modal.panel.show(Stacking::Beneath);
  tap_all();
  EXPECT_EQ(button.presses, 1);
  EXPECT_THAT(game.take(), IsEmpty());

  // Hiding ends the modal state, and showing the panel again does not bring it back.
  modal.panel.hide();
  modal.panel.show();
  tap_all();
  EXPECT_THAT(game.take(), ElementsAre("press", "release"));
}

TEST_F(PanelStack, APanelThatGoesDuringAPressHearsNoRelease) {
  auto card = std::make_unique<Card>(host, "card", Rect{0, 0, 50, 50});
  press({10, 10});
  card->panel.hide();
  release({10, 10});
  EXPECT_EQ(card->releases, 0);

  card->panel.show();
  press({10, 10});
  // Destroyed between press and release, so the move and the release must not be sent to the dead
  // panel.
  card.reset();
  move({12, 12});
  release({12, 12});
  EXPECT_THAT(game.take(), IsEmpty());
}

TEST_F(PanelStack, OnlyTextsThatCanBeSeenAreRecorded) {
  Card covered{host, "covered", {0, 0, 100, 50}};
  Card parked{host, "parked", {-200, 0, 100, 50}};
  Card front{host, "@fr@ont", {0, 0, 100, 50}};
  EXPECT_THAT(texts(), ElementsAre("front"));
  // Marks take no room: five letters of 7 by 12 make 35 by 12, and (50 - 12) / 2 = 19 centres them
  // in the height.
  EXPECT_EQ(host.visible_texts()[0].rect, (Rect{0, 19, 35, 12}));
}

TEST_F(PanelStack, ATapOnThePromptHidesItBeforeItsCallbackAndGoesNoFurther) {
  // A prompt that is replaced never runs its callback.
  host.text_panes.show_prompt("old", [] { FAIL(); });
  // The callback shows a new prompt; were the tapped one hidden after the callback, "again" would
  // vanish with it.
  host.text_panes.show_prompt("first", [&] { host.text_panes.show_prompt("again"); });
  tap({screen.w / 2, 20});
  EXPECT_THAT(texts(), ElementsAre("again"));
  tap({screen.w / 2, 20});
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_THAT(game.take(), IsEmpty());
}

TEST_F(PanelStack, TheStoryLineLiesUnderOtherPanelsAndGoesOnceRead) {
  Card menu{host, "menu", {0, 0, screen.w, screen.h}};
  host.text_panes.show_story("The party closes its ranks around a gap.");
  EXPECT_THAT(texts(), ElementsAre("menu"));
  // Just above the room kept for the bar, where the line stands.
  tap({screen.w / 2, screen.h - 80});
  EXPECT_EQ(menu.presses, 1);
  EXPECT_EQ(host.text_panes.story(), "The party closes its ranks around a gap.");
  menu.panel.hide();
  EXPECT_THAT(texts(), ElementsAre("The party closes its ranks around a gap."));

  // The first line's time must not end the second: 6000 after the first was shown, the newer one
  // still stands.
  host.run_for(3000);
  host.text_panes.show_story("A newer line is given its own time.");
  host.run_for(3000);
  EXPECT_EQ(host.text_panes.story(), "A newer line is given its own time.");
  host.run_for(10000);
  EXPECT_EQ(host.text_panes.story(), "");
  EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(PanelStack, TheFirstTapCompletesASpokenTextAndTheNextRunsTheHook) {
  int hooked = 0;
  host.text_panes.set_tap_hook([&] {
    // Unsets itself while it runs, so that the Space below closes the text instead of running the
    // hook again.
    host.text_panes.set_tap_hook({});
    ++hooked;
  });
  host.text_panes.show_text("The forest closes over the road behind you.");
  tap({5, 5});
  EXPECT_EQ(hooked, 0);
  tap({5, 5});
  EXPECT_EQ(hooked, 1);
  EXPECT_NE(host.text_panes.text(), "");
  key(Key::Space);
  EXPECT_EQ(host.text_panes.text(), "");
  EXPECT_THAT(game.take(), IsEmpty());
}

TEST_F(PanelStack, ALongBookIsReadPageByPage) {
  // Thirty line breaks push "last" off the first page; a tap there turns the page, and a tap on
  // the last one closes the book.
  host.text_panes.show_book("first" + std::string(30, '\n') + "last");
  EXPECT_THAT(texts(), ElementsAre(HasSubstr("first"), HasSubstr("1/2")));
  tap({5, 5});
  EXPECT_THAT(texts(), Contains(HasSubstr("last")));
  tap({5, 5});
  EXPECT_FALSE(host.panels.any_modal());
}

TEST_F(PanelStack, TheLargeMapClosesOnATapButNotAfterADrag) {
  bool closed = false;
  host.large_map.show({0, 0, 192, 192}, {0, 0, 400, 400}, [&] { closed = true; });
  press({100, 100});
  // Moved 50 to the side before the release, so this is a drag and must not close the map.
  move({150, 100});
  release({150, 100});
  EXPECT_FALSE(closed);
  tap({100, 100});
  EXPECT_TRUE(closed);
  EXPECT_FALSE(host.panels.any_modal());
}

}  // namespace
}  // namespace tarnwick
