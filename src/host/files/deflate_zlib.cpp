/*
 * Packs and unpacks zlib streams with zlib itself, in one call for packing and piece by piece for
 * unpacking, where the final size is not known beforehand.
 */
#ifndef __EMSCRIPTEN__

#include <zlib.h>

#include <array>
#include <cstdio>

#include "host/files/deflate.h"
#include "util/error.h"

namespace tarnwick {

std::string deflated(std::string_view bytes) {
  // Goes in as the room available, the worst case, and comes back as the length used, to which the
  // string is then cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  const int status = compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                              reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  require(status == Z_OK, "Cannot compress a chunk.");
  packed.resize(size);
  return packed;
}

std::optional<std::string> inflated(std::string packed) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string bytes;
  std::array<char, BUFSIZ> piece;
  int status = inflateInit(&stream);
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = piece.size();
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(piece.data(), piece.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  // A stream cut short ends the loop with an error instead of Z_STREAM_END, so partial output is
  // never returned.
  if (status != Z_STREAM_END) return std::nullopt;
  return bytes;
}

}  // namespace tarnwick

#endif
