#pragma once

#include <memory>
#include <string>

#include "ui/panes/touch_ui.h"

namespace tarnwick {

class Collection;
class PartyRow;
struct Spell;

/// The left pane, where a member prepares spells from the party's mushrooms, or queues them until there are enough.
class Spellbook : public TouchPane {
 public:
  explicit Spellbook(Ui& ui);

  void set_character(Entity& caster) override;
  void draw(Drawing& drawing) override;

 private:
  void click_level_tab(int level);
  void click_known(const Spell& spell);
  void click_prepared(const Spell& spell);
  void click_queued(const Spell& spell);
  void prepare_or_queue(const Spell& spell);
  void turn_down(std::string why);

  void fill_known();
  void fill_column(int level);
  void refresh();
  void draw_costs(Drawing& drawing) const;
  void draw_column_rules(Drawing& drawing) const;

  EntityRef caster_;
  int level_shown_ = 1;
  const Spell* selected_ = nullptr;
  /// The spell whose cost is shown: in help mode that need not be the selected one.
  const Spell* priced_ = nullptr;
  /// Why the last tap did nothing. The pane says it where its hint stands, since it may hide the hero.
  std::string turned_down_;
  std::shared_ptr<Box> known_;
  std::shared_ptr<Box> columns_;
  std::shared_ptr<PartyRow> party_;
  std::shared_ptr<Collection> recipe_;
};

}  // namespace tarnwick
