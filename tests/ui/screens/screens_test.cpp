/*
 * Tests the full-size screens over a running game: main menu, party and help screens, death,
 * fades, progress texts and the world map. Many of them resize the display while a screen is up
 * and then compare rectangles, which needs the host to run until idle first so that the layout has
 * followed. The death tests take Bram out of the party to serve as the killer, and run the death
 * as a queued task. Others read the drawn texts or pixels instead of asking the widgets.
 */
#include <algorithm>

#include "game/character/death.h"
#include "game/character/health.h"
#include "game/character/npc.h"
#include "game/persistence/load_game.h"
#include "game/persistence/save_game.h"
#include "host/device.h"
#include "host/map/minimap.h"
#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/view/floating_text.h"
#include "host/view/image.h"
#include "ui/panes/pane_rig.h"
#include "ui/screens/black_screen.h"
#include "ui/screens/death_screen.h"
#include "ui/screens/generation_page.h"
#include "ui/screens/help_screen.h"
#include "ui/screens/main_menu.h"
#include "ui/screens/map_screen.h"
#include "ui/screens/party_screen.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;

struct Screens : testing::Test, PaneRig {
  EntityRef make_outsider() {
    // Only membership ends: the entity stays on the map, and belongs to no party until a test
    // gives it one.
    game.main_party.remove_member(*bram);
    return bram;
  }
};

TEST_F(Screens, TheMainMenuNarrowsWithTheScreenAndWidensAgain) {
  ui.mainmenuscreen->show();
  host.run_until_idle();
  const Rect wide = ui.mainmenuscreen->view()->rect();
  ASSERT_EQ(wide.w, 380);
  backend.resize({360, 780});
  host.run_until_idle();
  const Rect narrow = ui.mainmenuscreen->view()->rect();
  // A rectangle equals its overlap with another only when it lies wholly inside it.
  EXPECT_EQ(overlap(narrow, host.panels.screen_rect()), narrow);
  EXPECT_EQ(narrow.w, 360);
  for (const ControlRef& child : ui.mainmenuscreen->children()) {
    // A child's frame is relative to its parent, so it is compared with the menu's size placed at
    // the origin.
    EXPECT_EQ(overlap(child->frame(), Rect{0, 0, narrow.w, narrow.h}), child->frame());
  }
  backend.resize({screen.w, screen.h});
  host.run_until_idle();
  EXPECT_EQ(ui.mainmenuscreen->view()->rect(), wide);
}

TEST_F(Screens, TheHelpHintStaysBesideTheHelpButtonWhenTheScreenTurns) {
  ui.partyscreen->show();
  backend.resize({600, 800});
  host.run_until_idle();
  host.draw();
  const auto& shown = host.visible_texts();
  const auto hint = std::find_if(shown.begin(), shown.end(), [](const VisibleText& text) {
    return text.text == "<- Tap here for contextual help!";
  });
  ASSERT_NE(hint, shown.end());
  const Rect button = ui.touch->help_button().view()->rect();
  EXPECT_EQ(button.bottom(), host.panels.screen_size().h);
  // The hint must begin within ten pixels to the right of the button and stay between its top and
  // bottom edges, which holds only if both moved with the resize.
  EXPECT_GE(hint->rect.x, button.right());
  EXPECT_LT(hint->rect.x, button.right() + 10);
  EXPECT_GE(hint->rect.y, button.y);
  EXPECT_LE(hint->rect.bottom(), button.bottom());
}

TEST_F(Screens, DeathOffersToPlayOnAsTheKillers) {
  const EntityRef killer = make_outsider();
  // A killer needs a party of its own for the player to carry on with; an outsider without one
  // gets no such offer.
  game.npc.new_party()->insert_member(killer);
  // Ada saw her killer coming, and read its health.
  killer->outline = Outline::Hostile;
  insert_hp_meter(*killer);
  killer->meters_shown = true;
  // The kills add up to 2 + 3 = 5, and 2 hits in 3 attacks are 66.6 percent, shown cut down to 66.
  ada->character->record = Record{.kills = {{"orc", 2}, {"rat", 3}}, .attacks = 3, .hits = 2};
  queue_first(game, make_task(game, {.ident = "test"}, [&] {
                die(game, *ada, killer.get());
                return done;
              }));
  host.run_until_idle();
  while (host.text_panes.tap_page()) host.run_until_idle();
  EXPECT_THAT(texts(), IsSupersetOf({"An angry Bram killed you.", "you killed 5 denizens of the forest",
                                     "with a hit rate of 66% on 3 attacks"}));

  // Saving stays barred while the choice is open, and is allowed again once the killers have taken
  // over.
  EXPECT_TRUE(saving_refused(game));

  choose("reincarnate");
  EXPECT_FALSE(ui.deathscreen->visible());
  EXPECT_EQ(game.env.actor, killer);
  // Drawn in the first frame as one of the party.
  EXPECT_EQ(killer->outline, Outline::None);
  EXPECT_FALSE(killer->meters_shown);
  EXPECT_FALSE(saving_refused(game));
}

