#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// Samples a second, of everything that is mixed and played.
inline constexpr int sample_rate = 22050;

/// A mono recording at `sample_rate`.
using Clip = std::vector<std::int16_t>;

/// The value in a Clip that stands for an amplitude of 1.
inline constexpr float full_scale = 32767;

/// Reads 16-bit PCM of any rate and any number of channels. Anything else, or an empty recording, is an Error.
Clip decode_wav(std::string_view bytes);
std::string encode_wav(const Clip& clip);

}  // namespace tarnwick
