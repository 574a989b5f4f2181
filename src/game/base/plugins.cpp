/*
 * Logs and runs a folder's plugins, sorted by name so that the order in which they were passed
 * does not matter, with the priority matches moved to the front.
 */
#include "game/base/plugins.h"

#include "game/base/game.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {

void LoadPlugins(Game& game, std::string_view folder, std::vector<Plugin> modules,
                 const std::vector<std::string_view>& priority) {
  constexpr int banner_width = 58;
  game.log.line("{:*<{}}", "", banner_width);
  game.log.line("*** LOADING PLUGIN : {}", folder);
  game.log.line("{:*<{}}", "", banner_width);

  modules = sorted(std::move(modules), [](const Plugin& a, const Plugin& b) { return a.name < b.name; });
  // Runs backwards because each match is inserted at the very front: for {a, b}, b's module moves
  // first, then a's lands before it.
  for (auto text = priority.rbegin(); text != priority.rend(); ++text) {
    auto match = pop_first_where(modules, [&](const Plugin& plugin) { return contains(plugin.name, *text); });
    if (match) modules.insert(modules.begin(), std::move(*match));
  }

  for (const Plugin& plugin : modules) {
    game.log.line("Loading {}", plugin.name);
    plugin.load(game);
  }
}

}  // namespace tarnwick
