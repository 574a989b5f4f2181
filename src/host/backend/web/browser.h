#pragma once

#include <cstdint>

/// What browser.js does for the game.
extern "C" {

/// browser.js fills it in field by field, so the two must change together.
struct BrowserEvent {
  /// A DeviceEvent::Kind.
  std::int32_t kind;
  std::int32_t x;
  std::int32_t y;
  std::int32_t id;
  float notches;
  /// As key_named() takes it.
  char key[16];
};

void browser_listen();
/// One line on the browser's console, at the cost of one call.
void browser_print(const char* line, int length);
bool browser_poll(BrowserEvent* event);
/// Gives the thread back to the browser until then, or until an event comes.
void browser_sleep(int milliseconds);
/// The same, or until the browser is about to show a frame, which it answers.
bool browser_await_frame(int milliseconds);

int browser_width();
int browser_height();
void browser_present(const void* pixels, int width, int height);

bool browser_has_audio();
/// In seconds. Negative until the player's first gesture has allowed sound.
double browser_audio_queued();
void browser_play(const float* samples, int count, int rate);

void browser_vibrate(int milliseconds);
void browser_open_url(const char* address);
bool browser_is_touch_device();
std::uint32_t browser_seed();
/// Hands what changed in the data folder to the browser's storage, copied before it returns.
void browser_commit();
/// Ends the run on the spot that a hidden page gave the game.
void browser_ready_to_close();

/// Hands `app` to the page, whose `Module.report()` passes it back to tarnwick_report().
void browser_offer_report(void* app);
void browser_report_text(const char* text, int x, int y);
void browser_report_member(int x, int y);
/// Where a member of the party stands, where his head is on the display and which cell's ground lies under it, and how
/// he fares.
void browser_report_hero(const char* name, int x, int y, int head_x, int head_y, int ground_x, int ground_y, int hp,
                         bool in_control);
void browser_report_pane(const char* edge);
/// A part of the screen, in pixels.
void browser_report_area(const char* name, int x, int y, int w, int h);
/// Where on the display, in pixels, a tap means the cell that `Module.pointOn(x, y)` asked about.
void browser_report_point(int x, int y);
}
