#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/platform.h"
#include "util/geometry.h"

namespace tarnwick {

enum class Profile { Desktop, Phone };

/// What the command line asks for.
struct Options {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> data_dir;
  Profile profile = Profile::Desktop;
  /// In pixels. The phone profile has one of its own.
  std::optional<Size> size;
  /// For a program that takes one.
  std::string operand;
  /// The answer to --help or --version. When there is one, the program prints it and does nothing else.
  std::optional<std::string> reply;
};

struct Program {
  std::string name;
  std::string description;
  /// The name of its one operand; empty when it takes none.
  std::string operand;
};

/// A bad option is an Error whose message is one line.
Options parse_options(const Program& program, int argc, const char* const* argv);

/// Makes the folder, sweeps out what writes cut off in it left, and proves that it can be written. Returns it as a
/// folder path. Throws Error when it cannot be written.
std::string writable_folder(const std::string& path);

/// Fills in what the options leave open, finds the resources beside the running program, and makes the data folder.
/// Throws Error when there are no resources or the data folder cannot be written.
Platform prepare_platform(const Options& options);

}  // namespace tarnwick
