#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "app/app.h"
#include "game/base/entity.h"
#include "game/base/env.h"
#include "game/character/party.h"
#include "host/backend/web/browser.h"
#include "host/backend/web/web_backend.h"
#include "host/files/files.h"
#include "host/map/minimap.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/view/camera.h"
#include "host/view/picture.h"
#include "host/view/sprites.h"
#include "host/viewport.h"
#include "ui/input/picking.h"
#include "ui/panes/touch_ui.h"

namespace tarnwick {
namespace {

/// The page has filled both folders before the program starts.
Platform browser_platform() {
  constexpr auto resources = "/resources/";
  return {.desktop = !browser_is_touch_device(),
          .web = true,
          .data_folder = "/data/",
          .application_folder = resources,
          .resource_folder = resources,
          .script_folder = resources,
          .home_page = TARNWICK_HOME_PAGE,
          .seed = browser_seed()};
}

/// Standard output would go to the console a character at a time.
void print_on_console(std::string_view line) { browser_print(line.data(), static_cast<int>(line.size())); }

void play() {
  App app{browser_platform(), open_web_backend(), print_on_console};
  app.host.files.set_commit_hook(browser_commit);
  browser_offer_report(&app);
  app.host.run();
}

/// A point of the screen on the hero's head: just below the top of his picture, over its middle, in interface units.
Point head_of(Host& host, const Entity& hero) {
  const Picture& picture =
      host.sprites.picture(host.sprites.frame(hero.shown_sprite(), 0), host.camera.pixels_per_unit(), Anchor::Ground);
  const Rect bounds = picture.bounds();
  const int below_top = std::max(1, bounds.h / 12);
  const double scale = host.viewport().scale();
  for (int y = bounds.y; y < bounds.bottom() - below_top; ++y) {
    for (const int x : {0, -1, 1, -2, 2, -3, 3}) {
      const Point pixel{x, y + below_top};
      if (bounds.contains(pixel) && picture.pixels()[pixel - bounds.origin()].a == 255) {
        return host.camera.screen_point(hero.cell()) + rounded(to_spot(pixel) * (1 / scale));
      }
    }
  }
  return host.camera.screen_point(hero.cell());
}

}  // namespace

void report_area(const App& app, const char* name, Rect rect) {
  const Point from = app.host.viewport().to_display(rect.origin());
  const Point to = app.host.viewport().to_display({rect.right(), rect.bottom()});
  browser_report_area(name, from.x, from.y, to.x - from.x, to.y - from.y);
}

/// A canvas is only pixels, so this tells whoever drives the page what is written where, where the party stands and
/// where each hero's head is drawn, which pane is in, and where the prompt line, the minimap, the settings button and
/// the map's first cell lie.
extern "C" EMSCRIPTEN_KEEPALIVE void tarnwick_report(App* app) {
  for (const auto& [text, rect] : app->host.visible_texts()) {
    const Point middle = app->host.viewport().to_display({rect.x + rect.w / 2, rect.y + rect.h / 2});
    browser_report_text(text.c_str(), middle.x, middle.y);
  }
  for (const EntityRef& member : app->game.main_party.members) {
    browser_report_member(member->cell().x, member->cell().y);
    const Point head = head_of(app->host, *member);
    const Point on_display = app->host.viewport().to_display(head);
    const Point ground = app->host.camera.cell_at(head);
    browser_report_hero(member->name.c_str(), member->cell().x, member->cell().y, on_display.x, on_display.y, ground.x,
                        ground.y, member->character->hp.current, member == app->game.env.actor);
  }
  constexpr std::array edges{"left", "right", "top", "bottom"};
  if (const auto pane = app->ui.touch->current()) browser_report_pane(edges.at(static_cast<std::size_t>(*pane)));
  if (!app->host.text_panes.prompt().empty()) report_area(*app, "prompt", app->host.text_panes.prompt_frame());
  if (app->host.minimap.shown && !app->host.minimap.switched_off()) {
    report_area(*app, "minimap", app->host.minimap_frame());
  }
  report_area(*app, "gear", app->ui.touch->hud_areas().front());
  if (app->game.IsInGame) {
    const Point first_cell = app->host.camera.screen_point({0, 0});
    report_area(*app, "map", {first_cell.x, first_cell.y, 0, 0});
  }
}

/// A point of the screen where a tap means the cell: its middle, or else one ever nearer its corners, for what stands
/// in front of it. Nothing is told of a cell that no point on the screen means.
extern "C" EMSCRIPTEN_KEEPALIVE void tarnwick_point_on(App* app, int x, int y) {
  constexpr int steps = 4;
  const Point cell{x, y};
  const Camera& camera = app->host.camera;
  const Spot middle = camera.world_point(cell);
  const Spot along_x = to_spot(flat_point({1, 0})) * (0.5 / steps);
  const Spot along_y = to_spot(flat_point({0, 1})) * (0.5 / steps);
  const Rect screen = app->host.panels.screen_rect();
  for (int reach = 0; reach < steps; ++reach) {
    for (const Point step : Rect{-reach, -reach, 2 * reach + 1, 2 * reach + 1}) {
      if (std::max(std::abs(step.x), std::abs(step.y)) != reach) continue;
      const Point point = rounded(camera.to_screen(middle + along_x * step.x + along_y * step.y));
      if (!screen.contains(point) || app->host.panels.covers(point) || tapped_cell(app->game, point) != cell) continue;
      const Point on_display = app->host.viewport().to_display(point);
      return browser_report_point(on_display.x, on_display.y);
    }
  }
}

}  // namespace tarnwick

int main() {
  try {
    tarnwick::play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick: {}\n", error.what());
    std::abort();
  }
}
