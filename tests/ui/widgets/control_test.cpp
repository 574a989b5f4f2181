/*
 * Drives controls through the rig's pane and backend, covering parentage, press order, placement,
 * resizing and sliding. A test changes the controls, lets the host run where work is deferred,
 * then compares screen positions or the callbacks that ran. Coordinates in a frame are relative to
 * the parent, those from to_screen to the screen.
 */
#include "host/panels/panels.h"
#include "ui/widgets/button.h"
#include "ui/widgets/widget_rig.h"
#include "util/error.h"

namespace tarnwick {
namespace {

using Controls = WidgetRig;
using testing::ElementsAre;

TEST_F(Controls, AChildHasOneParentAndKeepsItsPlace) {
  const auto first = pane->add<Box>();
  const auto second = pane->add<Box>();
  pane->insert_child(first);
  EXPECT_THAT(pane->children(), ElementsAre(first, second));
  // A control leaves its old parent when another takes it in, so the removal from the pane below
  // throws.
  second->insert_child(first);
  EXPECT_THAT(pane->children(), ElementsAre(second));
  EXPECT_THROW(pane->remove_child(*first), Error);
  EXPECT_THROW(pane->insert_child(pane), Error);
}

TEST_F(Controls, TheEarlierOfTwoChildrenIsPressedAndTheLaterSeen) {
  std::string pressed;
  const auto under = pane->add<Button>(
      "under", [&] { pressed += "under "; }, Rect{10, 10, 80, 30});
  pane->add<Button>(
      "over", [&] { pressed += "over"; }, Rect{10, 10, 80, 25});
  EXPECT_THAT(texts(), ElementsAre("over"));
  // Both buttons cover this point, (50, 25) in the pane. Once the first is hidden, the same tap
  // reaches the second.
  tap(middle(*under));
  under->hide();
  tap(middle(*under));
  EXPECT_EQ(pressed, "under over");

  pane->size_to_fit();
  // The hidden button still counts: 10 + 30 gives the height 40, where the visible one alone would
  // give 35.
  EXPECT_EQ(pane->view()->rect(), (Rect{100, 100, 90, 40}));
}

TEST_F(Controls, PlacingOnScreenLetsTheRightAndBottomMarginsWin) {
  const auto placed = [&](Size size, Point origin) {
    pane->set_size(size);
    pane->set_origin(origin, Control::Placement::OnScreen);
    return pane->to_screen({});
  };
  EXPECT_EQ(placed({100, 100}, {-20, 0}), (Point{5, 5}));
  // The right margin beats the left one: -85 + 880 ends at 795, though the left edge is then off
  // the screen.
  EXPECT_EQ(placed({880, 100}, {0, screen.h - 120}), (Point{-85, screen.h - 155}));
  EXPECT_EQ(pane->frame().origin(), Point{});
}

TEST_F(Controls, AResizedScreenKeepsWhatFilledItFullWhatWasCentredCentredAndWhatWasOnItOnIt) {
  const auto full = make_bound<Box>(ui);
  full->set_frame(host.panels.screen_rect());
  const auto child = full->add<Box>();
  child->set_frame({390, 290, 20, 20});
  const auto centred = make_bound<Box>(ui);
  centred->set_size({100, 50});
  centred->center_on_screen();
  const auto menu = make_bound<Box>(ui);
  menu->set_frame({700, 100, 90, 100});
  const auto parked = make_bound<Box>(ui);
  parked->set_frame({-400, 100, 300, 200});

  backend.resize({440, 600});
  host.run_until_idle();
  ASSERT_EQ(host.panels.screen_size(), (Size{440, 600}));
  EXPECT_EQ(full->view()->rect(), host.panels.screen_rect());
  EXPECT_EQ(child->frame().origin(), (Point{210, 290}));
  EXPECT_EQ(centred->view()->rect(), (Rect{170, 275, 100, 50}));
  // The child and the parked box move left by 180. The same shift would put the menu at 520, past
  // the right margin, so it ends at 440 - 5 - 90 = 345.
  EXPECT_EQ(menu->view()->rect(), (Rect{345, 100, 90, 100}));
  EXPECT_EQ(parked->view()->rect(), (Rect{-580, 100, 300, 200}));
}

TEST_F(Controls, ASlideEasesOutOverSixteenSteps) {
  int done = 0;
  pane->animate({500, 100}, [&] { ++done; });
  host.run_for(40);
  // Half the time covers three quarters of the way: 100 + 400 * (1 - 0.5 * 0.5) = 400.
  EXPECT_EQ(pane->to_screen({}), (Point{400, 100}));
  host.run_for(39);
  EXPECT_EQ(done, 0);
  host.run_for(1);
  EXPECT_EQ(done, 1);

  // With no distance left, the slide ends within its first step and reports once.
  pane->animate({500, 100}, [&] { ++done; });
  host.run_for(5);
  EXPECT_EQ(done, 2);
  host.run_until_idle();
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace tarnwick
