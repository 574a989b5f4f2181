#include "game/character/death.h"
#include "game/character/npc.h"
#include "host/device.h"
#include "host/panels/text_panes.h"
#include "ui/panes/pane_rig.h"
#include "ui/screens/black_screen.h"
#include "ui/screens/death_screen.h"
#include "ui/screens/generation_page.h"
#include "ui/screens/map_screen.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;

struct Screens : testing::Test, PaneRig {
  EntityRef make_outsider() {
    game.main_party.remove_member(*bram);
    return bram;
  }
};

TEST_F(Screens, DeathOffersToPlayOnAsTheKillers) {
  const EntityRef killer = make_outsider();
  game.npc.new_party()->insert_member(killer);
  ada->character->record = Record{.kills = {{"orc", 2}, {"rat", 3}}, .attacks = 3, .hits = 2};
  queue_first(game, make_task(game, {.ident = "test"}, [&] {
                die(game, *ada, killer.get());
                return done;
              }));
  host.run_until_idle();
  while (host.text_panes.tap_page()) host.run_until_idle();
  EXPECT_THAT(texts(), IsSupersetOf({"An angry Bram killed you.", "you killed 5 denizens of the forest",
                                     "with a hit rate of 66% on 3 attacks"}));

  choose("reincarnate");
  EXPECT_FALSE(ui.deathscreen->visible());
  EXPECT_EQ(game.env.actor, killer);
}

TEST_F(Screens, DeathOffersOnlyTheReloadWhenNobodyWouldJoin) {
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
  host.run_for(480);
  EXPECT_TRUE(ui.black_screen->visible());
  host.run_for(40);
  EXPECT_FALSE(ui.black_screen->visible());
}

TEST_F(Screens, ALongProgressTextKeepsItsLastLineInSight) {
  frontend->show_progress(std::string(200, '\n') + "Done!");
  EXPECT_THAT(texts(), Contains(EndsWith("Done!")));
  EXPECT_LE(host.visible_texts().back().rect.bottom(), screen.h);
}

TEST_F(Screens, AWorldsProgressStandsAtTheLeftEdgeBehindABorderThatGrowsWithTheInterface) {
  for (const auto& [scale, border] : {std::pair{1, 5}, std::pair{2, 9}}) {
    host.device.ui_scale = scale;
    frontend->show_generation_progress("\nGenerating forest...");
    EXPECT_TRUE(frontend->shows_progress());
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

}  // namespace
}  // namespace tarnwick
