/*
 * Works out how much light a character gives off and how light and distance affect what it
 * notices. `update_light` brings a character's light source and image into line with its state,
 * using `light_radius` for the strength. `spot_mod` and `can_see` then read the host's lighting,
 * so it has to be up to date before they are asked.
 */
#include "game/character/perception.h"

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

// In `spot_mod`, light 5 at distance 5 adds nothing either way.
constexpr int neutral_light = 5;
constexpr double neutral_distance = 5;

}  // namespace

// Sneaking ignores a lit item. With darkvision 6, an item of intensity 5 gives 5 + 1 = 6, and
// without one the radius is 2 + 3 = 5.
int light_radius(const Entity& character) {
  const Character& record = *character.character;
  const int darkvision = skill(character, Skill::Darkvision);
  if (!record.is_sneaking && record.light_item && record.light_item->state == State::Lit) {
    return record.light_item->item->intensity + floor_div(darkvision, 4);
  }
  return 2 + floor_div(darkvision, 2);
}

void update_light(Game& game, Entity& character, bool force) {
  const Character& record = *character.character;
  if (!character.light_source && (force || in_main_party(character))) {
    character.light_source = game.host.light.add_source(character.cell(), 1);
    character.light_source->follow(character);
  }
  if (const auto& light = character.light_source) {
    light->is_virtual = record.is_sneaking;
    light->intensity = light_radius(character);
    // A sneaking character's light is on just while it is the actor.
    light->lit = !record.is_sneaking || game.env.is_actor(character);
  }
  character.show_image(record.is_sneaking ? record.sneaking_sprite : record.natural_sprite);
  // Depends on the current actor, who need not be the character being updated.
  game.host.light.shaded = game.env.actor && game.env.actor->character->is_sneaking;
}

void extinguish_light(Entity& character) {
  // The source is kept, so `update_light` can light it again.
  if (character.light_source) character.light_source->lit = false;
}

void drop_light(Game& game, Entity& character) {
  if (!character.light_source) return;
  character.light_source = nullptr;
  game.host.light.update();
}

double spot_mod(const Game& game, const Entity& character, Point cell, std::optional<double> light_level) {
  constexpr double hopeless = -20;
  if (character.character->temp.blind) return hopeless;
  const double light = light_level ? *light_level : game.host.light.level(cell);
  const double nearness = neutral_distance - Distance(character.cell(), cell);
  // Nearness counts squared up close but singly beyond 5. With light 7 and darkvision 3, distance
  // 2 gives 9 + 4 + 1 = 14, and distance 8 gives -3 + 4 + 1 = 2.
  return (nearness >= 0 ? nearness * nearness : nearness) + (light - neutral_light) * 2 +
         floor_div(skill(character, Skill::Darkvision), 3);
}

bool can_see(const Game& game, const Entity& character, const Entity& entity) {
  constexpr double shows_anything = 3;
  const auto talent = [](const Entity& who, Skill which) { return std::max(skill(who, which), 0); };
  // A spot skill of 2 at distance 4 from something that doesn't sneak needs 5 - 2 + 4 - 5 = 2.
  // Negative skills count as 0, and the clamp keeps even the best sneaker from needing more than
  // 3.
  const double needed = neutral_light - talent(character, Skill::Darkvision) - talent(character, Skill::Spot) +
                        (entity.character ? talent(entity, Skill::Sneak) : 0) + Distance(character, entity) -
                        neutral_distance;
  return game.host.light.player_can_see(entity.cell(), ceil_int(std::clamp(needed, 0.0, shows_anything)));
}

}  // namespace tarnwick
