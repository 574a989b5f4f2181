#include "host/files/disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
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

/// Begins the name under which a file is written before it takes its own.
constexpr std::string_view unfinished_prefix = ".writing-";

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::error_code last_error() { return {errno, std::generic_category()}; }

void check(const std::error_code& error, std::string_view deed, const std::string& path) {
  if (error) fail(fmt::format("Cannot {} {}: {}", deed, path, error.message()));
}

/// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

/// Empty when the whole file was read. Only a regular file is read, since a pipe or a device may never end; and
/// nothing far larger than the game ever writes.
std::string read_into(std::string& bytes, const std::string& path) {
  // Not blocking, so that opening a pipe does not wait for a writer.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (!file) return last_error().message();
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return last_error().message();
  if (!S_ISREG(status.st_mode)) return "it is not a regular file";
  if (status.st_size > largest_file) return "it is too large";
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 1 << 16> piece;
  while (true) {
    const ssize_t count = ::read(file.get(), piece.data(), piece.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return last_error().message();
    if (count == 0) return {};
    bytes.append(piece.data(), static_cast<std::size_t>(count));
    if (std::ssize(bytes) > largest_file) return "it is too large";
  }
}

/// Asks that what was written to the descriptor be on the disk before this returns.
bool flush_to_disk(int fd) {
#if defined(__APPLE__)
  return ::fsync(fd) == 0;
#else
  return ::fdatasync(fd) == 0;
#endif
}

/// Starts putting the content on the disk without waiting, so that the later flushes of many files share the
/// disk's work.
void start_flushing(int fd) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  static_cast<void>(fd);
#endif
}

/// Where a whole file system is flushed in one call, which costs the disk about as much as the flush of one file, many
/// files are put on the disk at once. Elsewhere each is flushed on its own.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
constexpr bool flushes_file_systems = true;
#else
constexpr bool flushes_file_systems = false;
#endif

/// In a browser the files are kept in memory until they are committed as a whole, and nothing is flushed.
#if defined(__EMSCRIPTEN__)
constexpr bool flushes = false;
#else
constexpr bool flushes = true;
#endif

/// The file systems that hold some folders, to be flushed at once. Each is opened before anything is written to it,
/// since a flush only tells of the failures to write that came after its descriptor was opened.
class FileSystems {
 public:
  std::error_code add(const std::string& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return {};
    auto opened = std::make_unique<Descriptor>(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!*opened || ::fstat(opened->get(), &status) != 0) return last_error();
    folders_.push_back(folder);
    if (std::find(devices_.begin(), devices_.end(), status.st_dev) != devices_.end()) return {};
    devices_.push_back(status.st_dev);
    opened_.push_back(std::move(opened));
    return {};
  }

  /// Content and names alike.
  std::error_code flush() const {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    for (const auto& each : opened_) {
      if (::syncfs(each->get()) != 0) return last_error();
    }
#endif
    return {};
  }

 private:
  std::vector<std::string> folders_;
  std::vector<dev_t> devices_;
  std::vector<std::unique_ptr<Descriptor>> opened_;
};

/// The folder that a file is written in.
std::string folder_of(const std::string& path) {
  const fs::path folder = fs::path{path}.parent_path();
  return folder.empty() ? "." : folder.string();
}

/// Written but not yet flushed, under a name of its own in the folder of `path`.
struct Unflushed {
  std::string temporary;
  std::string path;
  File file;
};

/// The file stays open for a flush of its own, unless its file system is flushed as a whole.
std::error_code write_unflushed(Unflushed& written, std::string_view bytes, bool keep_open) {
  written.file.reset(std::fopen(written.temporary.c_str(), "wb"));
  if (!written.file) return last_error();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), written.file.get()) != bytes.size()) {
    return last_error();
  }
  // A full disk may only show when the last buffer is flushed.
  if (std::fflush(written.file.get()) != 0) return last_error();
  start_flushing(fileno(written.file.get()));
  if (!keep_open && std::fclose(written.file.release()) != 0) return last_error();
  return {};
}

/// The content must be on the disk before the name that makes it count, or a power cut could leave a file of the
/// right name and no content.
std::error_code flush_and_name(Unflushed& written) {
  if (written.file) {
    if (flushes && !flush_to_disk(fileno(written.file.get()))) return last_error();
    if (std::fclose(written.file.release()) != 0) return last_error();
  }
  if (written.temporary == written.path) return {};
  std::error_code error;
  fs::rename(written.temporary, written.path, error);
  return error;
}

