#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/base/entity.h"
#include "game/character/missile.h"

namespace tarnwick {

// The steps that several spells share.

/// For sounds that would drown the others at full volume.
inline constexpr double soft_volume = 0.5;
/// How long the result of a spell stays in view before the game goes on.
inline constexpr int afterglow = 500;

/// One for each cell that holds a creature, in the order of the cells.
std::vector<EntityRef> creatures_on(const Game& game, const std::vector<Point>& cells);
/// The rest of its party, nearest first.
std::vector<EntityRef> mates_by_distance(Entity& creature);

/// d20 plus the bonus.
int saving_throw(Game& game, int bonus);
int saving_throw(Game& game, const Entity& creature, Stat which);
/// A saving throw to stay on its feet.
int balance_throw(Game& game, const Entity& creature, int bonus);

enum class Shown { Always, IfSeen };

void announce_save(Game& game, const Entity& creature, Shown shown);
/// Only inside an action.
void strike_blind(Game& game, Entity& creature, int rounds, Shown shown);
/// False when it stays up for being immune.
bool trip(Game& game, Entity& creature, Shown shown);

/// Sounds, and flies to its end. Only inside an action.
void shoot_bolt(Game& game, MissileKind kind, std::string_view sound, Point from, Point to);
/// Plays on while the spell goes ahead.
void play_in_background(Game& game, Point cell, std::string_view effect);

bool is_breakable(const EntityRef& object);
/// The object decides what the damage does to it.
void batter(Game& game, const EntityRef& object, Entity* dealer, const DamageList& damage);

/// Lights a cell for as long as it lives.
class Glare {
 public:
  Glare(Game& game, Point cell, double intensity);
  Glare(const Glare&) = delete;
  Glare& operator=(const Glare&) = delete;
  ~Glare();

 private:
  Game& game_;
  std::shared_ptr<LightSource> source_;
};

}  // namespace tarnwick
