#pragma once

#include "host/panels/panel.h"

namespace tarnwick {

/// A panel of the host's own. It starts hidden, stays on top and takes every press.
class HostPane : public PanelContent {
 public:
  explicit HostPane(Panels& panels) : panel_{panels, *this} {
    panel_.hide();
    panel_.stay_on_top();
  }

  bool visible() const { return panel_.visible(); }
  Rect rect() const { return panel_.rect(); }

  bool click(Point) override { return true; }

 protected:
  Panel& panel() { return panel_; }
  Rect bounds() const { return {0, 0, panel_.rect().w, panel_.rect().h}; }
  void show_modal(Rect rect) {
    panel_.set_rect(rect);
    panel_.show();
    panel_.set_modal();
  }

 private:
  Panel panel_;
};

}  // namespace tarnwick
