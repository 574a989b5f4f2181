#include "ui/input/input.h"

#include <array>
#include <map>

#include "game/action/action.h"
#include "game/base/prototypes.h"
#include "game/character/pather.h"
#include "host/panels/panels.h"
#include "host/view/camera.h"
#include "host/view/floating_text.h"
#include "ui/input/targeting.h"
#include "ui/panes/pane_rig.h"
#include "ui/panes/prepared_view.h"
#include "ui/widgets/menu.h"

namespace tarnwick {
namespace {

struct Pointer : testing::Test, PaneRig {
  Pointer() {
    host.camera.center_on({4, 4});
    ui.input->mode = InputMode::Tap;
    host.run_until_idle();
  }
  Point on(Point cell) const { return host.camera.screen_point(cell); }
  void drag(Point from, Point to) {
    press(on(from));
    move(on(to));
    release(on(to));
    host.run_until_idle();
  }

  EntityRef chest = [this] {
    EntityRef made = game.objects.make("chest02EW");
    place(game, made, {4, 4});
    return made;
  }();
};

TEST_F(Pointer, ADragOntoAnEntityWithAMenuOpensItAndWalksNowhere) {
  drag({3, 6}, {4, 4});
  EXPECT_TRUE(ui.menu->visible());
  EXPECT_EQ(ui.menu->entity(), chest);
  EXPECT_EQ(ada->cell(), (Point{3, 3}));
}

TEST_F(Pointer, ReleasingAPanStillOpensTheMenuOfWhatWasPressed) {
  ui.input->drag_one_finger = true;
  press(on({4, 4}));
  for (int step = 1; step <= 4; ++step) move(on({4, 4}) + Point{0, 12 * step});
  release(on({4, 4}) + Point{0, 48});
  host.run_until_idle();
  EXPECT_TRUE(ui.menu->visible());
  EXPECT_EQ(ui.menu->entity(), chest);
}

struct ScaledPointer : testing::Test, PaneRig {
  ScaledPointer() : PaneRig{{}, {2 * screen.w, 2 * screen.h}} { host.camera.center_on({4, 4}); }
  void send_at(Kind kind, Point screen_point, std::int64_t id = DeviceEvent::left_button) {
    send({kind, host.viewport().to_display(screen_point), id});
  }
};

TEST_F(ScaledPointer, TheRightButtonDragsTheMapAsFarAsItGoes) {
  const Point first = host.camera.screen_point({4, 4});
  send_at(Kind::ButtonDown, first, DeviceEvent::right_button);
  send_at(Kind::MouseMove, first + Point{0, 40});
  send_at(Kind::ButtonUp, first + Point{0, 40}, DeviceEvent::right_button);
  EXPECT_NEAR(host.camera.screen_point({4, 4}).y - first.y, 40, 1);
}

/// A phone's screen, of 3.25 pixels to a unit.
struct TwoFingers : testing::Test, PaneRig {
  TwoFingers() : PaneRig{{.desktop = false}, {1170, 2532}} { host.camera.center_on({4, 4}); }

