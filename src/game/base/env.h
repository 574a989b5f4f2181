#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/cursor.h"
#include "game/base/fwd.h"
#include "game/base/vocabulary.h"
#include "util/grid.h"

namespace tarnwick {

class Value;

enum class AmbientLoop { Stream, Shore, Cave, Night };
constexpr auto enum_names(AmbientLoop) { return names("stream", "shore", "cave", "night"); }

/// Levels 1 to 10; 0 for a loop that is not heard.
using AmbientLevels = EnumArray<AmbientLoop, int>;

struct EnvCell {
  /// 0 under the open sky, 1 where no ambient light falls.
  int environment = 0;
  std::optional<AmbientLevels> sounds;
  std::optional<Footstep> footstep;
  bool hide_map = false;
  std::string song;

  friend bool operator==(const EnvCell&, const EnvCell&) = default;
};

/// Whose turn it is, the fight if there is one, and what each cell sounds like.
class Env {
 public:
  explicit Env(Game& game);
  ~Env();

  bool combat = false;
  /// Counted over this run, and not saved. Kills are the main party's, and deaths those of its members.
  int fights = 0;
  int kills = 0;
  int deaths = 0;
  int stairs_taken = 0;
  /// Highest initiative first.
  std::vector<EntityRef> order;
  /// The place in `order` whose turn it is, counted from 1; 0 outside a fight.
  int actor_index = 0;
  std::vector<PartyRef> teams;
  /// Written only by the actor switch.
  EntityRef actor;
  Cursor* actor_cursor = nullptr;
  /// The spell-retain pool that all casters share, 0 to 99.
  int retain = 0;
  bool force_end = false;
  bool skip_save_game = false;
  /// From the death of the last hero until the player takes a road on the death screen. A save then would write the
  /// killers in the heroes' place and take the reload away.
  bool party_fallen = false;
  int step_frac = 0;
  /// By map cell; empty until a world is generated or loaded.
  Grid<EnvCell> map;
  /// Those who died since the last round of exploration. Whoever still deals with one need not own it.
  std::vector<EntityRef> fallen;

  void load_cursors();
  Cursor& cursor(CursorColor color);
  bool is_actor(const Entity& entity) const { return actor.get() == &entity; }
  /// `actor`, which must be there.
  Entity& current_actor() const;
  /// Puts the actor switch at the head of the queue.
  void set_actor(Entity& character);
  /// Charges a finished action to its actor.
  void did_action(const Action& action);

  // environment/combat.cpp
  /// Starts a fight, or lets one of the first two parties join the running one.
  void initiate_combat(const std::vector<PartyRef>& parties, bool unarchiving = false);
  void end_combat();
  bool is_fighting(const Party& party) const;
  void insert_combatant(Entity& character);
  /// When it is the character's own turn, the next combatant still gets the next one.
  void remove_combatant(const Entity& character);
  /// The one at `actor_index`, or null.
  EntityRef combatant() const;
  /// Answers whose turn it is.
  EntityRef begin_turn();
  /// Ends the turn at `actor_index`. False when that was the round's last, and the index is past the order.
  bool advance_order();
  bool check_combat_over();
  bool check_all_enemies_dead();
  bool char_does_see_enemy(const Entity& character) const;
  bool check_party_did_see_enemies() const;
  void print_order() const;
  /// Nil outside a fight.
  Value archive_combat() const;
  void unarchive_combat(const Value& record);

  // environment/awareness.cpp
  /// The party's look-around.
  void update_awareness();
  /// Outlines the things on `cells` that are worth a look. Without a value the spotter's skill counts.
  void spot_interesting(const Entity& spotter, const std::vector<Point>& cells, std::optional<double> spot = {},
                        const std::vector<std::string>& idents = {});
  /// Takes off every outline and health meter that the party's looks gave to what is not of the party: after a reload
  /// it has seen nothing yet, as after a load, which saves none of them.
  void forget_spotted();

  // environment/steps.cpp
  void take_step(Entity& character);
  /// Walks the previewed path if there is one, whatever the cell. Without a character, `actor` walks.
  void move_actor(Point cell, Entity* character = nullptr);
  /// Marks the save block that holds the cell. Changes to the map and to containers do this by themselves.
  void touch(Point cell);
  const EnvCell& cell_at(Point cell) const;
  void do_env_sfx(Point cell);
  std::optional<Footstep> get_step_sound(Point cell) const;
  /// Shows the minimap, unless the player switched it off or the cell hides it.
  void update_minimap(Point cell);

  // environment/retain.cpp
  void increase_retain(int ingredients);
  void decrease_retain(int ingredients);
  void decrement_retain() { decrease_retain(1); }

 private:
  Game& game_;
  std::vector<Cursor> cursors_;
  ActionRef actor_switch_;
  std::vector<EntityRef> spotted_;
  bool no_visible_enemies_ = false;
  /// The combatant whose turn it is has left `order`, and `actor_index` already names the next.
  bool turn_vacated_ = false;
};

}  // namespace tarnwick