TEST_F(Screens, TheKillersFloatThatTheyAreReincarnatedUnlessAReloadTookThemAwayFirst) {
  // Outlives the rounds, since what is floated is counted from the moment the road is chosen.
  std::vector<std::string> floated;
  host.floating_text.on_show = [&](const std::string& text) { floated.push_back(text); };
  // The round with the reload comes first, because it restores the heroes that the second round
  // needs.
  for (const bool reloads : {true, false}) {
    SCOPED_TRACE(reloads);
    // Heroes come back from the prototype of their race.
    for (const EntityRef& hero : {ada, bram}) hero->ident = hero->race = "human";
    // This is the save that ReloadGame() goes back to, so it must be made while both heroes are in
    // the party and alive.
    SaveGame(game, true);
    host.run_until_idle();
    const EntityRef killer = make_outsider();
    game.npc.new_party()->insert_member(killer);
    queue_first(game, make_task(game, {.ident = "test"}, [&] {
                  die(game, *ada, killer.get());
                  return done;
                }));
    host.run_until_idle();
    while (host.text_panes.tap_page()) host.run_until_idle();
    // Drops whatever the fight and the death floated, so that only texts after the choice count.
    floated.clear();

    // Not choose(), which would run the host until idle and let the text float before the reload
    // could take the killers away.
    tap_text("reincarnate");
    if (reloads) ReloadGame(game);
    host.run_for(1500);
    EXPECT_EQ(floated, reloads ? std::vector<std::string>{} : std::vector<std::string>{"reincarnated"});
    if (!reloads) continue;
    // The heroes of the save are back, to fall once more.
    ASSERT_EQ(game.main_party.size(), 2);
    // Loading creates new entities, so the rig's references must be moved to them or the next
    // round would act on the old ones.
    ada = game.main_party.members[0];
    bram = game.main_party.members[1];
  }
  // The callback refers to a local of this test, while the host lives on until the fixture is
  // destroyed.
  host.floating_text.on_show = {};
}

TEST_F(Screens, DeathOffersOnlyTheReloadWhenNobodyWouldJoin) {
  // Nobody, a member of the party itself, and an outsider without a party. The list is built
  // before the first pass, so Bram has left the party in all three.
  for (const EntityRef& killer : {EntityRef{}, ada, make_outsider()}) {
    frontend->set_death_screen(killer.get());
    frontend->show_death_screen();
    EXPECT_THAT(texts(), Contains("reload last save"));
    EXPECT_THAT(texts(), Not(Contains("reincarnate")));
  }
}

TEST_F(Screens, AFadeOutEndsAFadeInThatIsStillRunning) {
  frontend->fade_in();
  host.run_for(100);
  frontend->fade_out();
  // The fade-out is counted from its own start: still visible after 480, gone by 520.
  host.run_for(480);
  EXPECT_TRUE(ui.black_screen->visible());
  host.run_for(40);
  EXPECT_FALSE(ui.black_screen->visible());
}

TEST_F(Screens, ALongProgressTextKeepsItsLastLineInSight) {
  // Two hundred line breaks make the text 201 lines long, far more than fit, so it has to be shown
  // from its end.
  frontend->show_progress(std::string(200, '\n') + "Done!");
  EXPECT_THAT(texts(), Contains(EndsWith("Done!")));
  EXPECT_LE(host.visible_texts().back().rect.bottom(), screen.h);
}

TEST_F(Screens, AWorldsProgressStandsAtTheLeftEdgeBehindABorderThatGrowsWithTheInterface) {
  // The border grows by four for the step in scale, from 5 to 9, so it does not simply double.
  for (const auto& [scale, border] : {std::pair{1, 5}, std::pair{2, 9}}) {
    host.device.ui_scale = scale;
    frontend->show_generation_progress("\nGenerating forest...");
    EXPECT_TRUE(frontend->shows_progress());
    // The panel starts one pixel above the screen and is one pixel taller, so its bottom edge
    // still meets the screen's.
    EXPECT_EQ(ui.generation_progress->view()->rect(), (Rect{0, -1, screen.w, screen.h + 1}));
    ASSERT_THAT(texts(), Contains("\nGenerating forest..."));
    EXPECT_EQ(host.visible_texts().back().rect.x, border);
  }
  frontend->hide_generation_progress();
  EXPECT_FALSE(frontend->shows_progress());
}

