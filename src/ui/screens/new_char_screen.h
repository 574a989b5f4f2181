#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/entities/pc_templates.h"
#include "host/panels/text_view.h"
#include "ui/screens/front_screen.h"

namespace tarnwick {

/// Makes a character on two pages: its race, then its scores.
class NewCharScreen : public FrontScreen {
 public:
  /// Given the character, or null when the player cancelled. The screen has hidden itself by then.
  using Finish = std::function<void(EntityRef)>;

  explicit NewCharScreen(Ui& ui);

  /// With a race, it opens on the second page.
  void open(std::optional<std::string> race, Finish finish);
  void draw(Drawing& drawing) override;

 private:
  const PCTemplate& race_template() const;
  int least_score(Stat which) const;

  void construct_race();
  void choose_race(std::string race);
  void construct_stat();
  void refresh_stats();
  void add_stat_row(Stat which, int top);
  void spend(Stat which, int points);
  void reset_scores();
  void explain(Stat which);
  void set_info(const std::string& text, int top);
  void close(EntityRef character);

  std::string race_ = "human";
  Scores scores_;
  int free_points_ = 0;
  std::optional<Stat> explained_;
  TextView info_view_;
  Finish finish_;
};

/// The bonus of a score in two characters or more: "+3", "-1", " 0".
std::string format_bonus(int score);

}  // namespace tarnwick
