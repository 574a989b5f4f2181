/*
 * Keeps a table of settings by key, each a row that shows the chosen tag and a setter that puts
 * the tag into effect. A choice by the player runs the setter as Chosen, while load() reads the
 * stored tags and runs the setters as Restored, which keeps those with a sample sound or a pulse
 * quiet. Hiding the screen writes the selected tags back to the options file. Below the rows are
 * buttons for saving, reloading and returning to the game, which are brought up to date whenever
 * the screen is shown.
 */
#include "ui/panes/options_screen.h"

#include <algorithm>
#include <array>

#include "game/base/audio_util.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/party.h"
#include "game/persistence/archiver.h"
#include "game/persistence/codecs.h"
#include "game/persistence/load_game.h"
#include "game/persistence/save_game.h"
#include "game/persistence/world_files.h"
#include "host/device.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/host.h"
#include "host/map/minimap.h"
#include "host/sound/sound.h"
#include "ui/input/input.h"
#include "ui/ui.h"
#include "ui/widgets/message_pane.h"
#include "util/save_text.h"

namespace tarnwick {
namespace {

constexpr int side_margin = 14;
constexpr int title_height = 34;
constexpr int row_gap = 4;
constexpr int button_height = 30;
constexpr int save_button_height = 36;

constexpr auto archive_name = "archived_options";
// Tags count from 1, so the setters subtract 1 before they index or scale.
constexpr int off = 1;
// Both tables have seven entries and are read with at(), so a tag outside 1 to 7 throws instead of
// reading past the end.
constexpr std::array ambient_scales{0.0, 0.333, 0.456, 0.789, 1.0, 1.11, 1.23};
constexpr std::array music_volumes{0.0, 0.0333, 0.1, 0.1666, 0.25, 0.333, 0.4};
constexpr double volume_step = 0.17;
constexpr int default_map = 4;
constexpr double map_opacity_step = 1.0 / 8;
constexpr double hud_opacity_step = 0.08;
constexpr int default_hud = 4;

// The values have to follow the order of the labels in the drag row, as the chosen tag is compared
// with them directly.
enum DragTag { drag_path = 1, drag_path_on_hold, drag_camera };
// Used for the log, in the order of the labels in the move row: tag 2 is "confirm".
constexpr std::array input_mode_names{"tap", "confirm", "confirm_combat"};

constexpr auto drag_help =
    "Sets the behaviour for one finger drag.\n\n"
    "@Path@ moves the character path when dragging.\n\n"
    "@Path on Hold@ moves the camera when dragging, but will move the character path after holding for a second.\n\n"
    "@Camera@ moves the camera when dragging.";
constexpr auto move_help =
    "Sets the input mode for movement and targetting.\n\n"
    "@Tap@ once to move to a destination.\n\n"
    "@Tap twice@, once to select a destination, and again to move to it.\n\n"
    "@Tap@ once for easy world exploration, @tap twice@ in combat to prevent tactical errors.";

// A row of steps names just its lowest one and leaves the count open, whereas choices() names each
// and passes their number.
OptionRow levels(std::string text, std::string help, std::string lowest = "off") {
  return {std::move(text), {std::move(lowest)}, std::nullopt, std::move(help)};
}

OptionRow choices(std::string text, const std::vector<std::string>& labels, std::string help) {
  return {std::move(text), labels, static_cast<int>(labels.size()), std::move(help)};
}

// The hold flag has to be asked first. set_drag() sets both flags for path on hold, so testing
// drag_one_finger first would report that choice as camera.
int drag_tag(const Input& input) {
  if (input.drag_path_on_hold) return drag_path_on_hold;
  return input.drag_one_finger ? drag_camera : drag_path;
}

}  // namespace

// Rounds down to whole minutes: 119 seconds give "1 minute", 120 give "2 minutes" and 899 give "14
// minutes", while 900 is already "a long time". Zero or less is raised to 1.
std::string save_age_text(int seconds) {
  constexpr int minute = 60;
  if (seconds >= 15 * minute) return "a long time";
  if (seconds >= 2 * minute) return fmt::format("{} minutes", seconds / minute);
  if (seconds >= minute) return "1 minute";
  return fmt::format("{} seconds", std::max(seconds, 1));
}

OptionsScreen::OptionsScreen(Ui& ui) : TouchPane{ui} {
  modal = true;
  set_size({OptionsControl::row_size.w + 2 * side_margin, title_height});
  add_settings();
  add_controls();
  // The height has grown with each appended child; this adds the margin below the last one.
  set_size({frame().w, frame().h + side_margin});
  // Making a setting only selects its tag in the row, so the default is put into effect here.
  // add_settings() does the same for the map.
  set_hud(default_hud, Cause::Restored);
}

void OptionsScreen::add_settings() {
  using Self = OptionsScreen;
  const Platform& platform = host().platform;
  const Input& input = *ui().input;
  add_setting("ambient",
              levels("env:", "Sets the loudness of sounds like streams, footsteps, and ambient environmental fx."), 2,
              &Self::set_ambient);
  // Made but not appended, so the screen has no row for it. It is still in settings_, and
  // therefore saved and restored like the others.
  make_setting("music", levels("music:", "Sets the loudness of music."), 2, &Self::set_music);
  add_setting("sound", levels("sfx:", "Sets the loudness of the sounds of weapons, spells, and item interactions."), 5,
              &Self::set_sound);
  add_setting("map", levels("map:", "Sets the visibility of the minimap."), default_map, &Self::set_map);
  set_map(default_map, Cause::Restored);
  add_setting(
      "hud",
      levels("hud:", "Sets the visibility of the hud components, including the options, help, and minimap buttons."),
      default_hud, &Self::set_hud);
  // The key exists on this platform alone. Elsewhere a stored "ui" tag is logged as unknown and is
  // absent from the next file written.
  if (platform.android) {
    add_setting("ui", levels(" UI:", "Sets the scale of all UI components.", "min"), 1, &Self::set_ui);
  }
  add_setting("swipe", choices("swipe:", {"off", "low", "med", "high"}, "Sets the swipe sensitivity."),
              host().device.swipe_sensitivity, &Self::set_swipe);
  if (!platform.desktop) {
    add_setting("haptic", choices("haptic:", {"off", "on"}, "Control haptic feedback."), off, &Self::set_haptic);
  }
  add_setting("drag", choices("drag:", {"path", "path on\n hold", "camera"}, drag_help), drag_tag(input),
              &Self::set_drag);
  // The mode counts from 0 and the tags from 1; set_move() takes the 1 off again.
  add_setting("move", choices("move:", {"tap", "tap twice", "tap twice\nin combat"}, move_help),
              static_cast<int>(input.mode) + 1, &Self::set_move);
}

// Ties a row to its setter under the key that the options file uses. Renaming a key makes
// unarchive() ignore the tag stored under the old name.
std::shared_ptr<OptionsControl> OptionsScreen::make_setting(const std::string& key, const OptionRow& row, int tag,
                                                            Setter apply) {
  const auto choose = [this, apply](int chosen) { (this->*apply)(chosen, Cause::Chosen); };
  auto control = std::make_shared<OptionsControl>(ui(), row, choose);
  control->select(tag);
  settings_[key] = {control, apply};
  return control;
}

void OptionsScreen::add_setting(const std::string& key, const OptionRow& row, int tag, Setter apply) {
  append(make_setting(key, row, tag, apply), row_gap);
}

void OptionsScreen::add_controls() {
  const auto add_button = [this](std::string text, int height, int gap, Button::Callback action) {
    auto button = std::make_shared<Button>(ui(), std::move(text), std::move(action),
                                           Rect{0, 0, OptionsControl::row_size.w, height});
    append(button, gap);
    return button;
  };
  // The caption stays empty until refresh_controls() writes the age of the last save into it.
  save_ = add_button("", save_button_height, 3 * row_gap, [this] { force_save(); });
  reload_ = add_button("reload before combat", button_height, row_gap, [this] { reload(); });
  const auto done = add_button("return to game", button_height, row_gap, [this] { return_to_game(); });
  done->back_color = done->base_back_color = palette::button2;
}

// Puts the child below everything added so far and stretches the screen to its lower edge. The
// first row thus starts at 38, the title's 34 plus a gap of 4.
void OptionsScreen::append(const ControlRef& child, int gap) {
  child->set_origin({side_margin, frame().h + gap});
  insert_child(child);
  set_size({frame().w, child->frame().bottom()});
}

// The scale is set before the effects are started for the leader's cell, so they start with the
// new loudness in place. Off stops them and goes no further.
void OptionsScreen::set_ambient(int tag, Cause) {
  game().audio.env_mod = ambient_scales.at(tag - 1);
  if (tag == off) return game().audio.stop_ambience();
  const EntityRef leader = game().main_party.leader();
  const Point cell = leader ? leader->cell() : Point{};
  // Both coordinates have to be above 0. Otherwise the scale is kept, but no effects are started.
  const bool on_the_map = cell.x > 0 && cell.y > 0;
  game().log.line("{} env sfx for position ({}, {}).", on_the_map ? "Setting" : "Skipped setting", cell.x, cell.y);
  if (on_the_map) game().env.do_env_sfx(cell);
}

void OptionsScreen::set_music(int tag, Cause) { game().audio.set_song_volume(music_volumes.at(tag - 1)); }

void OptionsScreen::set_sound(int tag, Cause cause) {
  constexpr double sample_volume = 0.25;
  // Off gives 0 and each further tag adds 0.17, so tag 5 gives 0.68.
  host().sound.set_master_volume((tag - 1) * volume_step);
  // The sample lets the player hear the new loudness, and is left out when the tag comes from the
  // file.
  if (cause == Cause::Chosen) play_sound(game(), "bolt", sample_volume);
}

void OptionsScreen::set_map(int tag, Cause) {
  Minimap& minimap = host().minimap;
  // Tag 4, the default, gives three eighths, or 0.375.
  minimap.opacity = (tag - 1) * map_opacity_step;
  // The actor's cell is used first, then the leader's. With neither, as can happen before a game
  // is loaded, only the opacity changes.
  const EntityRef viewer = game().env.actor ? game().env.actor : game().main_party.leader();
  if (tag == off) {
    minimap.shown = false;
  } else if (viewer) {
    game().env.update_minimap(viewer->cell());
  }
}

// Tag 4, the default, gives an opacity of 0.24.
void OptionsScreen::set_hud(int tag, Cause) { ui().touch->set_hud_opacity((tag - 1) * hud_opacity_step); }

void OptionsScreen::set_ui(int tag, Cause) { host().device.ui_scale = tag; }

void OptionsScreen::set_swipe(int tag, Cause) { host().device.swipe_sensitivity = tag; }

void OptionsScreen::set_haptic(int tag, Cause cause) {
  // The flag is set before the pulse, so the device already knows the new choice when it is asked
  // for one.
  host().device.haptic_feedback = tag != off;
  if (cause == Cause::Chosen) host().device.pulse(Haptic::Rumble);
}

void OptionsScreen::set_drag(int tag, Cause) {
  // Path clears both flags, path on hold sets both, and camera sets the first alone. drag_tag()
  // reads them back and has to change together with this.
  ui().input->drag_one_finger = tag != drag_path;
  ui().input->drag_path_on_hold = tag == drag_path_on_hold;
}

void OptionsScreen::set_move(int tag, Cause) {
  ui().input->mode = static_cast<InputMode>(tag - 1);
  game().log.line("Input mode set to `{}`.", input_mode_names.at(tag - 1));
}

// The name is joined on directly, so data_folder has to end with its separator.
std::string OptionsScreen::file_path() const { return host().platform.data_folder + "options.save"; }

/// A damaged file leaves the options as they are, the defaults at the start, and is kept aside so that the next change
/// of an option does not write over it. The player is told, over the main menu when it happens at the start.
void OptionsScreen::load() {
  const std::string path = file_path();
  // Having no file yet is no failure: the options simply stay as they are.
  if (!anything_at(path)) return;
  // Tells the log which half failed, reading the file or making sense of its content.
  const char* step = "open";
  try {
    const Value stored = load_table(path).names[archive_name];
    step = "unarchive";
    require(stored.is_table(), "it holds no options");
    const auto tags = decode<Counts>(stored);
    unarchive(tags);
  } catch (const std::exception& error) {
    game().log.line("Unable to {} options file: {}", step, error.what());
    std::string kept;
    // A failure to move the file is caught separately, so that the player still hears about the
    // damaged options.
    try {
      kept = fmt::format("the file was set aside as {}", move_aside(path, ".broken"));
    } catch (const Error& failure) {
      game().log.line("{}", failure.what());
      kept = fmt::format("the file could not be set aside ({})", failure.what());
    }
    tell_problem(game(), fmt::format("Unable to read your options; {}. The options stay as they were.\n\n{}", kept,
                                     error.what()));
  }
}

// Stores the selected tags, not the values derived from them, so changing a scale or step above
// also changes what an existing file means.
Counts OptionsScreen::archive() const {
  Counts tags;
  for (const auto& [key, setting] : settings_) tags[key] = setting.row->selected();
  return tags;
}

// A key without a setting is logged and skipped. A tag that the row refuses to select is dropped
// without calling the setter, so the row and the effect stay in step.
void OptionsScreen::unarchive(const Counts& tags) {
  for (const auto& [key, tag] : tags) {
    const auto found = settings_.find(key);
    if (found == settings_.end()) {
      game().log.line("WARNING: Ignoring unknown option {}", key);
    } else if (const Setting& setting = found->second; setting.row->select(tag)) {
      (this->*setting.apply)(tag, Cause::Restored);
    }
  }
  redraw();
}

void OptionsScreen::show(Stacking stacking) {
  // Done before the pane appears, so it opens with the right buttons enabled and a current age.
  refresh_controls();
  TouchPane::show(stacking);
}

// Closing the screen is what saves the options; the setters write nothing. A failed write is
// logged and goes no further, and the pane is hidden by then.
void OptionsScreen::hide() {
  TouchPane::hide();
  SaveWriter file;
  file.save(archive_name, encode(archive()));
  try {
    write_file(file_path(), file.text());
    host().files.commit();
  } catch (const std::exception& error) {
    game().log.fault("Unable to write options file: {}", error.what());
  }
}

void OptionsScreen::force_save() {
  constexpr int time_to_save = 1000;
  SaveGame(game());
  // The controls are refreshed after a delay, to leave the save time to finish before its age is
  // read.
  after(time_to_save, [this] { refresh_controls(); });
}

void OptionsScreen::reload() {
  if (ui().help_enabled) return explain("Reloads the last saved state before combat began.");
  // The panes are put away before the saved state is loaded.
  ui().touch->hide(false);
  ReloadGame(game());
}

void OptionsScreen::return_to_game() {
  if (ui().help_enabled) return explain("Hides the settings pane and returns you to the game world.");
  // Outside a game there is no play to swipe back to, so the pane is just hidden.
  if (!game().IsInGame) return ui().touch->hide();
  ui().touch->queue_swipe(Direction::Up);
}

void OptionsScreen::explain(std::string_view help) {
  // Uses set_visible() rather than hide(), since hide() would write the options file. Closing the
  // message brings the screen back beneath the others.
  set_visible(false);
  ui().message_pane->show_info(help, [this] { set_visible(true, Stacking::Beneath); });
}

void OptionsScreen::refresh_controls() {
  const bool combat = game().env.combat;
  // Saving needs a running game in which it is not refused just now; reloading needs a running
  // game and a save to go back to.
  save_->set_enabled(game().IsInGame && !saving_refused(game()));
  reload_->set_enabled(game().IsInGame && has_saved_game(game()));
  reload_->text = combat ? "reload before combat" : "reload last save";
  refresh_autosave_time();
}

void OptionsScreen::refresh_autosave_time() {
  // The age stands between @ signs, like the stressed words of the help texts. At 125 seconds it
  // reads "2 minutes".
  save_->text = fmt::format("force save now\n@{}@ since save", save_age_text(seconds_since_save(game())));
  redraw();
}

void OptionsScreen::draw(Drawing& drawing) {
  drawing.leather(frame());
  drawing.text("Options", {0, Drawing::leather_margin, frame().w, title_height - Drawing::leather_margin},
               {.color = palette::highlight, .align = Align::Center, .size = 1.4});
  TouchPane::draw(drawing);
}

}  // namespace tarnwick
