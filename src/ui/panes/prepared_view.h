#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "ui/widgets/control.h"

namespace tarnwick {

class Label;
class Menu;
struct Spell;

/// The picker from which a caster casts: a column for each level of which it has a spell prepared.
class PreparedView : public Control {
 public:
  explicit PreparedView(Ui& ui);

  /// Fills the picker and, unless nothing is prepared, shows it in the middle of the screen.
  void open_for(Entity& caster);
  /// Closes it without casting, and brings back the bar if opening it put the bar away.
  void cancel();

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  std::shared_ptr<Menu> make_column(Entity& caster, int level);
  void lay_out(const Entity& caster, const std::vector<std::shared_ptr<Menu>>& columns);
  void click_spell(Entity& caster, const Spell& spell);
  /// A spell greyed for want of time says so.
  void click_greyed(const Entity& caster, const Spell& spell);
  void say_why(std::string_view why);
  void explain();
  void click_cancel();

  bool took_the_bar_ = false;
  std::shared_ptr<Label> why_;
};

}  // namespace tarnwick
