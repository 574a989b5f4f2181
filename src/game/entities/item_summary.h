/*
 * Declares the short text of an item's figures, chosen by kind.
 */
#pragma once

#include <string>

#include "game/base/entity.h"

namespace tarnwick {

std::string item_summary(const Entity& item, Summary kind);

}  // namespace tarnwick
