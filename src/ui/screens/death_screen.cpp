/*
 * Composes the killer's line and the tally once, in set(), and draws those stored texts from then
 * on, so the main party may change afterwards without altering them. Buttons and texts are placed
 * by frames measured from the corner of the sheet, which stands in the middle of the screen. While
 * help is enabled, both buttons only explain themselves; otherwise they go through leave(), which
 * hides the screen, before they change the game.
 */
#include "ui/screens/death_screen.h"

#include <algorithm>

#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/party.h"
#include "game/persistence/load_game.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "ui/ui.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr Size sheet_size{320, 296};
constexpr int margin = 16;
constexpr int width = sheet_size.w - 2 * margin;
constexpr int line_height = 18;
// Each frame starts from the bottom of the one before, so a new height moves all that follow. The
// last one ends at 280, which leaves the margin of 16 in a sheet 296 high.
constexpr Rect header_frame{margin, margin, width, 26};
constexpr Rect killer_frame{margin, header_frame.bottom(), width, 34};
constexpr Rect tally_frame{margin, killer_frame.bottom() + 2, width, 5 * line_height};
constexpr Rect reload_frame{margin, tally_frame.bottom() + 12, width, 36};
constexpr Rect reincarnate_frame{margin, reload_frame.bottom() + 6, width, 36};
constexpr Rect warning_frame{margin, reincarnate_frame.bottom() + 4, width, line_height};

std::string killer_line(const Entity* killer) {
  if (!killer) return "The forest has claimed you.";
  if (in_main_party(*killer)) return "You killed yourself! Bonus points!";
  return fmt::format("An angry {} killed you.", killer->name);
}

std::vector<std::string> statistics_of(const Party& party) {
  int kills = 0;
  Record sum;
  for (const EntityRef& member : party.members) {
    // A member without a record counts as one with an empty record.
    const Record record = member->character->record.value_or(Record{});
    for (const auto& [race, count] : record.kills) kills += count;
    sum.attacks += record.attacks;
    sum.hits += record.hits;
    sum.spells += record.spells;
    sum.damage += record.damage;
  }
  // The maximum keeps a party that never attacked from dividing by zero. Multiplying by 100 comes
  // first, so 7 hits in 9 attacks give 700 / 9 = 77%.
  return {fmt::format("you killed {} denizens of the forest", kills),
          fmt::format("with a hit rate of {}% on {} attacks", 100 * sum.hits / std::max(sum.attacks, 1), sum.attacks),
          fmt::format("casting {} spells", sum.spells), fmt::format("dealing {} hitpoints of damage", sum.damage)};
}

}  // namespace

DeathScreen::DeathScreen(Ui& ui) : Control{ui} {
  set_frame(host().panels.screen_rect());
  add<Button>(
      "reload last save", [this] { reload(); }, reload_frame.moved(sheet().origin()));
  reincarnate_ = add<Button>(
      "reincarnate", [this] { reincarnate(); }, reincarnate_frame.moved(sheet().origin()));
}

Rect DeathScreen::sheet() const {
  return Rect{0, 0, sheet_size.w, sheet_size.h}.moved(host().panels.centered(sheet_size));
}

void DeathScreen::set(const Entity* killer) {
  killer_line_ = wrapped(killer_line(killer), width / character_size.w);
  statistics_ = statistics_of(game().main_party);
  // Playing on needs a killer with a party to take over, so the button is hidden for a death
  // without a killer, by a loner or by one of the party's own.
  reincarnate_->set_visible(killer && killer->party() && !in_main_party(*killer));
}

void DeathScreen::reload() {
  if (ui().help_enabled) return ui().message_pane->show_info("Reloads the last saved game before combat started.");
  leave();
  ReloadGame(game());
}

void DeathScreen::reincarnate() {
  if (ui().help_enabled) {
    return ui().message_pane->show_info(
        "Continue the game as the creatures that just killed your party. This choice @can't be undone@!");
  }
  const EntityRef leader = game().main_party.leader();
  // Without a leader there is nobody to continue as, and the screen stays open.
  if (!leader) return;
  leave();
  game().env.party_fallen = false;
  constexpr int interval = 500;
  int delay = 0;
  for (const EntityRef& member : game().main_party.members) {
    // A reload that comes first has taken the party away.
    after(delay += interval, [this, member] {
      if (in_main_party(*member)) float_text(game(), *member, "reincarnated");
    });
  }
  game().env.set_actor(*leader);
}

void DeathScreen::leave() {
  constexpr double volume = 0.5;
  play_sound(game(), "button", volume);
  hide();
}

void DeathScreen::draw(Drawing& drawing) {
  drawing.fill(frame(), palette::black.faded(0.8));
  drawing.leather(sheet());
  Control::draw(drawing);

  const Drawing::Offset offset{drawing, sheet().origin()};
  drawing.text("Congratulations, you're dead!", header_frame,
               {.color = palette::red, .align = Align::Center, .size = 1.35});
  drawing.text(killer_line_, killer_frame, {.align = Align::Center});
  drawing.parchment(tally_frame);
  // Four lines of 18 in a frame of 90 leave 18 over; starting half a line down puts 9 above and 9
  // below.
  Rect line{tally_frame.x, tally_frame.y + line_height / 2, width, line_height};
  for (const std::string& text : statistics_) {
    drawing.text(text, line, {.color = palette::ink, .align = Align::Center});
    line.y += line_height;
  }
  drawing.text("@This choice can't be undone!@", warning_frame, {.align = Align::Center});
}

bool DeathScreen::click(Point point) {
  // The buttons get the click first, but it counts as taken even where it hits none of them.
  Control::click(point);
  return true;
}

}  // namespace tarnwick
