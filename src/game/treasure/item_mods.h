#pragma once

#include <string>

#include "game/base/components.h"

namespace tarnwick {

/// One of the item's modifiers, for changing. If the item lacks it, it is added as 0.
inline int& item_mod(Item& item, const std::string& attribute) {
  if (!item.mods) item.mods.emplace();
  return (*item.mods)[attribute].value;
}

}  // namespace tarnwick
