#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// The bytes as a zlib stream.
std::string deflated(std::string_view bytes);
/// Nothing when the stream is damaged.
std::optional<std::string> inflated(std::string packed);

}  // namespace tarnwick
