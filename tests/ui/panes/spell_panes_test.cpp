/*
 * Tests the pane where spells are prepared and queued, and the picker from which a prepared copy
 * is cast. The fixture binds references to Ada's counts for one spell, so a test can set them
 * directly, tap, and read the outcome without asking the panes. In the spell pane a name appears
 * once for the known spell and then once for each copy, and the tests find the copies by that
 * order. Since the counts bypass the game when set by hand, whatever is already on the screen has
 * to be refreshed or reopened afterwards.
 */
#include <algorithm>

#include "game/base/env.h"
#include "game/character/attributes.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"
#include "game/magic/mushrooms.h"
#include "game/magic/spell.h"
#include "host/device.h"
#include "host/panels/text_panes.h"
#include "ui/input/targeting.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/pane_rig.h"
#include "ui/panes/prepared_view.h"
#include "ui/widgets/label.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Not;

struct SpellPanes : testing::Test, PaneRig {
  SpellPanes() {
    // Writing zero keeps the spell in the book with no copy prepared.
    copies = 0;
    // Twice the ingredients, so exactly two copies can be prepared before the mushrooms run out.
    for (const auto& [color, count] : spell.ingredients) game.mushrooms.stock[color] = 2 * count;
  }

  /// The known spell is drawn before its copies in the columns.
  void tap_known(int times) {
    for (int tap = 0; tap < times; ++tap) choose(spell.name);
  }
  Point middle_of(const std::string& name, int place) {
    host.draw();
    for (const VisibleText& text : host.visible_texts()) {
      // The place drops only when the name matches, because && stops at the first false operand.
      // Place 0 is thus the first text with that name, which is the known spell in the spell pane,
      // and places from 1 on are its copies.
      if (text.text == name && place-- == 0) return MiddleOfRect(text.rect);
    }
    fail("too few texts");
  }

  /// The picker's entry for the spell.
  const Label& entry_of(const std::string& name) {
    for (const ControlRef& column : ui.prepared->children()) {
      for (const ControlRef& child : column->children()) {
        if (const auto* entry = dynamic_cast<const Label*>(child.get()); entry && entry->text == name) return *entry;
      }
    }
    fail("no entry for " + name);
  }
  /// What the screen shows, each text on one line.
  std::vector<std::string> lines_shown() {
    std::vector<std::string> shown = texts();
    for (std::string& text : shown) std::replace(text.begin(), text.end(), '\n', ' ');
    return shown;
  }

  // Declared ahead of the two counts, since their initializers use its ident.
  const Spell& spell = game.spells.at("fireball");
  int& copies = ada->character->spellbook[spell.ident];
  int& queued = ada->character->queued_spells[spell.ident];
};

TEST_F(SpellPanes, PreparesWhileMushroomsLastAndThenQueuesUpToSix) {
  choose("spells");
  choose("Level 2");
  // The first tap prepares nothing; only later taps on the known spell add copies.
  tap_known(1);
  EXPECT_EQ(copies, 0);
  // Of these eight taps two prepare copies and use up the mushrooms, four queue copies until there
  // are 2 + 4 = 6, and the last two are turned down.
  tap_known(8);
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(queued, 4);
  EXPECT_FALSE(can_prepare(game, spell));

  // Place 6 is the last of the six copies, a queued one, so only the queue shrinks.
  tap_on(middle_of(spell.name, 6));
  EXPECT_EQ(queued, 3);
  // Place 1 is a prepared copy. Giving it up returns its ingredients, which brings the stock from
  // nothing back to the amount for one copy.
  tap_on(middle_of(spell.name, 1));
  EXPECT_EQ(copies, 1);
  for (const auto& [color, count] : spell.ingredients) EXPECT_EQ(game.mushrooms.stock[color], count);

  choose("<");
  EXPECT_EQ(ui.touch->current(), Pane::Bottom);
}

TEST_F(SpellPanes, AFightAllowsOnlyQueueing) {
  copies = 1;
  choose("spells");
  choose("Level 2");
  game.env.combat = true;
  // The second tap queues a copy even though there are mushrooms for preparing one. The two taps
  // that follow, on the prepared and on the queued copy, remove neither.
  tap_known(2);
  tap_on(middle_of(spell.name, 1));
  tap_on(middle_of(spell.name, 2));
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(queued, 1);
}

// Each tap that the spellbook turns down says why in the pane, which may hide the hero, and changes nothing.
TEST_F(SpellPanes, ATapThatTheSpellbookTurnsDownSaysWhy) {
  struct Case {
    const char* what;
    int prepared;
    int queued;
    bool fighting;
    int slip;
    const char* why;
  };
  // A slip of -1 means tapping the known spell; otherwise it is the place to tap among the texts
  // with the spell's name. With one copy prepared and one queued, place 1 is the prepared copy and
  // place 2 the queued one.
  const Case cases[] = {
      {"a seventh copy", 6, 0, false, -1, "level 2 is full"},
      {"a copy queued beyond six", 2, 4, false, -1, "level 2 is full"},
      {"unpreparing in a fight", 1, 0, true, 1, "not during a fight"},
      {"unqueueing in a fight", 1, 1, true, 2, "not during a fight"},
  };
  for (const auto& [what, prepared, in_queue, fighting, slip, why] : cases) {
    copies = prepared;
    queued = in_queue;
    // Without mushrooms a further copy could only be queued, so the limit of six is met on that
    // road as well: 2 + 4.
    if (in_queue > 0) game.mushrooms.stock = {};
    // The case before may have left a fight on, and each pane is opened in peace before the case
    // sets its own state.
    game.env.combat = false;
    choose("spells");
    choose("Level 2");
    game.env.combat = fighting;
    if (slip < 0) {
      // Two taps, because the first on a freshly opened level adds no copy and so would not be
      // turned down.
      tap_known(2);
    } else {
      tap_on(middle_of(spell.name, slip));
    }
    EXPECT_THAT(lines_shown(), Contains(why)) << what;
    EXPECT_EQ(copies, prepared) << what;
    EXPECT_EQ(queued, in_queue) << what;
    choose("<");
  }
}

