/*
 * Throws random gestures at the game and audits its state along the way. In the loop a Monkey now
 * and then refreshes its list of visible texts, and for each event sends one gesture through the
 * Player. All choices come from one generator with the platform's seed, so a draw added or taken
 * out anywhere can change every gesture after it.
 */
#include "monkey.h"

#include <cstdlib>

#include "audit.h"
#include "host/panels/panels.h"
#include "host/viewport.h"
#include "player.h"
#include "util/lists.h"
#include "util/random.h"

namespace tarnwick {
namespace {

using Kind = DeviceEvent::Kind;

constexpr int events_between_audits = 200;
constexpr int events_between_looks = 8;

class Monkey {
 public:
  explicit Monkey(Player& player) : player_{player}, host_{player.app().host}, random_{host_.platform.seed} {}

  void act() {
    // The limits are cumulative: a roll of 60 passes the first two and taps a text. From 90 on, a
    // phone gets a swipe from an edge and any other platform a key.
    const int roll = random_.roll(100);
    if (roll <= 35) return player_.click(near_the_middle());
    if (roll <= 55) return player_.click(anywhere());
    if (roll <= 75) return tap_a_text();
    if (roll <= 83) return drag(anywhere(), 0);
    if (roll <= 86) return drag(anywhere(), 1);
    if (roll <= 88) return tap_while_busy();
    if (roll <= 89) return zoom();
    if (host_.platform.phone()) return drag(at_an_edge(), 0);
    player_.press_key(any_key());
  }

  /// Drawing takes long, so the monkey often taps where a text used to be.
  void look() { texts_ = player_.look(); }

 private:
  Rect screen() const { return host_.panels.screen_rect(); }

  Point within(Rect area) {
    // right() and bottom() lie one past the area, hence the - 1.
    const int x = random_.between(area.x, area.right() - 1);
    return {x, random_.between(area.y, area.bottom() - 1)};
  }
  Point anywhere() { return within(screen()); }
  // Leaves a box of 300 by 200 round the centre: a screen 800 wide is inset by 250 on either side.
  Point near_the_middle() { return within(RectInset(screen(), screen().w / 2 - 150, screen().h / 2 - 100)); }

  Point at_an_edge() {
    const auto [x, y] = anywhere();
    // One random point serves all four edges, with one coordinate replaced. On a screen 200 wide,
    // (40, 70) gives (199, 70) for the right edge.
    return random_item(random_, std::vector<Point>{{0, y}, {screen().w - 1, y}, {x, 0}, {x, screen().h - 1}});
  }

  Key any_key() {
    using enum Key;
    // The cast relies on letter keys having the codes of their lower-case characters.
    if (random_.roll(3) == 1) return static_cast<Key>(random_.between('a', 'z'));
    return random_item(random_, std::vector{Left, Right, Up, Down, Space, Space, Q, P, Escape, Return, Tab, Backquote,
                                            Delete, LeftShift, Digit1, Digit2});
  }

  void tap_a_text() {
    // A text may hang over the edge, and click() throws for a point off the screen, so only the
    // visible part is aimed at.
    if (!texts_.empty()) player_.click(MiddleOfRect(overlap(random_item(random_, texts_).rect, screen())));
  }

  DeviceEvent pointer(Kind mouse, Kind finger, Point point, int id) const {
    return {host_.platform.phone() ? finger : mouse, host_.viewport().to_display(point), id};
  }

  /// With the second button, or a finger that is not the first.
  void drag(Point from, int id) {
    const Point to = near_the_middle();
    // Only the release at the end waits for the game to come to rest; the press and the moves each
    // let a moment pass, so the button is still down while the pointer travels.
    player_.send_hastily(pointer(Kind::ButtonDown, Kind::FingerDown, from, id));
    for (const Point at : {Point{(from.x + to.x) / 2, (from.y + to.y) / 2}, to}) {
      player_.send_hastily(pointer(Kind::MouseMove, Kind::FingerMove, at, id));
    }
    player_.send(pointer(Kind::ButtonUp, Kind::FingerUp, to, id));
  }

  /// Does not wait for what the first taps set going.
  void tap_while_busy() {
    for (int tap = 0; tap < 3; ++tap) {
      const Point at = near_the_middle();
      player_.send_hastily(pointer(Kind::ButtonDown, Kind::FingerDown, at, 0));
      player_.send_hastily(pointer(Kind::ButtonUp, Kind::FingerUp, at, 0));
    }
    // This click runs the game until it is idle, so the next event starts from rest again.
    player_.click(anywhere());
  }

  void zoom() {
    const Point at = host_.viewport().to_display(near_the_middle());
    player_.send({.kind = Kind::Wheel, .point = at, .notches = random_.roll(2) == 1 ? 1.0 : -1.0});
  }

  Player& player_;
  // Has to stay ahead of random_, which takes its seed from it during construction.
  Host& host_;
  Random random_;
  std::vector<VisibleText> texts_;
};

}  // namespace

void run_monkey(Player& player, int events) {
  setenv("VISUAL", "true", 1);  // Inspecting an entity in the editor would open a real text editor.
  Monkey monkey{player};
  for (int event = 1; event <= events; ++event) {
    // Looks before events 1, 9, 17 and so on, so the first gesture already has texts to choose
    // from.
    if (event % events_between_looks == 1) monkey.look();
    monkey.act();
    // With 450 events the audits follow events 200, 400 and 450.
    if (event % events_between_audits == 0 || event == events) audit(player.app().game);
  }
}

}  // namespace tarnwick
