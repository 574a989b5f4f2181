// Feeds the whole load of a saved game with a folder of files made from the input. Started by scripts/fuzz.
//
// The input is a list of files, each one a line "@@ NAME" and then its content:
//
//     @@ party.save
//     local main_party
//     ...
//     @@ misc.save
//     ...
//
// Block files that it does not give are empty. Whatever loads must be saved again without an error.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/base/game.h"
#include "game/base/startup.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/persistence/archiver.h"
#include "game/persistence/game_status.h"
#include "game/persistence/load_game.h"
#include "game/persistence/party_archive.h"
#include "game/persistence/save_game.h"
#include "game/persistence/world_files.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "util/error.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr std::string_view file_mark = "@@ ";

bool is_plain_name(std::string_view name) {
  return !name.empty() && name.size() <= 40 && name.front() != '.' &&
         all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

struct Harness {
  Harness() {
    load_content(game);
    enter_rules(game);
    finish_entering_rules(game);
  }

  void write_folder(std::string_view input) {
    const std::string folder = game_folder(game);
    delete_folder(folder);
    create_folder(folder);
    std::string_view rest = input;
    if (!rest.starts_with(file_mark)) return;
    while (!rest.empty()) {
      rest.remove_prefix(file_mark.size());
      const auto name_end = rest.find('\n');
      const std::string_view name = rest.substr(0, name_end);
      rest = name_end == std::string_view::npos ? std::string_view{} : rest.substr(name_end + 1);
      auto next = rest.find(std::string{"\n"} + std::string{file_mark});
      const std::string_view content = rest.substr(0, next);
      rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
      if (is_plain_name(name)) write_file(folder + std::string{name}, content);
    }
    for (int x = 0; x < 16; ++x) {
      for (int y = 0; y < 16; ++y) {
        const std::string block = folder + name_for_block_file({x, y});
        if (!anything_at(block)) write_file(block, "");
      }
    }
  }

  /// What has loaded can be written again.
  void save_again() {
    main_party_file_text(game);
    game_status_text(game);
    for (const auto& [key, party] : game.npc.parties) creature_party_file_text(game, *party);
    for (int x = 0; x < 16; ++x) {
      for (int y = 0; y < 16; ++y) block_file_text(game, {x, y});
    }
  }

  void check(std::string_view input) {
    write_folder(input);
    LoadGame(game);
    host.run_until_idle();
    if (game.main_party.size() > 0) save_again();
    clear_world(game);
    game.main_party.remove_all();
    game.archiver.told_problems.clear();
    game.archiver.untold_problems.clear();
  }

  TemporaryFolder data;
  Host host{{.data_folder = data.path(), .resource_folder = TARNWICK_RESOURCES "/"}};
  Game game{host};
};

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static tarnwick::Harness harness;
  harness.check({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
