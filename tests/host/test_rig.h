/*
 * Drives a Host through the headless backend as a player would. The send helpers post one event at
 * a time and let the host run before they return, so a test can look at the outcome on its next
 * line. Listener stands in for the game and keeps the names of the calls it gets until take()
 * empties the list.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/backend/headless/headless_backend.h"
#include "host/host.h"
#include "host/input/entry_points.h"
#include "host/panels/drawing.h"
#include "host/viewport.h"
#include "util/error.h"

namespace tarnwick {

/// A headless host with a mouse, keys and fingers. Its screen has one pixel to a unit.
class TestRig {
 public:
  using Kind = DeviceEvent::Kind;
  static constexpr Size screen{800, 600};

  explicit TestRig(Platform platform = {}, Size display = screen)
      : TestRig{std::move(platform), std::make_unique<HeadlessBackend>(display)} {}

  void send(const DeviceEvent& event) {
    backend.post(event);
    host.run_for(1);
  }
  void press(Point point) { send({Kind::ButtonDown, point}); }
  void move(Point point) { send({Kind::MouseMove, point}); }
  void release(Point point) { send({Kind::ButtonUp, point}); }
  void tap(Point point) {
    press(point);
    release(point);
  }
  // Draws first, so that the texts searched are those of the present state. The first match wins,
  // and its rectangle is converted because tap() takes display points. A missing text throws.
  void tap_text(std::string_view wanted) {
    host.draw();
    for (const VisibleText& text : host.visible_texts()) {
      if (text.text == wanted) return tap(host.viewport().to_display(MiddleOfRect(text.rect)));
    }
    fail(std::string{wanted} + " is not on the screen");
  }
  void key(Key key) { send({.kind = Kind::KeyDown, .key = key}); }

  std::vector<std::string> texts() {
    host.draw();
    std::vector<std::string> shown;
    for (const VisibleText& text : host.visible_texts()) shown.push_back(text.text);
    return shown;
  }

  HeadlessBackend& backend;
  Host host;

 private:
  // Members are set in the order of their declaration: backend must bind while `headless` still
  // holds the object, before the pointer is moved into the host.
  TestRig(Platform platform, std::unique_ptr<HeadlessBackend> headless)
      : backend{*headless}, host{std::move(platform), std::move(headless)} {}
};

/// Notes what reaches the game.
class Listener : public EntryPoints {
 public:
  std::vector<std::string> take() { return std::exchange(heard_, {}); }
  bool in_editor = false;
  bool in_progress = false;

  void InputEnter(const InputEvent& event) override {
    // Indexed by the number of the event's code, so the names must keep the order of those codes,
    // 0 to 7.
    const char* names[] = {"press", "release", "press2", "release2", "motion", "position", "key", "key up"};
    heard_.emplace_back(names[static_cast<int>(event.code)]);
  }
  void SwipeLeft() override { heard_.emplace_back("SwipeLeft"); }
  void SwipeRight() override { heard_.emplace_back("SwipeRight"); }
  void SwipeUp() override { heard_.emplace_back("SwipeUp"); }
  void SwipeDown() override { heard_.emplace_back("SwipeDown"); }
  void cycle_char() override { heard_.emplace_back("cycle_char"); }
  void end_turn() override { heard_.emplace_back("end_turn"); }
  void show_spells() override { heard_.emplace_back("show_spells"); }
  bool editing() const override { return in_editor; }
  bool shows_progress() const override { return in_progress; }

 private:
  std::vector<std::string> heard_;
};

}  // namespace tarnwick
