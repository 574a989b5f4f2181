#include "game/character/spellbook.h"
#include "game/magic/mushrooms.h"
#include "game/magic/spell.h"
#include "host/device.h"
#include "host/panels/text_panes.h"
#include "ui/input/targeting.h"
#include "ui/panes/action_pane.h"
#include "ui/panes/pane_rig.h"
#include "ui/panes/prepared_view.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Not;

struct SpellPanes : testing::Test, PaneRig {
  SpellPanes() {
    copies = 0;
    for (const auto& [color, count] : spell.ingredients) game.mushrooms.stock[color] = 2 * count;
  }

  /// The known spell is drawn before its copies in the columns.
  void tap_known(int times) {
    for (int tap = 0; tap < times; ++tap) choose(spell.name);
  }
  Point middle_of(const std::string& name, int place) {
    host.draw();
    for (const VisibleText& text : host.visible_texts()) {
      if (text.text == name && place-- == 0) return MiddleOfRect(text.rect);
    }
    fail("too few texts");
  }

  const Spell& spell = game.spells.at("fireball");
  int& copies = ada->character->spellbook[spell.ident];
  int& queued = ada->character->queued_spells[spell.ident];
};

TEST_F(SpellPanes, PreparesWhileMushroomsLastAndThenQueuesUpToSix) {
  choose("spells");
  choose("Level 2");
  tap_known(1);
  EXPECT_EQ(copies, 0);
  tap_known(8);
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(queued, 4);
  EXPECT_FALSE(can_prepare(game, spell));

  tap_on(middle_of(spell.name, 6));
  EXPECT_EQ(queued, 3);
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
  tap_known(2);
  tap_on(middle_of(spell.name, 1));
  tap_on(middle_of(spell.name, 2));
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(queued, 1);
}

TEST_F(SpellPanes, ThePickerListsEveryCopyAndStartsTheCast) {
  key(Key::P);
  host.run_until_idle();
  EXPECT_FALSE(ui.prepared->visible());
  EXPECT_THAT(texts(), Not(Contains("cast")));

  copies = 3;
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

TEST_F(SpellPanes, ASpellThereIsNoTimeForIsListedButCannotBeCast) {
  copies = 1;
  game.env.combat = true;
  ada->character->partial = true;
  frontend->show_prepared(*ada);
  choose(spell.name);
  EXPECT_TRUE(ui.prepared->visible());
}

}  // namespace
}  // namespace tarnwick
