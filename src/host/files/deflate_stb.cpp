// Emscripten comes without zlib, so the browser borrows the PNG codec's reader and writer of the same format.
#ifdef __EMSCRIPTEN__

#include <stb/stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "host/files/deflate.h"
#include "util/error.h"

extern "C" unsigned char* stbi_zlib_compress(unsigned char* bytes, int count, int* packed_count, int quality);

namespace tarnwick {
namespace {

using Buffer = std::unique_ptr<char, decltype(&std::free)>;

/// The Adler-32 sum that ends a stream, which this reader does not check by itself.
std::string checksum(std::string_view bytes) {
  constexpr std::uint32_t modulus = 65521;
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const unsigned char byte : bytes) {
    low = (low + byte) % modulus;
    high = (high + low) % modulus;
  }
  return {static_cast<char>(high >> 8), static_cast<char>(high), static_cast<char>(low >> 8), static_cast<char>(low)};
}

}  // namespace

std::string deflated(std::string_view bytes) {
  constexpr int quickest = 5;
  auto* const source = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  int size = 0;
  const Buffer packed{
      reinterpret_cast<char*>(stbi_zlib_compress(source, static_cast<int>(bytes.size()), &size, quickest)), std::free};
  require(packed != nullptr, "Cannot compress a chunk.");
  return std::string(packed.get(), size);
}

std::optional<std::string> inflated(std::string packed) {
  int size = 0;
  const Buffer unpacked{stbi_zlib_decode_malloc(packed.data(), static_cast<int>(packed.size()), &size), std::free};
  if (!unpacked) return std::nullopt;
  std::string bytes(unpacked.get(), size);
  if (!packed.ends_with(checksum(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace tarnwick

#endif
