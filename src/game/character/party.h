#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/entity.h"

namespace tarnwick {

enum class Mode { Attack, Defend, Heal, Panic };
constexpr auto enum_names(Mode) { return names("attack", "defend", "heal", "panic"); }

/// Whether something has changed since the last save.
enum class Touched { No, Yes, Combat };

inline constexpr std::string_view main_party_ident = "main_party";

/// Heroes or creatures of one allegiance. Always owned by a PartyRef.
class Party : public std::enable_shared_from_this<Party> {
 public:
  struct Attitude {
    std::weak_ptr<Party> towards;
    double affinity = 0;
  };

  Party(Game& game, std::string ident);

  std::string ident;
  /// The first leads.
  std::vector<EntityRef> members;
  std::vector<Attitude> awareness;
  double morale = 1;
  std::optional<Mode> mode;
  std::optional<int> original_size;
  Touched touched = Touched::No;
  std::optional<Faction> faction;
  std::optional<Point> last_warp_stone;

  /// The members in the places that the party's file gives them, as the last save wrote it or the load read it. The
  /// files name a creature by its place, so a reload tells by these which of the reloaded members stands for whom, and
  /// a load whom a file means. A hero that the load left out, fallen under permadeath, keeps its place empty.
  std::vector<EntityLink> members_as_saved;

  /// These are used by the main party only.
  std::vector<EntityRef> keys;
  std::vector<int> key_history;
  int summoned_party_count = 0;
  bool permadeath = false;
  bool gathering = false;
  /// Those who left since the last save, the fallen among them, kept so that a reload can still tell which hero a
  /// creature knew. Never saved.
  std::vector<EntityRef> left_since_save;

  PartyRef ref() { return shared_from_this(); }
  bool is_main() const;
  int size() const { return static_cast<int>(members.size()); }
  /// Null for an empty party.
  EntityRef leader() const { return members.empty() ? nullptr : members.front(); }
  bool is_member(const Entity& character) const;

  /// The caller has taken it out of its former party. A hero is given a `unique_id` that no other hero of the party
  /// holds, unless it brings one.
  void insert_member(const EntityRef& character);
  void remove_member(Entity& character);
  /// The party is being replaced, so nobody who leaves is remembered.
  void remove_all();

  /// The first question stores the default: -50 towards the main party, otherwise 0.
  double affinity(Party& other);
  /// Starts from 0, not from the default.
  void mod_affinity(Party& other, double change);
  void forget(const Party& other);
  /// Whether the OTHER party's affinity towards this one is 0 or less.
  bool is_hostile(Party& other);

  void set_morale(double value);
  void deactivate_AI();

  /// These two only queue the order.
  void set_leader(Entity& character);
  void gather(bool force = false);
  /// Walks the leader, or in a fight the current actor, along the preview if there is one and otherwise to the cell.
  bool move(Point cell);

  struct Best {
    EntityRef member;
    int value = -100;
  };
  /// Among those who are not waiting.
  Best best_skill(Skill which) const;
  /// By share of hit points, among those near enough to be fed.
  EntityRef weakest_member() const;
  void eat_fruit();

 private:
  Attitude* attitude_towards(const Party& other);
  void identify(Entity& hero);

  Game& game_;
  /// Heroes' ids are numbers counted up over a run; one that left is never followed by another of its id.
  int last_unique_id_ = 0;
};

/// The party of a character that must have one.
Party& party_of(const Entity& character);
bool in_main_party(const Entity& entity);
/// Also true when neither has a party.
inline bool same_party(const Entity& a, const Entity& b) { return a.party() == b.party(); }

/// Names an owner in words, such as "green elves".
std::string description(const Faction& faction);

}  // namespace tarnwick
