#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// A header text, a marker line, and a chunk of bytes. The marker is "CHUNKBYTES_RAW <n>" before a raw chunk and
/// "CHUNKBYTES <n>" before one compressed with zlib.
struct ChunkedFile {
  std::string header;
  std::string chunk;
};

enum class ChunkForm { Raw, Compressed };

/// The chunk comes back decompressed. Throws Error for an unreadable file, a missing marker or a damaged chunk.
ChunkedFile read_chunked_file(const std::string& path);

/// Reads no further than the marker. Nothing for an unreadable file or one without a marker.
std::optional<std::string> read_chunked_header(const std::string& path);

/// The bytes of such a file, for write_file.
std::string chunked_file_bytes(std::string_view header, std::string_view chunk, ChunkForm form = ChunkForm::Raw);

}  // namespace tarnwick
