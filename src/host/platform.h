#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// What the game is running on. Fixed for the run.
struct Platform {
  /// Mouse and keyboard, also in a browser. Otherwise the game is played by touch.
  bool desktop = true;
  bool web = false;
  bool android = false;

  /// Folders end with a slash, so a file's name can be appended. Without a resource folder the host is blank and mute.
  std::string data_folder;
  std::string application_folder;
  std::string resource_folder;
  std::string script_folder;

  /// A build setting. Empty when the game has no web site.
  std::string home_page;

  std::uint32_t seed = 1;

  bool phone() const { return !desktop; }
  bool editor_enabled() const { return desktop && !web; }
};

}  // namespace tarnwick
