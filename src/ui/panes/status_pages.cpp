/*
 * Fills two pages of a character sheet with labels on a grid of character columns and fixed-height
 * rows. set_character throws the old labels away and calls the page's fill, whose write_ methods
 * turn the character's numbers into coloured text. Captions start at column 0 or 20, and values
 * are aligned to end at a given column. draw adds the ruled lines from ruled_rows, so those rows
 * have to agree with the rows at which fill starts its blocks.
 */
#include "ui/panes/status_pages.h"

#include <fmt/format.h>

#include "game/character/attributes.h"
#include "game/character/combat_numbers.h"
#include "game/character/health.h"
#include "game/character/spellbook.h"
#include "game/entities/readable.h"
#include "ui/ui.h"
#include "ui/widgets/item_grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr Point padding{10, 4};
constexpr int row_height = 14;

// The columns of both pages, in characters.
constexpr int left_end = 17;
// Ends are exclusive: "+3" written before column 17 fills columns 15 and 16, which leaves 17 to 19
// as the gap between the halves.
constexpr int right_start = 20;
constexpr int right_end = 37;

constexpr int resistances_row = 4;
constexpr int skills_row = 7;

// The label's own text is also the key under which its help is looked up, so rewording a caption
// can cut it off from its explanation.
class StatusLabel : public Label {
 public:
  StatusLabel(Ui& ui, std::string caption, Point corner, Color color) : Label{ui, std::move(caption)} {
    // The width is measured on the member text, because caption has already been moved into the
    // base.
    set_frame({corner.x, corner.y, text_size(text).w, row_height});
    borderless = true;
    align = Align::Left;
    min_border = 0;
    text_color = color;
  }

  bool click(Point) override {
    if (const auto help = readable_long_info(text); help && ui().help_enabled) ui().message_pane->show_info(*help);
    return false;
  }
};

// Zero gets a space where the sign would be, so it is as wide as other one-digit bonuses: 3 gives
// "+3", -2 gives "-2" and 0 gives " 0".
std::string format_bonus(int bonus) { return bonus == 0 ? " 0" : fmt::format("{:+}", bonus); }

// Unlike a bonus, a positive percentage has no plus: 25 gives "25%".
std::string format_percent(int percent) { return percent == 0 ? " 0%" : fmt::format("{}%", percent); }

Color sign_color(int number) {
  if (number == 0) return palette::yellow;
  return number > 0 ? palette::green : palette::red;
}

// The ranged weapon counts only while the right hand is empty. With both slots empty the answer is
// HandRight, so attack and damage are still worked out for a slot.
Slot shown_weapon_slot(const Entity& character) {
  const auto& equip = character.character->equip;
  return !equip[Slot::HandRight] && equip[Slot::Ranged] ? Slot::Ranged : Slot::HandRight;
}

// With 12 of 20 points and 5 temporary ones this gives "12/20 @+5"; without temporary points it
// stops at "12/20".
std::string hit_points_text(const Entity& character) {
  const std::string text = fmt::format("{}/{}", character.character->hp.current, max_hp(character));
  return temp_hp(character) > 0 ? fmt::format("{} @+{}", text, temp_hp(character)) : text;
}

// A zero bonus is left out here, as format_bonus would append " 0" to the damage. A bonus of 2 on
// "1d8" gives "1d8+2".
std::string damage_text(const Entity& character, Slot slot) {
  const int bonus = damage_bonus(character, slot);
  return damage(character, slot) + (bonus == 0 ? "" : format_bonus(bonus));
}

// The caption is what the page shows, and the attribute is the name that mod looks up. Both only
// point at text, so they must outlive the struct, as string literals do.
struct Modifier {
  const char* caption;
  const char* attribute;
};

}  // namespace

StatusPage::StatusPage(Ui& ui) : Control{ui} { set_size(page_size); }

void StatusPage::set_character(const Entity& character) {
  // Without this the new labels would be laid over those of the previous character.
  remove_all_children();
  fill(character);
}

// Turns columns and rows into pixels inside the page. The page's own origin is not added here,
// whereas draw adds it to the lines it paints itself.
void StatusPage::write(Point at, std::string text, Color color) {
  add<StatusLabel>(std::move(text), padding + Point{text_width(at.x), at.y * row_height}, color);
}

void StatusPage::write_before(Point end, std::string text, Color color) {
  // The width has to be taken before the text is moved on. A long value grows to the left, towards
  // its caption, and nothing here cuts it short.
  const Point start{end.x - text_extent(text).w, end.y};
  write(start, std::move(text), color);
}

void StatusPage::write_bonus(Point end, int bonus) { write_before(end, format_bonus(bonus), sign_color(bonus)); }

void StatusPage::draw(Drawing& drawing) {
  drawing.plate(frame(), well_color, palette::border);
  for (const int row : ruled_rows()) {
    // The line lies on the top pixel of its row: row 4 gives 4 + 4 * 14 = 60 pixels below the
    // page's top.
    drawing.fill({frame().x + padding.x, frame().y + padding.y + row * row_height, text_width(right_end), 1},
                 palette::border.faded(0.4));
  }
  Control::draw(drawing);
}

std::vector<int> StatusScreen::ruled_rows() const { return {resistances_row, skills_row}; }

void StatusScreen::fill(const Entity& character) {
  write_abilities(character);
  write_combat(character);
  write_resistances(character);
  write_movement(character);
  write_skills(character);
}