TEST_F(Screens, TheWorldMapTakesItsFrameAlongWhenItCloses) {
  frontend->show_world_map({0, 0, 192, 192});
  tap_on(ui.map->to_screen(MiddleOfRect(ui.map->bounds())));
  EXPECT_FALSE(ui.map->visible());
}

TEST_F(Screens, TheWorldMapShowsAllThatIsExploredCentredAndAsLargeAsFits) {
  // The party has explored the forest's north corner, round a lake, far from the middle of the world.
  for (const Point cell : Rect{0, 0, 48, 24}) {
    // Cells nearer than 8 to (30, 12) become the lake and the rest grass. Only these 48 by 24
    // cells are revealed, out of the 192 by 192 that the map is asked to show.
    game.map.set_tile(cell, game.tiles.at(Distance(cell, {30, 12}) < 8 ? "water01" : "grass01"));
    host.minimap.reveal(cell);
  }
  frontend->show_world_map({0, 0, 192, 192});
  // And again each time the screen turns under it.
  for (const Size screen_size : {Size{800, 600}, Size{390, 844}, Size{844, 390}}) {
    backend.resize(screen_size);
    host.run_until_idle();
    const Rect chart = ui.map->chart_area();
    ASSERT_EQ(overlap(chart, ui.map->view()->rect()), chart);
    // The chart is measured in the interface's coordinates but the pixels in the display's, so
    // both corners are converted and the size is taken from their difference.
    const Point corner = host.viewport().to_display(chart.origin());
    const Point far_corner = host.viewport().to_display({chart.right(), chart.bottom()});
    const Rect area{corner.x, corner.y, far_corner.x - corner.x, far_corner.y - corner.y};

    // The frame and the unexplored ground are dark; grass and water are not.
    const Image& drawn = host.draw();
    // The bounds start inside out, so the first bright pixel sets both. If none is found, each
    // margin equals the full width or height; the two sides then match, and only the last check
    // below fails.
    Point least{area.right(), area.bottom()};
    Point most{area.x - 1, area.y - 1};
    for (const Point pixel : area) {
      constexpr int darkest_known = 0x60;
      if (drawn[pixel].g < darkest_known) continue;
      least = {std::min(least.x, pixel.x), std::min(least.y, pixel.y)};
      most = {std::max(most.x, pixel.x), std::max(most.y, pixel.y)};
    }
    // Counts the dark columns before the first bright one. For an area from x = 10 with width 100
    // and bright pixels from 12 to 107, left is 2 and right is 110 - 1 - 107 = 2.
    const int left = least.x - area.x;
    const int right = area.right() - 1 - most.x;
    const int top = least.y - area.y;
    const int bottom = area.bottom() - 1 - most.y;
    EXPECT_NEAR(left, right, 2) << screen_size.w << "x" << screen_size.h;
    EXPECT_NEAR(top, bottom, 2) << screen_size.w << "x" << screen_size.h;
    // The chart need only fill one direction, since the other depends on the shape of the screen;
    // there the two margins together may be at most 4 pixels.
    EXPECT_LE(std::min(left + right, top + bottom), 4) << screen_size.w << "x" << screen_size.h;
  }
}

TEST(HelpScreen, EndsWithTheHomePageOnATouchScreenThatHasOne) {
  for (const std::string home_page : {"", "example.org/tarnwick"}) {
    PaneRig rig{{.desktop = false, .home_page = home_page}};
    rig.ui.helpscreen->show();
    const std::vector<std::string> shown = rig.texts();
    // Picks the help among all visible texts by its heading, which must start after exactly eleven
    // characters.
    const auto help = std::find_if(shown.begin(), shown.end(),
                                   [](const std::string& text) { return text.find("***** HELP *****") == 11; });
    ASSERT_NE(help, shown.end());
    EXPECT_THAT(*help, EndsWith(home_page.empty() ? "this panel." : "panel.\n\n" + home_page));
  }
}

TEST_F(Screens, TheMainMenuGreysTheRoadsThatLeadNowhereYet) {
  ui.mainmenuscreen->update_buttons();
  std::vector<std::string> greyed;
  for (const ControlRef& child : ui.mainmenuscreen->children()) {
    const auto* button = dynamic_cast<const Button*>(child.get());
    if (!button || button->state() != ButtonState::Disabled) continue;
    EXPECT_EQ(button->back_color, palette::grey);
    EXPECT_EQ(button->text_color, palette::white);
    greyed.push_back(button->text);
  }
  // The list is exact, so a further greyed button fails the test as much as a missing one.
  EXPECT_THAT(greyed, testing::UnorderedElementsAre("Continue Game", "New Game"));
}

}  // namespace
}  // namespace tarnwick
