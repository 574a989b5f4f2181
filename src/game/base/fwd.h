/*
 * Lets headers name these classes and hold shared or weak pointers without their definitions.
 */
#pragma once

#include <memory>

namespace tarnwick {

class Action;
class Entity;
class Game;
class Party;

using ActionRef = std::shared_ptr<Action>;
using EntityRef = std::shared_ptr<Entity>;
using EntityLink = std::weak_ptr<Entity>;
using PartyRef = std::shared_ptr<Party>;

}  // namespace tarnwick