void StatusScreen::write_abilities(const Entity& character) {
  constexpr int score_end = 12;
  int row = 0;
  for (const Stat which : {Stat::Str, Stat::Dex, Stat::Con, Stat::Int}) {
    write({0, row}, std::string{name_of(which)});
    write_before({score_end, row}, std::to_string(stat(character, which)), palette::yellow);
    // The row advances in the last write of each pass, so the name, score and bonus share one
    // line.
    write_bonus({left_end, row++}, stat_bonus(character, which));
  }
}

void StatusScreen::write_combat(const Entity& character) {
  int row = 0;
  // Each call fills one line and moves row on. Four calls use up rows 0 to 3; a fifth would land
  // on "move", which write_movement puts at resistances_row.
  const auto write_row = [&](const char* caption, std::string value, Color color) {
    write({right_start, row}, caption);
    write_before({right_end, row++}, std::move(value), color);
  };
  const Slot slot = shown_weapon_slot(character);
  write_row("HP", hit_points_text(character), palette::green);
  write_row("armor", std::to_string(armor_class(character)), palette::yellow);
  write_row("attack", format_bonus(attack_bonus(character, slot)), palette::yellow);
  write_row("damage", damage_text(character, slot), palette::yellow);
}

void StatusScreen::write_resistances(const Entity& character) {
  int row = resistances_row;
  const auto write_row = [&](const char* caption, int value) {
    write({0, row}, caption);
    write_before({left_end, row++}, std::to_string(value), palette::yellow);
  };
  write_row("damage resist", dr(character));
  write_row("energy resist", er(character));
  write_row("fire resist", fr(character));
}

void StatusScreen::write_movement(const Entity& character) {
  int row = resistances_row;
  write({right_start, row}, "move");
  write_before({right_end, row++}, std::to_string(speed(character)), palette::yellow);
  write({right_start, row}, "init");
  write_bonus({right_end, row++}, init(character));
  write({right_start, row}, "stable");
  write_bonus({right_end, row}, mod(character, "stable"));
}

void StatusScreen::write_skills(const Entity& character) {
  int row = skills_row;
  const int power = character.character->base_power;
  // Arcana is not a Skill, so its line is put together by hand from the base power and the magic
  // power.
  write_skill(row++, "arcana", power, sign_color(power), name_of(Stat::Int), magic_power(character));
  for (const Skill which : {Skill::Darkvision, Skill::PickLock, Skill::Sneak, Skill::Spot}) {
    // The number shown includes the filters, but its colour goes by the stored ranks: stored 0
    // with a filtered 2 shows a yellow 2.
    write_skill(row++, std::string{skill_name(which)}, skill_ranks_with_filters(character, which),
                sign_color(character.character->skills[which]), name_of(skill_stat(which)), skill(character, which));
  }
}

// One skill line runs across both halves: name and ranks on the left, ability and total on the
// right.
void StatusScreen::write_skill(int row, std::string name, int ranks, Color ranks_color, std::string_view ability,
                               int total) {
  write({0, row}, std::move(name));
  write_before({left_end, row}, std::to_string(ranks), ranks_color);
  write({right_start, row}, fmt::format("({})", ability), palette::grey);
  write_bonus({right_end, row}, total);
}

// Row 1 is the first below the headings "actions" and "passive".
std::vector<int> Status2Screen::ruled_rows() const { return {1}; }

void Status2Screen::fill(const Entity& character) {
  write_actions(character);
  write_passives(character);
}

void Status2Screen::write_actions(const Entity& character) {
  constexpr Modifier modifiers[] = {
      {"power stk", "power_strike"}, {"flurry", "flurry"}, {"spin atk", "spin_attack"},  {"trip atk", "trip_attack"},
      {"charge", "charge"},          {"block", "block"},   {"block/rnd", "block_count"}, {"shoot", "shoot"},
      {"rapid shot", "rapid_shots"}, {"snipe", "snipe"}};
  int row = 0;
  write({0, row++}, "actions", palette::highlight);
  for (const auto& [caption, attribute] : modifiers) {
    write({0, row}, caption);
    write_bonus({left_end, row++}, mod(character, attribute));
  }
}

void Status2Screen::write_passives(const Entity& character) {
  int row = 0;
  const auto write_row = [&](const char* caption, std::string value, Color color) {
    write({right_start, row}, caption);
    write_before({right_end, row++}, std::move(value), color);
  };
  // The colour follows the raw value whichever form is used; format_percent is passed for the
  // values that are chances out of a hundred.
  const auto write_modifier = [&](Modifier modifier, std::string (*form)(int) = format_bonus) {
    const int value = mod(character, modifier.attribute);
    write_row(modifier.caption, form(value), sign_color(value));
  };
  // The threshold is a fraction: 0.25 with a bonus of 2 is shown as "25% +2". Zero or less counts
  // as not having the ability and shows a dash.
  const auto write_threshold = [&](const char* caption, Threshold own) {
    if (own.threshold <= 0) return write_row(caption, "     -", palette::yellow);
    write_row(caption, fmt::format("{:g}% +{}", own.threshold * 100, own.bonus), palette::green);
  };
  write({right_start, row++}, "passive", palette::highlight);
  write_modifier({"critical", "critical"});
  write_modifier({"hi ground", "high_ground"});
  write_modifier({"flank", "flank"});
  write_threshold("rage", character.character->rage.value_or(Threshold{}));
  write_threshold("stoic", character.character->stoic.value_or(Threshold{}));
  write_modifier({"shield", "shield"});
  write_modifier({"regenerate", "regenerate"});
  write_modifier({"riposte", "riposte"}, format_percent);
  write_modifier({"retain", "retain_spell"}, format_percent);
}

}  // namespace tarnwick
