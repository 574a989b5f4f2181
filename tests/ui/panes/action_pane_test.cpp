/*
 * Checks which deeds the action bar offers as the actor, the party and the fight change, and that
 * the bar, the side panes and the corner buttons stay usable when the screen turns. The tests set
 * the game's state directly or by choosing a button, then read the captions back in order. State
 * written straight into the game is followed by update() before the captions are read. Positions
 * are given in display pixels for taps but in screen units for frames and texts.
 */
#include "ui/panes/action_pane.h"

#include "game/persistence/save_game.h"
#include "host/panels/panels.h"
#include "host/view/floating_text.h"
#include "ui/panes/pane_rig.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct ActionBar : testing::Test, PaneRig {
  // Captions come in the order of the bar's children. The cast is unchecked, so every child of the
  // bar has to be a Button.
  std::vector<std::string> buttons() const {
    std::vector<std::string> captions;
    for (const ControlRef& child : ui.actpane->children()) captions.push_back(static_cast<Button&>(*child).text);
    return captions;
  }
};

TEST_F(ActionBar, FollowsWhatTheActorCanDo) {
  EXPECT_THAT(buttons(), ElementsAre("spells", "switch", "solo", "sneak", "pack"));
  choose("solo");
  choose("sneak");
  // A deed that toggles keeps its place under its opposite name: solo becomes gather and sneak
  // becomes reveal.
  EXPECT_THAT(buttons(), ElementsAre("spells", "switch", "gather", "reveal", "pack"));

  game.env.combat = true;
  ui.actpane->update();
  EXPECT_THAT(buttons(), ElementsAre("spells", "wait", "reveal", "pack"));

  // With nobody in control the bar is empty, and update() has to cope with the null actor.
  game.env.actor = nullptr;
  ui.actpane->update();
  EXPECT_THAT(buttons(), ElementsAre());
}

TEST_F(ActionBar, OffersNoDeedsForACreatureWhoseTurnItIs) {
  // It could cast, wait, sneak and stop sneaking in its turn were it one of the party, so that only each deed's own
  // test of the party leaves the deed out.
  const EntityRef kobold = LoadCharacter(game, "kobold", {.hp = {8, 8}, .stats = {{10, 10, 10, 10, 10}}}, {});
  kobold->character->spellbook["iceray"] = 1;
  place(game, kobold, {6, 6});
  game.env.combat = true;
  game.env.actor = kobold;
  // Sets the flag before the update, as the captions are read from the bar and not worked out from
  // the character.
  const auto offered_when_sneaking = [&](bool sneaking) {
    kobold->character->is_sneaking = sneaking;
    ui.actpane->update();
    return buttons();
  };
  EXPECT_THAT(offered_when_sneaking(false), ElementsAre("spells", "pack"));
  EXPECT_THAT(offered_when_sneaking(true), ElementsAre("spells", "pack"));

  // Nothing but membership changes here, so cast, wait and sneak or reveal appear because of it
  // alone.
  game.main_party.insert_member(kobold);
  EXPECT_THAT(offered_when_sneaking(false), ElementsAre("spells", "cast", "wait", "sneak", "pack"));
  EXPECT_THAT(offered_when_sneaking(true), ElementsAre("spells", "cast", "wait", "reveal", "pack"));
}

TEST_F(ActionBar, HelpModeExplainsADeedWithoutRunningIt) {
  ui.help_enabled = true;
  choose("sneak");
  EXPECT_TRUE(ui.message_pane->visible());
  EXPECT_FALSE(ada->character->is_sneaking);
}

TEST_F(ActionBar, LeavesTheCornerButtonsWithinReach) {
  ui.help_enabled = true;
  tap_on({screen.w - 20, screen.h - 20});
  EXPECT_THAT(texts(), testing::Contains("Saves the game if not in combat."));
}

TEST_F(ActionBar, APaneTurnedWithTheScreenMidSlideComesToRestWhereTheTurnedScreenShowsIt) {
  ui.touch->Swipe(Direction::Right);
  host.run_for(40);
  // The screen has to turn while the pane is still moving; after the slide this would test an
  // ordinary resize.
  ASSERT_TRUE(ui.touch->busy());
  backend.resize({600, 800});
  host.run_until_idle();
  ASSERT_EQ(ui.touch->current(), Pane::Left);
  const Rect mid_slide = ui.touch->pane(Pane::Left).view()->rect();

  // Opens the same pane afresh on the turned screen, to give the resting place that the
  // interrupted slide should have reached.
  ui.touch->hide(false);
  ui.touch->Swipe(Direction::Right);
  host.run_until_idle();
  EXPECT_EQ(mid_slide, ui.touch->pane(Pane::Left).view()->rect());
}

TEST_F(ActionBar, TheSaveButtonInAFightSaysWhyAndLeavesTheAutosaveDue) {
  game.env.combat = true;
  tap_on({screen.w - 20, screen.h - 20});
  std::vector<std::string> floated;
  for (const FloatingText::Line& line : host.floating_text.lines()) floated.push_back(line.text);
  EXPECT_THAT(floated, ElementsAre("no saving in combat"));
  EXPECT_EQ(seconds_since_save(game), 12345678);
}

TEST_F(ActionBar, TheBarAndTheCornerButtonsFollowTheScreenWhenItTurns) {
  ui.touch->ShowMeek();
  host.run_until_idle();
  backend.resize({600, 800});
  host.run_until_idle();
  const Size turned = host.panels.screen_size();
  // The display is drawn at 1.5 pixels to a unit: 600 / 1.5 = 400, and 800 / 1.5 = 533.3 comes out
  // as 534.
  ASSERT_EQ(turned, (Size{400, 534}));

  // The visible texts are those of a drawn frame, so one is drawn at the new size before they are
  // read.
  host.draw();
  const auto& shown = host.visible_texts();
  const auto pack =
      std::find_if(shown.begin(), shown.end(), [](const VisibleText& text) { return text.text == "pack"; });
  // Stops here if no such caption was drawn, as the end iterator must not be dereferenced below.
  ASSERT_NE(pack, shown.end());
  EXPECT_GT(pack->rect.x, turned.w / 2);
  EXPECT_LE(pack->rect.right(), turned.w);
  EXPECT_GT(pack->rect.y, turned.h - 60);

  ui.help_enabled = true;
  // Taps take display pixels, so this is {580, 780}, or about {387, 520} in the units of the
  // turned screen.
  tap_on({600 - 20, 800 - 20});
  EXPECT_THAT(texts(), testing::Contains("Saves the game if not in combat."));
}

}  // namespace
}  // namespace tarnwick
