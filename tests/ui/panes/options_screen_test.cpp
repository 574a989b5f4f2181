/*
 * Drives the options pane as a player would, by tapping its texts, and checks it against three
 * other places: the setting a choice changes, the map of levels that archive() returns, and the
 * options.save file in the rig's folder. Closing the pane writes the file, load() reads it back,
 * and unarchive() applies levels without touching it. The remaining tests cover the wording of a
 * save's age, help mode and the look of disabled buttons.
 */
#include "ui/panes/options_screen.h"

#include "game/base/audio_util.h"
#include "host/device.h"
#include "host/map/minimap.h"
#include "host/sound/sound.h"
#include "ui/input/input.h"
#include "ui/panes/pane_rig.h"

namespace tarnwick {
namespace {

using testing::Contains;

struct OptionsPane : testing::Test, PaneRig {
  void open() {
    ui.touch->show_options();
    host.run_until_idle();
  }
  void store(std::string_view text) { write_file(path() + "options.save", text); }
};

TEST(SaveAge, ChangesItsUnitAtTheThresholds) {
  // The pairs sit on both sides of each change of unit. Zero already reads as 1, and minutes are
  // rounded down: 899 / 60 gives 14, while 900 no longer gets a number.
  const std::pair<int, const char*> cases[] = {{0, "1 seconds"},    {59, "59 seconds"}, {60, "1 minute"},
                                               {119, "1 minute"},   {120, "2 minutes"}, {899, "14 minutes"},
                                               {900, "a long time"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(save_age_text(seconds), text);
}

TEST_F(OptionsPane, ChoicesApplyAtOnceAndComeBackFromTheFile) {
  open();
  choose("camera");
  EXPECT_TRUE(ui.input->drag_one_finger);
  choose("return to game");
  EXPECT_EQ(ui.touch->current(), Pane::Bottom);

  // Level 1 switches dragging off in memory only. The file still holds the 3 that was stored on
  // closing, so load() can switch it on again.
  ui.options->unarchive({{"drag", 1}});
  EXPECT_FALSE(ui.input->drag_one_finger);
  ui.options->load();
  EXPECT_TRUE(ui.input->drag_one_finger);
  // The whole map is compared, so an option added to the pane needs an entry here too.
  const Counts stored{{"ambient", 2}, {"drag", 3},  {"hud", 4},   {"map", 4},
                      {"move", 3},    {"music", 2}, {"sound", 5}, {"swipe", 1}};
  EXPECT_EQ(ui.options->archive(), stored);
}

// The first close of the pane stores what it shows, so it must show the swipes that the device starts with.
TEST(SwipeSetting, StartsOnForATouchScreenAndOffForAMouse) {
  // The platform is fixed when a rig is built, so each case needs a rig of its own.
  for (const auto& [desktop, level] : {std::pair{true, 1}, std::pair{false, 3}}) {
    const PaneRig rig{Platform{.desktop = desktop}};
    EXPECT_EQ(rig.host.device.swipes_enabled(), !desktop);
    EXPECT_EQ(rig.ui.options->archive().at("swipe"), level);
  }
}

TEST_F(OptionsPane, RestoringIsSilentAndSkipsWhatItCannotUse) {
  store(R"(archived_options = {}
archived_options["ambient"] = 1
archived_options["hud"] = 9
archived_options["map"] = 1
archived_options["sound"] = 7
archived_options["ui"] = 2
)");
  ui.options->load();
  // Usable levels reach their targets: ambient 1 gives 0, map 1 switches the minimap off and sound
  // 7 gives 1.02. The hud level of 9 is passed over, which leaves the 4 that it had before.
  EXPECT_EQ(game.audio.env_mod, 0);
  EXPECT_TRUE(host.minimap.switched_off());
  EXPECT_DOUBLE_EQ(host.sound.master_volume(), 1.02);
  EXPECT_NE(host.sound.last_played(), "bolt");
  const Counts restored = ui.options->archive();
  EXPECT_EQ(restored.at("hud"), 4);

  // Each is kept, under a name of its own.
  const std::pair<const char*, const char*> kept[] = {
      {"archived_options = {", ""},
      {"other = 1", "2"},
      {"archived_options = 3", "3"},
      {"archived_options = {}\narchived_options[\"ui\"] = archived_options\n", "4"},
  };
  // A file that cannot be used changes no option and is moved out of the way, so options.save is
  // gone after each load.
  for (const auto& [broken, number] : kept) {
    store(broken);
    ui.options->load();
    EXPECT_EQ(ui.options->archive(), restored);
    EXPECT_FALSE(file_exists(path() + "options.save")) << broken;
  }
  // Checked only after all four loads, so that a later broken file overwriting an earlier one
  // would show.
  for (const auto& [broken, number] : kept) EXPECT_EQ(read_file(path() + "options.save.broken" + number), broken);
}

TEST_F(OptionsPane, HelpModeExplainsAControlAndThenBringsThePaneBack) {
  open();
  ui.help_enabled = true;
  choose("return to game");
  EXPECT_FALSE(ui.options->visible());
  choose("hide info");
  EXPECT_THAT(texts(), Contains("return to game"));
  // In help mode the tap explained the button instead of closing the pane, so nothing was stored.
  EXPECT_FALSE(file_exists(path() + "options.save"));
}

// A control that cannot be used now stays readable: in a fight the force-save button, and the reload button before
// any save, read in white on grey.
TEST_F(OptionsPane, TheButtonsThatCannotActStillReadPlainly) {
  // Set before the pane opens, so that its buttons are already judged by the fight when they are
  // first shown.
  game.env.combat = true;
  open();
  std::vector<std::string> greyed;
  for (const ControlRef& child : ui.options->children()) {
    const auto* button = dynamic_cast<const Button*>(child.get());
    if (!button || button->state() != ButtonState::Disabled) continue;
    EXPECT_EQ(button->back_color, palette::grey) << button->text;
    EXPECT_EQ(button->text_color, palette::white) << button->text;
    // Only the first line of the text is compared; a text without a line break is taken whole,
    // since find() then returns npos.
    greyed.push_back(button->text.substr(0, button->text.find('\n')));
  }
  EXPECT_THAT(greyed, testing::UnorderedElementsAre("force save now", "reload before combat"));
}

}  // namespace
}  // namespace tarnwick
