/*
 * Makes one world per call in a fresh game with a temporary data folder, and gathers what is
 * learned into a Survey. Generation calls back twice over: once with the built world, which is
 * timed, inspected and perhaps drawn while it is still in the live map, and once with the report.
 * The files are hashed only after the host has gone idle. The text functions then work from the
 * Survey alone.
 */
#include "survey.h"

#include <ctime>

#include "app/options.h"
#include "game/base/game.h"
#include "game/base/startup.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/generators/forest/forest_generator.h"
#include "game/generators/generator.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "inspection.h"
#include "overhead_view.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

double processor_milliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Hashes the contents of the files in listing order, then the hashes of the subfolders as decimal
// text. Names are not hashed, so renaming a file changes the result only if it changes the order.
// The folder needs its trailing separator, because names are appended directly.
std::size_t fingerprint_of(const std::string& folder) {
  std::string bytes;
  for (const std::string& name : list_files(folder)) bytes += read_file(folder + name);
  for (const std::string& name : list_folders(folder))
    bytes += std::to_string(fingerprint_of(as_folder(folder + name)));
  return std::hash<std::string>{}(bytes);
}

void inspect(Survey& survey, const Game& game, const Generator& generator) {
  const Forest& forest = last_forest(generator);
  survey.disconnection = find_disconnection(forest, generator.starting_points);
  survey.missing_key = find_missing_key(forest, generator.starting_points);
  for (const auto& [ident, party] : game.npc.parties) survey.creatures += party->size();
}

}  // namespace

Survey survey_world(std::uint32_t seed, const std::optional<std::string>& pictures) {
  // Declared before the host and the game, so it is destroyed after both.
  const TemporaryFolder data;
  Host host{prepare_platform({.seed = seed, .data_dir = data.path()})};
  Game game{host};
  load_content(game);
  enter_rules(game);
  finish_entering_rules(game);

  Survey survey{.seed = seed};
  const double started = processor_milliseconds();
  const auto on_built = [&](const Generator& generator) {
    // Read before anything else here, so that inspecting and drawing do not count towards the
    // time.
    survey.milliseconds = processor_milliseconds() - started;
    inspect(survey, game, generator);
    if (pictures)
      save_png(overhead_view(game, generator.starting_points),
               fmt::format("{}world{}.png", as_folder(*pictures), seed));
  };
  generate_world(game, game.generators.first(),
                 {on_built, [&](const GenerationReport& report) { survey.report = report; }});
  host.run_until_idle();

  survey.fingerprint = fingerprint_of(data.path());
  if (host.log.faults() > 0) survey.fault = host.log.last_fault();
  return survey;
}

std::string describe(const Survey& survey) {
  const GenerationReport& report = survey.report;
  // A success adds one to the failures: two failed attempts and then a built world give
  // attempts=3.
  std::string text = fmt::format("seed={} attempts={} connected={:d} keys_ok={:d} creatures={} ms={:.0f} files={:016x}",
                                 survey.seed, length(report.failures) + (report.built ? 1 : 0), survey.connected(),
                                 survey.keys_ok(), survey.creatures, survey.milliseconds, survey.fingerprint);
  for (const std::string& failure : report.failures) text += "\n  an attempt failed: " + failure;
  for (const auto& problem : {survey.disconnection, survey.missing_key, survey.fault}) {
    if (problem) text += "\n  " + *problem;
  }
  return text;
}

std::string summarize(const std::vector<Survey>& surveys) {
  // For an even number of worlds this leads to the upper of the two middle times: of four, index
  // 2, the third smallest. The list must not be empty.
  const auto times = sorted(transformed_array(surveys, [](const Survey& survey) { return survey.milliseconds; }));
  const auto count = [&](bool (Survey::*passed)() const) { return count_where(surveys, std::mem_fn(passed)); };
  return fmt::format("worlds={} first_try={} connected={} keys_ok={} median_ms={:.0f}", surveys.size(),
                     count(&Survey::first_try), count(&Survey::connected), count(&Survey::keys_ok),
                     times.at(times.size() / 2));
}

}  // namespace tarnwick
