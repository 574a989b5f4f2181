#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/generators/generate_world.h"

namespace tarnwick {

struct Survey {
  std::uint32_t seed = 0;
  GenerationReport report;
  /// Processor time for all the attempts, without the save.
  double milliseconds = 0;
  int creatures = 0;
  /// Of the saved world's files.
  std::size_t fingerprint = 0;
  std::optional<std::string> disconnection;
  std::optional<std::string> missing_key;
  /// The last one that the game logged.
  std::optional<std::string> fault;

  bool first_try() const { return report.built && report.failures.empty(); }
  bool connected() const { return report.built && !disconnection; }
  bool keys_ok() const { return report.built && !missing_key; }
};

/// Generates the seed's world in a game of its own. Given a folder, it also draws the world there.
Survey survey_world(std::uint32_t seed, const std::optional<std::string>& pictures);

/// One line, and an indented one for each thing that went wrong.
std::string describe(const Survey& survey);
std::string summarize(const std::vector<Survey>& surveys);

}  // namespace tarnwick