enum class Naming {
  /// Each file is written under a temporary name, which it leaves for its own once it is on the disk.
  Temporary,
  /// Each is written under its own name, and the names are put on the disk with the content.
  Own,
};

/// Writes them all before waiting for the disk, then names them. Either all are written, or none is left but those
/// named before the failure.
void write_batch(const std::vector<std::pair<std::string, std::string_view>>& files, Naming naming) {
  // Flushed one by one, they are all open at once, and so many stay well within what any system allows.
  constexpr std::size_t at_once = 64;
  const bool at_one_stroke = flushes_file_systems && (files.size() > 1 || naming == Naming::Own);
  if (!at_one_stroke && files.size() > at_once) {
    for (std::size_t first = 0; first < files.size(); first += at_once) {
      const auto end = files.begin() + static_cast<std::ptrdiff_t>(std::min(files.size(), first + at_once));
      write_batch({files.begin() + static_cast<std::ptrdiff_t>(first), end}, naming);
    }
    return;
  }
  FileSystems systems;
  std::vector<Unflushed> written;
  written.reserve(files.size());
  std::error_code error;
  std::string failed;
  for (const auto& [path, bytes] : files) {
    if (at_one_stroke) error = systems.add(folder_of(path));
    if (!error) {
      // The name shares nothing with the final one, so that no filtered listing finds what a crash left behind.
      const auto temporary =
          naming == Naming::Own
              ? fs::path{path}
              : fs::path{path}.replace_filename(fmt::format("{}{}-{}", unfinished_prefix, getpid(), written.size()));
      Unflushed& next = written.emplace_back(Unflushed{temporary.string(), path, nullptr});
      error = write_unflushed(next, bytes, !at_one_stroke);
    }
    if (error) {
      failed = path;
      break;
    }
  }
  if (!error && at_one_stroke) {
    error = systems.flush();
    if (error) failed = files.front().first;
  }
  for (Unflushed& each : written) {
    if (!error) {
      error = flush_and_name(each);
      if (error) failed = each.path;
    }
    if (error) {
      each.file.reset();
      std::remove(each.temporary.c_str());
    }
  }
  check(error, "write", failed);
  // Flushed one by one, the names are not yet on the disk.
  if (naming == Naming::Own && flushes && !at_one_stroke) {
    std::vector<std::string> folders;
    for (const auto& [path, bytes] : files) {
      if (std::find(folders.begin(), folders.end(), folder_of(path)) == folders.end()) {
        folders.push_back(folder_of(path));
      }
    }
    for (const std::string& folder : folders) sync_folder(folder);
  }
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

bool anything_at(const std::string& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string read_file(const std::string& path) {
  std::string bytes;
  if (const std::string problem = read_into(bytes, path); !problem.empty()) {
    fail(fmt::format("Cannot read {}: {}", path, problem));
  }
  return bytes;
}

std::optional<std::string> try_read_file(const std::string& path) {
  std::string bytes;
  if (!read_into(bytes, path).empty()) return std::nullopt;
  return bytes;
}

void sync_folder(const std::string& path) {
#if defined(__EMSCRIPTEN__)
  // A browser keeps the files in memory until they are committed as a whole.
  static_cast<void>(path);
#else
  const Descriptor folder{::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (!folder || (::fsync(folder.get()) != 0 && errno != EINVAL)) check(last_error(), "flush", path);
#endif
}

void write_file(const std::string& path, std::string_view bytes) { write_files({{path, bytes}}); }

void write_files(const std::vector<std::pair<std::string, std::string_view>>& files) {
  write_batch(files, Naming::Temporary);
}

void write_new_files(const std::vector<std::pair<std::string, std::string_view>>& files) {
  write_batch(files, Naming::Own);
}

void put_mark(const std::string& path) {
  const Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (!file) check(last_error(), "write", path);
}

void delete_unfinished_writes(const std::string& folder) {
  for (const std::string& name : list_files(folder, unfinished_prefix)) {
    if (name.starts_with(unfinished_prefix)) delete_file(as_folder(folder) + name);
  }
}

void move_file(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  check(error, fmt::format("move {} to", from), to);
}

std::string move_aside(const std::string& path, std::string_view ending) {
  std::string aside = path + std::string{ending};
  for (int number = 2; anything_at(aside); ++number) aside = fmt::format("{}{}{}", path, ending, number);
  move_file(path, aside);
  return aside;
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
