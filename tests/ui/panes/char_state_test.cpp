/*
 * Drives the character pane by taps: the sheet of a party member, the worn and carried items, and
 * the menu that an item opens. Tests prepare the characters and items first and then choose
 * "pack", which brings the pane in; only then can an item or a member be found on the screen. What
 * a tap did is read from the texts shown, the submenu's entity, or the item's own holder and cell.
 */
#include "ui/panes/char_state.h"

#include <algorithm>

#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "ui/panes/pane_rig.h"
#include "ui/panes/party_row.h"
#include "ui/widgets/item_grid.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct CharacterPane : testing::Test, PaneRig {
  explicit CharacterPane(Platform platform = {}, Size display = screen) : PaneRig{platform, display} {}

  // Taps the middle of a button in the first PartyRow among the pane's children, with places
  // counted from 0: Ada is 0 and Bram 1. If the pane has no such row, nothing is tapped and no
  // failure is reported here.
  void tap_member(int place) {
    for (const ControlRef& child : ui.charstate->children()) {
      if (!dynamic_cast<PartyRow*>(child.get())) continue;
      const ControlRef button = child->children().at(place);
      return tap_on(button->to_screen(MiddleOfRect(button->bounds())));
    }
  }
  // The item has to be on the screen already, as value() throws when there is no point for it.
  Point point_of(const Entity& item) const { return frontend->screen_point_of(item).value(); }

  EntityRef maul =
      LoadItem(game, "maul", {.slot = Slot::HandRight, .category = Category::TwoHanded, .damage = "2d6"}, "");
};

TEST_F(CharacterPane, ShowsTheSheetOfTheMemberTappedExceptInAFight) {
  bram->character->hp = {30, 12, 4};
  bram->character->rage = Threshold{6, 0.5};
  bram->character->bonuses["riposte"] = 25;
  choose("pack");
  EXPECT_THAT(texts(), IsSupersetOf({"20/20", "1d2"}));
  tap_member(1);
  // Bram's hp of {30, 12, 4} reads as 12 of 30 with 4 on top.
  EXPECT_THAT(texts(), Contains("12/30 +4"));
  EXPECT_EQ(game.env.actor, ada);

  choose("More");
  game.env.combat = true;
  tap_member(0);
  // These are still Bram's figures, rage {6, 0.5} as "50% +6" and riposte 25 as "25%", although
  // the tap was on Ada.
  EXPECT_THAT(texts(), IsSupersetOf({"50% +6", "25%", " 0%", "     -"}));

  ui.help_enabled = true;
  // Riposte is tried before flank, as the message that flank brings up would spoil this check.
  choose("riposte");
  EXPECT_FALSE(ui.message_pane->visible());
  choose("flank");
  EXPECT_TRUE(ui.message_pane->visible());
}

/// A small phone upright, where the pane stands over the hero in control.
struct CharacterPaneOnAPhone : CharacterPane {
  CharacterPaneOnAPhone() : CharacterPane{Platform{.desktop = false}, {390, 844}} {}
};

// In a fight the sheet stays on the hero whose turn it is. A tap on another member says so where the player can read
// it: a word floated over the hero would rise behind the pane.
TEST_F(CharacterPaneOnAPhone, ATapOnAnotherMemberInAFightSaysWhyOnThePane) {
  choose("pack");
  game.env.combat = true;
  tap_member(0);
  // A tap on the hero in control is not refused, so the words must not be there before Bram is
  // tapped.
  EXPECT_THAT(texts(), Not(Contains("not during a fight")));
  tap_member(1);
  EXPECT_THAT(texts(), Contains("not during a fight"));
  EXPECT_EQ(game.env.actor, ada);
}

TEST_F(CharacterPane, ATwoHandedWeaponAnswersFromEitherHand) {
  equip_item(game, *ada, maul);
  choose("pack");
  EXPECT_THAT(texts(), Contains("2d6"));
  // Two item widths to the right of the maul's own point lies the other hand, whose tap has to
  // reach the same weapon.
  tap_on(point_of(*maul) + Point{2 * CellGrid::item_size, 0});
  choose("unequip");
  EXPECT_EQ(maul->holder(), ada);
  EXPECT_THAT(texts(), Contains("1d2"));
}

TEST_F(CharacterPane, AnItemMenuShutsOutTheRestOfThePaneUntilItCloses) {
  equip_item(game, *ada, maul);
  EntityRef rope = LoadItem(game, "rope", {}, "");
  ContainerStow(*ada, rope);
  choose("pack");
  // Goes both ways, as the rope lies in the pack and the maul is worn: neither kind of item may be
  // reached past the other's menu.
  for (const EntityRef& opened : {rope, maul}) {
    const EntityRef other = opened == rope ? maul : rope;
    tap_on(point_of(*opened));
    ASSERT_TRUE(ui.submenu->visible());
    tap_on(point_of(*other));
    EXPECT_EQ(ui.submenu->entity(), opened);
    tap_on({1, 1});
    EXPECT_TRUE(ui.submenu->visible());
    // The taps above leave the menu open, so it is closed by hand before the other item can
    // answer.
    ui.submenu->hide();
    tap_on(point_of(*other));
    EXPECT_EQ(ui.submenu->entity(), other);
    ui.submenu->hide();
  }
}

TEST_F(CharacterPane, AFullPackSaysOnceForEachItemThatFindsNoCell) {
  std::vector<std::string> console;
  host.log.set_sink([&](std::string_view line) { console.emplace_back(line); });
  // Stows ropes until one is refused, which leaves no free cell whatever the size of the pack.
  while (ContainerStow(*ada, LoadItem(game, "rope", {}, ""))) {
  }
  for (int stray = 0; stray < 2; ++stray) {
    const EntityRef item = LoadItem(game, "rope", {}, "");
    // The pack's cells count from {1, 1}, so {0, 0} is none of them and the pane has to look for a
    // place.
    item->set_cell({0, 0});
    ContainerInsert(*ada, item);
  }
  choose("pack");
  for (int frame = 0; frame < 3; ++frame) {
    ui.charstate->redraw();
    host.draw();
  }
  // Two strays over three redraws would give six lines if every frame complained again.
  EXPECT_EQ(std::count(console.begin(), console.end(), "ERROR: Container is full!"), 2);
}

TEST_F(CharacterPane, AnswersAMoveWithACellOrAMember) {
  ContainerStow(*ada, maul);
  choose("pack");
  const Point first_cell = point_of(*maul);
  tap_on(first_cell);
  choose("move/give");
  // One cell to the right of the first, {1, 1}, is {2, 1}.
  tap_on(first_cell + Point{CellGrid::item_size, 0});
  EXPECT_EQ(maul->cell(), (Point{2, 1}));

  tap_on(point_of(*maul));
  choose("move/give");
  tap_member(1);
  EXPECT_EQ(maul->holder(), bram);
}

}  // namespace
}  // namespace tarnwick
