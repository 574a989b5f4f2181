/*
 * Declares the draw of a random message for one of three occasions.
 */
#pragma once

#include <string_view>

#include "util/random.h"

namespace tarnwick {

enum class MessageKind { Start, Death, MemberDeath };

std::string_view random_message(Random& random, MessageKind kind);

}  // namespace tarnwick