  static Point between(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

  // As a touch screen reports them: each finger on its own, in as many events as asked, all within a fifth of a second.
  void stroke(std::array<Point, 2> from, std::array<Point, 2> to, int events) {
    for (std::int64_t finger = 0; finger < 2; ++finger) {
      send({Kind::FingerDown, host.viewport().to_display(from.at(finger)), finger});
    }
    for (int event = 1; event <= events; ++event) {
      for (std::size_t finger = 0; finger < 2; ++finger) {
        const Point way = to.at(finger) - from.at(finger);
        const Point at = from.at(finger) + Point{way.x * event / events, way.y * event / events};
        send({Kind::FingerMove, host.viewport().to_display(at), static_cast<std::int64_t>(finger)});
      }
    }
    for (std::int64_t finger = 0; finger < 2; ++finger) {
      send({Kind::FingerUp, host.viewport().to_display(to.at(finger)), finger});
    }
    host.run_for(1000);
  }
};

// Whatever the rate of events, what lay between the fingers at the start stays between them: the fingers drag the map
// by their own travel and zoom it about their middle. A quick drag is no tap, which would bring the map back.
TEST_F(TwoFingers, WhatLayBetweenTheFingersStaysBetweenThem) {
  struct Case {
    const char* name;
    std::array<Point, 2> from;
    std::array<Point, 2> to;
    int zoom;
  };
  const Case cases[] = {
      {"a drag down", {{{130, 300}, {230, 300}}}, {{{130, 540}, {230, 540}}}, 0},
      {"a drag aslant", {{{100, 500}, {200, 560}}}, {{{260, 320}, {360, 380}}}, 0},
      {"a pinch out", {{{150, 400}, {210, 400}}}, {{{70, 400}, {290, 400}}}, 1},
      {"a pinch in on the move", {{{60, 300}, {300, 340}}}, {{{150, 480}, {230, 500}}}, -1},
  };
  // The pinch in undoes the pinch out, so that each pinch starts from a zoom that it can change.
  for (const int events : {12, 40}) {
    for (const Case& one : cases) {
      SCOPED_TRACE(fmt::format("{} in {} events", one.name, events));
      host.camera.center_on({4, 4});
      const int step = host.camera.pixel_step();
      const Spot held = host.camera.world_at(between(one.from[0], one.from[1]));
      stroke(one.from, one.to, events);

      const Spot now = host.camera.to_screen(held);
      const Point end = between(one.to[0], one.to[1]);
      EXPECT_NEAR(now.x, end.x, 2);
      EXPECT_NEAR(now.y, end.y, 2);
      EXPECT_EQ((host.camera.pixel_step() > step) - (host.camera.pixel_step() < step), one.zoom);
    }
  }
}

TEST_F(TwoFingers, AQuickTapBringsTheMapBackToTheHero) {
  stroke({{{130, 300}, {230, 300}}}, {{{131, 301}, {231, 300}}}, 1);
  const Size screen = host.panels.screen_size();
  const Point hero = host.camera.screen_point(ada->cell());
  EXPECT_NEAR(hero.x, screen.w / 2, 1);
  EXPECT_NEAR(hero.y, screen.h / 2, 1);
}

// As the lock drops the press, it drops the drag and the release with it: else they would lay a new path under the
// walk that holds the lock.
TEST_F(Pointer, ADragDuringAWalkInAFightLeavesTheWalkAlone) {
  game.env.combat = true;
  game.env.move_actor({3, 7});
  host.run_for(5);
  ASSERT_TRUE(game.queue.input_locked());
  press(on({6, 3}));
  move(on({7, 4}));
  release(on({7, 4}));
  host.run_until_idle();
  EXPECT_EQ(ada->cell(), (Point{3, 7}));
}

TEST_F(Pointer, APressAfterTheCompletingReleaseKeepsTheChosenCell) {
  std::optional<TargetChoice> answer;
  queue_first(game, make_task(game, {.name = "aim", .ident = "aim"}, [&] {
                answer = ui.targeting->get_target({});
                return done;
              }));
  host.run_until_idle();
  ASSERT_TRUE(ui.targeting->selecting());
  backend.post({Kind::ButtonDown, on({5, 5})});
  backend.post({Kind::ButtonUp, on({5, 5})});
  backend.post({Kind::ButtonDown, on({6, 6})});
  host.run_until_idle();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->cell, (Point{5, 5}));
}

// A press off the map clears the choice; the confirming release on the fixed cell chooses it again.
TEST_F(Pointer, TheConfirmingReleaseOnAFixedCellChoosesItAgain) {
  ui.input->mode = InputMode::Confirm;
  std::optional<TargetChoice> answer;
  queue_first(game, make_task(game, {.name = "aim", .ident = "aim"}, [&] {
                answer = ui.targeting->confirm_fixed_target({.source = ada->cell(), .range = 1});
                return done;
              }));
  host.run_until_idle();
  ASSERT_TRUE(ui.targeting->selecting());
  backend.post({Kind::ButtonDown, on({-3, -3})});
  backend.post({Kind::ButtonUp, on(ada->cell())});
  host.run_until_idle();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->cell, ada->cell());
  EXPECT_THAT(answer->points, testing::Contains(ada->cell()));
}

struct Keys : testing::Test, PaneRig {};

// A key that the rules turn down says why over the hero in control, rather than nothing at all.
TEST_F(Keys, AKeyThatTheRulesTurnDownSaysWhy) {
  struct Case {
    const char* what;
    Key key;
    std::map<std::string, int> spells;
    bool fighting;
    bool alone;
    const char* why;
  };
  const Case cases[] = {
      {"spells without a spell", Key::P, {}, false, false, "knows no spells"},
      {"spells with none prepared", Key::P, {{"fireball", 0}}, false, false, "no spells prepared"},
      {"spells with no time left", Key::P, {{"fireball", 1}}, true, false, "no time left this round"},
      {"the next leader in a fight", Key::Q, {}, true, false, "not during a fight"},
      {"the next leader of one", Key::Q, {}, false, true, "nobody to lead but you"},
      {"gathering a party of one", Key::Space, {}, false, true, "nobody to gather"},
  };
  for (const auto& [what, pressed, spells, fighting, alone, why] : cases) {
    if (alone) game.main_party.remove_member(*bram);
    ada->character->spellbook.clear();
    for (const auto& [ident, copies] : spells) ada->character->spellbook[ident] = copies;
    game.env.combat = fighting;
    ada->character->partial = fighting;
    host.floating_text.clear();
    key(pressed);
    host.run_until_idle();
    std::vector<std::string> floated;
    for (const FloatingText::Line& line : host.floating_text.lines()) floated.push_back(line.text);
    EXPECT_THAT(floated, testing::ElementsAre(why)) << what;
    EXPECT_EQ(game.env.actor, ada) << what;
    EXPECT_FALSE(ui.prepared->visible()) << what;
  }
}

}  // namespace
}  // namespace tarnwick
