#pragma once

#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "host/view/color.h"
#include "ui/widgets/control.h"

namespace tarnwick {

/// A page of the character sheet. It shows the values that the character had at set_character.
/// In help mode a tap on a caption explains it; no tap is reported as taken.
class StatusPage : public Control {
 public:
  static constexpr Size page_size{280, 176};

  explicit StatusPage(Ui& ui);

  void set_character(const Entity& character);
  void draw(Drawing& drawing) override;

 protected:
  virtual void fill(const Entity& character) = 0;
  /// The rows that have a line above them.
  virtual std::vector<int> ruled_rows() const = 0;

  /// `at` is in characters across and in rows down.
  void write(Point at, std::string text, Color color = palette::text);
  /// The same for a text that ends at that column.
  void write_before(Point end, std::string text, Color color);
  void write_bonus(Point end, int bonus);
};

/// Abilities, combat numbers, resistances, movement and skills.
class StatusScreen : public StatusPage {
 public:
  using StatusPage::StatusPage;

 private:
  void fill(const Entity& character) override;
  std::vector<int> ruled_rows() const override;
  void write_abilities(const Entity& character);
  void write_combat(const Entity& character);
  void write_resistances(const Entity& character);
  void write_movement(const Entity& character);
  void write_skills(const Entity& character);
  void write_skill(int row, std::string name, int ranks, Color ranks_color, std::string_view ability, int total);
};

/// The modifiers of manoeuvres and of passive abilities.
class Status2Screen : public StatusPage {
 public:
  using StatusPage::StatusPage;

 private:
  void fill(const Entity& character) override;
  std::vector<int> ruled_rows() const override;
  void write_actions(const Entity& character);
  void write_passives(const Entity& character);
};

}  // namespace tarnwick