TEST_F(SpellPanes, ThePickerListsEveryCopyAndStartsTheCast) {
  key(Key::P);
  host.run_until_idle();
  EXPECT_FALSE(ui.prepared->visible());
  EXPECT_THAT(texts(), Not(Contains("cast")));

  copies = 3;
  // The count was changed behind the interface's back, so the bar must be told before it offers to
  // cast.
  frontend->refresh_action_bar();
  choose("cast");
  EXPECT_THAT(texts(), Contains(spell.name).Times(3));
  key(Key::P);
  EXPECT_FALSE(ui.prepared->visible());

  key(Key::P);
  host.run_until_idle();
  choose(spell.name);
  EXPECT_FALSE(ui.prepared->visible());
  EXPECT_TRUE(ui.targeting->selecting());
}

TEST_F(SpellPanes, ThePickerGivesTheBarItPutAwayBackHoweverItIsLeft) {
  copies = 1;
  host.device.swipe_sensitivity = Device::swipes_medium;
  const std::vector<std::pair<std::string, std::function<void()>>> ways_out{
      {"cancel", [&] { choose("cancel"); }},
      {"its key", [&] { key(Key::P); }},
      {"a spell cast at nothing",
       [&] {
         choose(spell.name);
         host.text_panes.tap_prompt();
       }},
      {"the turn passing on", [&] { game.env.set_actor(*bram); }},
  };
  for (const bool fighting : {false, true}) {
    for (const auto& [way, leave] : ways_out) {
      game.env.combat = fighting;
      // The last way out hands the turn to Bram, so Ada has to be made the actor again. Her one
      // copy lasts through all eight passes, since a spell cast at nothing is not used up.
      game.env.set_actor(*ada);
      host.run_until_idle();
      ASSERT_EQ(ui.touch->current(), Pane::Bottom) << way;
      choose("cast");
      ASSERT_TRUE(ui.prepared->visible());
      EXPECT_FALSE(ui.actpane->visible()) << way;

      leave();
      host.run_until_idle();
      EXPECT_FALSE(ui.prepared->visible()) << way;
      EXPECT_EQ(ui.touch->current(), Pane::Bottom) << way << (fighting ? " in a fight" : "");
      EXPECT_TRUE(ui.actpane->visible()) << way;
    }
  }
}

// In a fight a spell there is no time for stays listed, greyed but as plain to read as a button that cannot act, and
// a tap on it says what stands in the way and casts nothing. The word holds for what the caster did with his round.
TEST_F(SpellPanes, ASpellThereIsNoTimeForReadsPlainlyAndATapSaysWhy) {
  struct Case {
    const char* what;
    const char* spell;
    std::function<void()> spend;
    const char* why;
  };
  // The fireball is refused once the action is gone, by a deed or by walking as many squares as
  // the speed allows. The blast needs the whole round, so two steps are already too many.
  const Case cases[] = {
      {"a partial deed", "fireball", [&] { did_act(game, *ada, Duration::Partial); }, "no action left this round"},
      {"a second stretch of walking", "fireball",
       [&] {
         for (int square = 0; square < speed(*ada); ++square) game.env.take_step(*ada);
       },
       "no action left this round"},
      {"a few steps", "blast",
       [&] {
         for (int square = 0; square < 2; ++square) game.env.take_step(*ada);
       },
       "needs the whole round"},
      {"a move that was not a walk", "blast", [&] { did_act(game, *ada, Duration::Move); }, "needs the whole round"},
  };
  for (const auto& [what, ident, spend, why] : cases) {
    const Spell& greyed = game.spells.at(ident);
    int& greyed_copies = ada->character->spellbook[greyed.ident];
    greyed_copies = 1;
    game.env.combat = true;
    // Gives back what the previous case spent; otherwise the deeds would add up and the reasons
    // change.
    begin_round(game, *ada);
    spend();
    frontend->show_prepared(*ada);
    host.run_until_idle();

    const Label& entry = entry_of(greyed.name);
    EXPECT_EQ(entry.back_color, palette::grey) << what;
    EXPECT_EQ(entry.text_color, palette::white) << what;

    // The spell pane is closed here, so place 0 is the picker's own entry.
    tap_on(middle_of(greyed.name, 0));
    EXPECT_TRUE(ui.prepared->visible()) << what;
    EXPECT_FALSE(ui.targeting->selecting()) << what;
    EXPECT_THAT(lines_shown(), Contains(why)) << what;
    ui.prepared->cancel();
    // Takes the spell out of the next case's picker.
    greyed_copies = 0;
  }
}

}  // namespace
}  // namespace tarnwick
