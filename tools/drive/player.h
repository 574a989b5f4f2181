#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "host/backend/headless/headless_backend.h"
#include "host/panels/drawing.h"

namespace tarnwick {

/// The eyes and hands of someone at the real game, with no window. After each deed the game runs until it waits for
/// the player again. Points are in interface units. What cannot be done throws Error.
class Player {
 public:
  Player(Platform platform, Size display, Log::Sink console);

  App& app() { return app_; }

  void click(Point point);
  /// The topmost such text. Runs of blanks and line breaks count as one blank, here and in sees().
  void tap(std::string_view text);
  /// The map cell at that offset from the current actor, where it shows past whatever stands in front of it.
  void tap_cell(Point offset);
  /// A point of the screen where a tap means that cell, when some part of it is not hidden by a creature or a door.
  std::optional<Point> point_on(Point cell);
  void press_key(Key key);
  /// In pixels, as a window that the player resized or a phone turned.
  void resize(Size display);
  /// Any one event, as the device would report it.
  void send(const DeviceEvent& event);
  /// Lets only a moment pass afterwards.
  void send_hastily(const DeviceEvent& event);

  const std::vector<VisibleText>& look();
  bool sees(std::string_view part);
  /// Whether an action of that ident has been started since the program began.
  bool has_run(std::string_view ident) const { return actions_run_.contains(ident); }
  /// Whether the console has printed a line that contains `part` since forget_console().
  bool has_logged(std::string_view part) const;
  void forget_console() { console_lines_.clear(); }
  void screenshot(const std::string& path);

 private:
  Player(Platform platform, std::unique_ptr<HeadlessBackend> backend, Log::Sink console);

  Log::Sink noting_actions(Log::Sink console);

  std::set<std::string, std::less<>> actions_run_;
  std::vector<std::string> console_lines_;
  HeadlessBackend& backend_;
  App app_;
};

/// With every run of blanks and line breaks made one blank, and none at either end.
std::string on_one_line(std::string_view text);

}  // namespace tarnwick
