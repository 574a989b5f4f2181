/*
 * Declares the function that registers each spell, with the ranges they share and the template
 * they register through. add_spell() ties a spell's data to the class that carries out its casts.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/magic/cast.h"

namespace tarnwick {

inline constexpr double short_range = 3;
inline constexpr double long_range = 15;

/// Registers a spell whose casts are of that class.
template <class Kind>
void add_spell(Game& game, Spell spell) {
  // Kind must be constructible from a game and a spell, which the inherited constructors of the
  // spell classes provide. The factory is set before the spell is moved into the registry, and it
  // makes a new object for each cast.
  spell.new_cast = [](Game& owner, const Spell& self) -> CastRef { return std::make_shared<Kind>(owner, self); };
  game.spells.add(std::move(spell));
}

void add_acid(Game& game);
void add_banish(Game& game);
void add_blast(Game& game);
void add_bolt(Game& game);
void add_chain_bolt(Game& game);
void add_charm(Game& game);
void add_curse(Game& game);
void add_drain(Game& game);
void add_escape(Game& game);
void add_fireball(Game& game);
void add_flash(Game& game);
void add_golem(Game& game);
void add_heal(Game& game);
void add_heal_all(Game& game);
void add_iceray(Game& game);
void add_portal(Game& game);
void add_psybomb(Game& game);
void add_push(Game& game);
void add_quicken(Game& game);
void add_shield(Game& game);
void add_undead(Game& game);
void add_vision(Game& game);
void add_web(Game& game);

}  // namespace tarnwick
