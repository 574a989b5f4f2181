/*
 * Extends the test scene with spell casting: a cast is made from a spell's ident, given a fixed
 * power and performed inside act, with the player's taps set beforehand. A fight is staged by
 * writing the combat state directly instead of starting one.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/character/party.h"
#include "game/magic/cast.h"
#include "game/support/scene.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {

class CastingScene : public Scene {
 public:
  using Scene::Scene;

  CastRef prepare_cast(std::string_view ident, int power, Entity& caster, Target target = {}) {
    CastRef cast = make_cast(game, game.spells.at(ident), caster, std::move(target));
    // A fixed power keeps the caster's ranks, bonuses and modifiers out of the result, so a test
    // can work its numbers out from the dice.
    cast->fixed_power = power;
    return cast;
  }

  /// The leader casts, and the player taps these cells.
  Directive cast(std::string_view ident, int power, std::initializer_list<Point> taps) {
    frontend.taps = taps;
    Outcome outcome;
    act([&] { outcome = prepare_cast(ident, power, hero())->perform(); });
    return outcome.directive;
  }

  /// A fight with no driver, in which nobody takes a turn.
  void stage_fight(std::vector<EntityRef> order) {
    game.env.combat = true;
    game.env.order = std::move(order);
    game.env.actor_index = 1;
    game.env.teams = {game.main_party.ref(), enemy_party().ref()};
  }

  bool said(std::string_view text) { return has_item(floated(), text); }
};

inline int hp(const Entity& creature) { return creature.character->hp.current; }

inline void toughen(Entity& creature) { creature.character->hp = {200, 200}; }

}  // namespace tarnwick
