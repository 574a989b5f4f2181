#pragma once

#include <stdexcept>
#include <string_view>

namespace tarnwick {

/// A broken invariant or unusable input. The game recovers from these, so they are thrown in every build.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(std::string_view message);

template <class Condition>
void require(const Condition& condition, std::string_view message) {
  if (!condition) fail(message);
}

}  // namespace tarnwick
