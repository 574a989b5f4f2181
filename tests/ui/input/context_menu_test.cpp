/*
 * Builds the context menu for an entity, draws it and compares the texts on screen with what the
 * hero may do at that moment. The rig supplies the game, the heroes and the menu; the helpers make
 * doors with hidden switches and turn a menu into a list of texts. Fight and round state are set
 * directly, so that each reason for refusing an action can be met by itself.
 */
#include "ui/input/context_menu.h"

#include <string>
#include <vector>

#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/character/round.h"
#include "ui/panes/pane_rig.h"
#include "ui/widgets/menu.h"

namespace tarnwick {
namespace {

struct ContextMenu : testing::Test, PaneRig {
  /// As the builders of buildings make one, with its switch in its grid.
  EntityRef wall_holding(const EntityRef& lever, Point cell, Layer layer = Layer::Portal) {
    const EntityRef wall = game.objects.make("wall1brickNS");
    wall->set_layer(layer);
    wall->name = layer == Layer::Portal ? "secret door" : "niche";
    // The container must exist before the lever goes in. Its grid is a single cell, and cells
    // count from 1, so the lever lies at (1, 1).
    wall->container.ensure() = {.space = {1, 1}, .stay_open = true};
    lever->set_layer(Layer::Item);
    lever->set_cell({1, 1});
    ContainerInsert(*wall, lever);
    place(game, wall, cell);
    return wall;
  }

  EntityRef secret_switch() {
    const EntityRef lever = game.objects.make("switchS");
    lever->stuck = true;
    lever->fixture.ensure().secret_door = true;
    return lever;
  }

  std::vector<std::string> shown_for(Entity& entity) {
    // The menu is filled, shown and drawn in that order, since the texts are read from what was
    // drawn. They include whatever else is on screen, so tests look for single entries and not for
    // an exact list.
    generate(ui, *ui.menu, entity);
    ui.menu->show();
    host.draw();
    std::vector<std::string> texts;
    for (const VisibleText& shown : host.visible_texts()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(ContextMenu, AVagueShadowListsTheDoorItStandsIn) {
  wall_holding(secret_switch(), {3, 4});
  const auto shadow = std::make_shared<Entity>();
  shadow->name = "vague shadow";
  shadow->force_label = true;
  // The shadow is not placed on the map; sharing the cell (3, 4) is enough for the door to be
  // listed.
  shadow->set_cell({3, 4});
  shadow->set_layer(Layer::Creature);
  EXPECT_THAT(shown_for(*shadow), testing::IsSupersetOf({"vague shadow", "secret door"}));
}

TEST_F(ContextMenu, TheHeroInControlHasANameEntryOnlyInHelpMode) {
  EXPECT_THAT(shown_for(*ada), testing::Not(testing::Contains(testing::StartsWith("Ada"))));
  ui.help_enabled = true;
  EXPECT_THAT(shown_for(*ada), testing::Contains("Ada info"));
}

// A menu that would hold only a name says why nothing more is offered, in a greyed line that a tap does not choose.
TEST_F(ContextMenu, ACreatureWithNothingOfferedNowSaysWhy) {
  const EntityRef kobold = LoadCharacter(game, "kobold", {.hp = {8, 8}, .stats = {{10, 10, 10, 10, 10}}}, {});
  place(game, kobold, {2, 3});
  struct Case {
    const char* what;
    bool fighting;
    bool attacked;
    bool offers_attack;
  };
  const Case cases[] = {
      {"outside a fight", false, false, true},
      {"in a fight before the attack", true, false, true},
      {"in a fight once the attack is spent", true, true, false},
  };
  for (const auto& [what, fighting, attacked, offers_attack] : cases) {
    game.env.combat = fighting;
    ada->character->partial = attacked;
    const std::vector<std::string> shown = shown_for(*kobold);
    EXPECT_THAT(shown, testing::Contains("kobold")) << what;
    EXPECT_EQ(testing::Value(shown, testing::Contains("attack")), offers_attack) << what;
    EXPECT_EQ(testing::Value(shown, testing::Contains("no action left this round")), !offers_attack) << what;
  }

  // The last case has left the attack spent, so the greyed line is on screen. Tapping it must
  // neither close the menu nor change the hero's round.
  tap_text("no action left this round");
  host.run_until_idle();
  EXPECT_TRUE(ui.menu->visible());
  EXPECT_TRUE(ada->character->partial);
  EXPECT_THAT(texts(), testing::IsSupersetOf({"kobold", "no action left this round"}));
}

// Picking a lock takes longer than any round: in a fight the door waits for the fight to end, not for a new round.
TEST_F(ContextMenu, ALockThatOnlyPeaceCanPickSaysSoInAFight) {
  const EntityRef door = game.objects.make("door4brickwoodEW");
  door->state = State::Locked;
  door->behaviour().sync(game, *door);
  place(game, door, {2, 3});
  // With the skill present and a new round begun, neither lack of skill nor spent actions can be
  // the reason; the fight itself is left.
  ada->character->skills[Skill::PickLock] = 10;
  game.env.combat = true;
  begin_round(game, *ada);
  const std::vector<std::string> shown = shown_for(*door);
  EXPECT_THAT(shown, testing::Contains("locked door"));
  EXPECT_THAT(shown, testing::Contains("not during a fight"));
  EXPECT_THAT(shown, testing::Not(testing::Contains(testing::HasSubstr("this round"))));
}

TEST_F(ContextMenu, ApproachingACellThatNoPathReachesFails) {
  // The walls close column 5 from y 1 to 8, between the hero at (3, 3) and (7, 4). The hero must
  // not set out at all, while (4, 6) on the near side can be reached.
  for (int y = 1; y <= 8; ++y) place(game, game.objects.make("wall1brickNS"), {5, y});
  EXPECT_FALSE(ActionApproach(ui, {7, 4}));
  EXPECT_EQ(ada->cell(), (Point{3, 3}));
  EXPECT_TRUE(ActionApproach(ui, {4, 6}));
}

}  // namespace
}  // namespace tarnwick
