/*
 * Surveys the worlds of a range of seeds one after another, prints each result as soon as it is
 * ready, and ends with a summary. The exit status tells a calling script whether every world
 * passed, and an exception thrown by a survey is printed to stderr and counts as a failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "host/files/disk.h"
#include "survey.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

using Seeds = std::pair<std::uint32_t, std::uint32_t>;

/// False when a world is not connected, has a door in the way without a key to be found, or its making logged a fault.
bool survey_all(Seeds seeds, const std::optional<std::string>& pictures) {
  // An empty range would leave summarize() with no times to take a median from.
  require(seeds.first <= seeds.second, "--seeds: the first seed is above the last");
  if (pictures) create_folder(*pictures);
  std::vector<Survey> surveys;
  // The counter is wider than a seed: with 4294967295 as the last seed, a 32-bit one would wrap to
  // 0 and the loop would never end.
  for (std::uint64_t seed = seeds.first; seed <= seeds.second; ++seed) {
    surveys.push_back(survey_world(static_cast<std::uint32_t>(seed), pictures));
    fmt::print("{}\n", describe(surveys.back()));
    std::fflush(stdout);
  }
  fmt::print("{}\n", summarize(surveys));
  return all_of(surveys, [](const Survey& survey) { return survey.connected() && survey.keys_ok() && !survey.fault; });
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  CLI::App app{
      "Generates worlds, and checks that each can be walked from the cottage to the necromancer and to every "
      "staircase, "
      "finding the keys on the way.",
      "tarnwick-survey"};
  tarnwick::Seeds seeds;
  std::optional<std::string> pictures;
  app.add_option("--seeds", seeds, "The first and the last seed")->required()->delimiter('-')->type_name("A-B");
  app.add_option("--pictures", pictures, "Draws each world from above into this folder")->type_name("DIR");
  CLI11_PARSE(app, argc, argv);
  try {
    return tarnwick::survey_all(seeds, pictures) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-survey: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
