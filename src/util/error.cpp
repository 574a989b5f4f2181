/*
 * Throws an Error that holds its own copy of the message, so the caller's text need not outlive
 * the call.
 */
#include "util/error.h"

#include <string>

namespace tarnwick {

void fail(std::string_view message) { throw Error{std::string{message}}; }

}  // namespace tarnwick
