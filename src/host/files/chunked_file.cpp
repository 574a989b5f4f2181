/*
 * Reads and builds files made of a header text, a marker line and a chunk of bytes. Both readers
 * share read_through_marker(), which stops the stream just after the marker line, so that whatever
 * is left is the chunk. The size on the marker line is written but not read back: the chunk runs
 * to the end of the file.
 */
#include "host/files/chunked_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "host/files/deflate.h"
#include "util/error.h"

namespace tarnwick {
namespace {

constexpr std::string_view raw_marker = "CHUNKBYTES_RAW ";
constexpr std::string_view compressed_marker = "CHUNKBYTES ";

struct Header {
  std::string text;
  ChunkForm form;
};

/// Leaves the file at the first byte of the chunk.
std::optional<Header> read_through_marker(std::istream& file) {
  std::string text;
  for (std::string line; std::getline(file, line);) {
    // After a backslash the line break is part of a quoted text, and what follows is no marker.
    if (!text.ends_with("\\\n")) {
      if (line.starts_with(raw_marker)) return Header{std::move(text), ChunkForm::Raw};
      if (line.starts_with(compressed_marker)) return Header{std::move(text), ChunkForm::Compressed};
    }
    // Puts back the line break that getline() took, which the test for a trailing backslash also
    // relies on.
    text.append(line) += '\n';
  }
  return std::nullopt;
}

}  // namespace

ChunkedFile read_chunked_file(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  if (!file) fail(fmt::format("Cannot read {}.", path));
  auto header = read_through_marker(file);
  if (!header) fail(fmt::format("{} has no marker line.", path));
  std::optional chunk = std::string{std::istreambuf_iterator<char>{file}, {}};
  if (header->form == ChunkForm::Compressed) chunk = inflated(std::move(*chunk));
  if (!chunk) fail(fmt::format("The compressed chunk of {} is damaged.", path));
  return {std::move(header->text), std::move(*chunk)};
}

std::optional<std::string> read_chunked_header(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  // A file that did not open fails the first getline(), so it too ends as nothing.
  auto header = read_through_marker(file);
  if (!header) return std::nullopt;
  return std::move(header->text);
}

std::string chunked_file_bytes(std::string_view header, std::string_view chunk, ChunkForm form) {
  const bool raw = form == ChunkForm::Raw;
  const std::string stored = raw ? std::string{chunk} : deflated(chunk);
  // The marker counts only at the start of a line. Header "a" and raw chunk "xyz" become "a", a
  // line break, "CHUNKBYTES_RAW 3", a line break and "xyz".
  const std::string_view line_end = header.empty() || header.ends_with('\n') ? "" : "\n";
  return fmt::format("{}{}{}{}\n", header, line_end, raw ? raw_marker : compressed_marker, stored.size()) + stored;
}

}  // namespace tarnwick
