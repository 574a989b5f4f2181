/*
 * Drives an App through a headless backend. A gesture is converted from interface units to display
 * pixels and posted as device events; after each the game runs, either for a moment or until it is
 * idle. Reading the screen draws it first, so the texts are those of the present state. Console
 * output passes through a sink that records it for later questions and then hands it on.
 */
#include "player.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/base/entity.h"
#include "game/base/env.h"
#include "host/panels/panels.h"
#include "host/view/camera.h"
#include "host/view/image.h"
#include "host/viewport.h"
#include "ui/input/picking.h"
#include "util/error.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using Kind = DeviceEvent::Kind;

/// Between a press and its release: too short for any hold.
constexpr int tap_ms = 30;

}  // namespace

Player::Player(Platform platform, Size display, Log::Sink console)
    : Player{std::move(platform), std::make_unique<HeadlessBackend>(display), std::move(console)} {}

// The reference is bound before the pointer is moved into app_, because backend_ is declared
// first. Both containers that the sink fills also precede app_, so lines printed while the App is
// being built can be recorded.
Player::Player(Platform platform, std::unique_ptr<HeadlessBackend> backend, Log::Sink console)
    : backend_{*backend}, app_{std::move(platform), std::move(backend), noting_actions(std::move(console))} {
  app_.host.run_until_idle();
}

Log::Sink Player::noting_actions(Log::Sink console) {
  // The sink holds `this`, so a Player has to stay at one address for as long as its App can log.
  return [this, console = std::move(console)](std::string_view line) {
    constexpr std::string_view start = "* Running action ";
    // The whole rest of the line becomes the entry, and has_run() must match it exactly.
    if (line.starts_with(start)) actions_run_.emplace(line.substr(start.size()));
    console_lines_.emplace_back(line);
    console(line);
  };
}

void Player::click(Point point) {
  // Checked in interface units, before the conversion to pixels.
  require(app_.host.panels.screen_rect().contains(point), fmt::format("({}, {}) is off the screen", point.x, point.y));
  const Point pixel = app_.host.viewport().to_display(point);
  const bool by_touch = app_.host.platform.phone();
  send_hastily({by_touch ? Kind::FingerDown : Kind::ButtonDown, pixel});
  send({by_touch ? Kind::FingerUp : Kind::ButtonUp, pixel});
}

void Player::tap(std::string_view text) {
  const std::vector<VisibleText>& texts = look();
  // Searching from the back finds the topmost match. The whole text has to agree, whereas sees()
  // is content with a part.
  const auto found = std::find_if(texts.rbegin(), texts.rend(), [wanted = on_one_line(text)](const VisibleText& shown) {
    return on_one_line(shown.text) == wanted;
  });
  require(found != texts.rend(), fmt::format("nothing on the screen reads \"{}\"", text));
  click(MiddleOfRect(overlap(found->rect, app_.host.panels.screen_rect())));
}

void Player::tap_cell(Point offset) {
  require(app_.game.env.actor, "there is no current actor");
  const Point cell = app_.game.env.actor->cell() + offset;
  // If no point tried picks the cell, the tap goes to the camera's own point for it and may hit
  // whatever stands in front.
  click(point_on(cell).value_or(app_.host.camera.screen_point(cell)));
}

std::optional<Point> Player::point_on(Point cell) {
  // The middle of the cell first, then ever further out towards its corners, which lie halfway to its neighbours.
  constexpr int steps = 4;
  const Camera& camera = app_.host.camera;
  const Spot middle = camera.world_point(cell);
  // One step is an eighth of a cell (0.5 / 4). The furthest ring is three steps out, 0.375 of a
  // cell from the middle, and so stays inside the edge at 0.5.
  const Spot along_x = to_spot(flat_point({1, 0})) * (0.5 / steps);
  const Spot along_y = to_spot(flat_point({0, 1})) * (0.5 / steps);
  for (int reach = 0; reach < steps; ++reach) {
    for (const Point step : Rect{-reach, -reach, 2 * reach + 1, 2 * reach + 1}) {
      // Keeps only the ring at this distance, as the inner steps were tried before. For a reach of
      // 2 that is 16 of 25 steps.
      if (std::max(std::abs(step.x), std::abs(step.y)) != reach) continue;
      const Point point = rounded(camera.to_screen(middle + along_x * step.x + along_y * step.y));
      // Asks the game's own picking, so a point counts only if a tap there would really mean this
      // cell.
      if (tapped_cell(app_.game, point) == cell) return point;
    }
  }
  return std::nullopt;
}

void Player::press_key(Key key) {
  send_hastily({.kind = Kind::KeyDown, .key = key});
  send({.kind = Kind::KeyUp, .key = key});
}

void Player::resize(Size display) {
  backend_.resize(display);
  app_.host.run_until_idle();
}

void Player::send(const DeviceEvent& event) {
  backend_.post(event);
  app_.host.run_until_idle();
}

void Player::send_hastily(const DeviceEvent& event) {
  backend_.post(event);
  app_.host.run_for(tap_ms);
}

const std::vector<VisibleText>& Player::look() {
  app_.host.draw();
  return app_.host.visible_texts();
}

bool Player::sees(std::string_view part) {
  const std::vector<VisibleText>& texts = look();
  return std::any_of(texts.begin(), texts.end(), [wanted = on_one_line(part)](const VisibleText& shown) {
    return contains(on_one_line(shown.text), wanted);
  });
}

bool Player::has_logged(std::string_view part) const {
  // Lines are compared as printed: unlike in sees(), blanks have to match, and the part must lie
  // within one line.
  return std::any_of(console_lines_.begin(), console_lines_.end(),
                     [part](const std::string& line) { return contains(line, part); });
}

void Player::screenshot(const std::string& path) { save_png(app_.host.draw(), path); }

std::string on_one_line(std::string_view text) {
  std::vector<std::string> words = split(replaced(text, "\n", " "), ' ');
  // Splitting leaves an empty word for each surplus blank, also at the ends. Without them " a\n\n
  // b " becomes "a b".
  std::erase(words, "");
  return joined(words, " ");
}

}  // namespace tarnwick
