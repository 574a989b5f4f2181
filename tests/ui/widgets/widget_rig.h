#pragma once

#include <gmock/gmock.h>

#include "game/base/game.h"
#include "host/test_rig.h"
#include "ui/ui.h"
#include "ui/widgets/control.h"

namespace tarnwick {

/// An interface without content, and an empty pane of 300 x 200 units at (100, 100).
struct WidgetRig : testing::Test, TestRig {
  WidgetRig() { pane->set_frame({100, 100, 300, 200}); }
  ~WidgetRig() override { EXPECT_EQ(host.log.faults(), 0) << host.log.last_fault(); }

  static Point middle(const Control& control) { return control.to_screen(MiddleOfRect(control.bounds())); }

  Game game{host};
  Ui ui{game};
  std::shared_ptr<Box> pane = make_bound<Box>(ui);
};

}  // namespace tarnwick
