#include "host/files/disk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "util/error.h"
#include "util/text.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::error_code last_error() { return {errno, std::generic_category()}; }

void check(const std::error_code& error, std::string_view deed, const std::string& path) {
  if (error) fail(fmt::format("Cannot {} {}: {}", deed, path, error.message()));
}

std::error_code read_into(std::string& bytes, const std::string& path) {
  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return last_error();
  std::array<char, BUFSIZ> piece;
  while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
    bytes.append(piece.data(), count);
  }
  return std::ferror(file.get()) ? last_error() : std::error_code{};
}

std::error_code write_in_place(const std::string& path, std::string_view bytes) {
  File file{std::fopen(path.c_str(), "wb")};
  if (!file) return last_error();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return last_error();
  // A full disk may only show when the last buffer is flushed.
  return std::fclose(file.release()) != 0 ? last_error() : std::error_code{};
}

std::vector<std::string> list_entries(const std::string& folder, fs::file_type type, std::string_view filter) {
  std::vector<std::string> names;
  if (!folder_exists(folder)) return names;
  std::error_code error;
  for (fs::directory_iterator entry{folder, error}; !error && entry != fs::directory_iterator{};
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    std::error_code vanished;
    if (contains(name, filter) && entry->status(vanished).type() == type) names.push_back(std::move(name));
  }
  check(error, "list", folder);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool file_exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool folder_exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::string read_file(const std::string& path) {
  std::string bytes;
  check(read_into(bytes, path), "read", path);
  return bytes;
}

std::optional<std::string> try_read_file(const std::string& path) {
  std::string bytes;
  if (read_into(bytes, path)) return std::nullopt;
  return bytes;
}

void write_file(const std::string& path, std::string_view bytes) {
  // The name shares nothing with the final one, so that no filtered listing finds what a crash left behind.
  const std::string temporary = fs::path{path}.replace_filename(fmt::format(".writing-{}", getpid())).string();
  std::error_code error = write_in_place(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) std::remove(temporary.c_str());
  check(error, "write", path);
}

void move_file(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  check(error, fmt::format("move {} to", from), to);
}

bool delete_file(const std::string& path) {
  std::error_code error;
  const bool existed = fs::remove(path, error);
  check(error, "delete", path);
  return existed;
}

void create_folder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (!folder_exists(path)) check(error ? error : std::make_error_code(std::errc::not_a_directory), "create", path);
}

void delete_folder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  check(error, "delete", path);
}

std::vector<std::string> list_files(const std::string& folder, std::string_view filter) {
  return list_entries(folder, fs::file_type::regular, filter);
}

std::vector<std::string> list_folders(const std::string& folder) {
  return list_entries(folder, fs::file_type::directory, {});
}

std::string as_folder(std::string path) {
  if (path.empty()) return "./";
  if (!path.ends_with('/')) path += '/';
  return path;
}

TemporaryFolder::TemporaryFolder() {
  std::error_code error;
  path_ = (fs::temp_directory_path(error) / "tarnwick-XXXXXX").string();
  if (!error && !mkdtemp(path_.data())) error = last_error();
  check(error, "create", path_);
  path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace tarnwick
