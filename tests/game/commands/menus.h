/*
 * Lets tests compare the lead hero's menus as plain lists of text; both helpers fetch the offers
 * from the game and share one conversion.
 */
#pragma once

#include <string>
#include <vector>

#include "game/action/offers.h"
#include "game/support/scene.h"
#include "util/lists.h"

namespace tarnwick {

/// The entries as the player reads them, the disabled ones in brackets.
inline std::vector<std::string> entries(const std::vector<Offer>& offers) {
  return transformed_array(offers, [](const Offer& offer) {
    // An offer holds either a reason or an action, so no text means the action can be read.
    const auto* reason = std::get_if<std::string>(&offer);
    return reason ? "(" + *reason + ")" : std::get<ActionRef>(offer)->name;
  });
}

inline std::vector<std::string> menu(Scene& scene, Entity& target) {
  return entries(ValidActions(scene.game, scene.hero(), target));
}

inline std::vector<std::string> item_menu(Scene& scene, Entity& item) {
  return entries(ValidItemActions(scene.game, scene.hero(), item));
}

}  // namespace tarnwick
