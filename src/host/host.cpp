/*
 * Ties the services and the frame loop together behind one object. The public references lead
 * straight into `Services`, so callers use a service without going through `Host`, while the
 * member functions pass stepping, running and drawing on to `FrameLoop`.
 */
#include "host/host.h"

#include <utility>

#include "host/backend/headless/headless_backend.h"
#include "host/frame_loop.h"
#include "host/services.h"

namespace tarnwick {

Host::Host(Platform platform) : Host{std::move(platform), std::make_unique<HeadlessBackend>()} {}

// `services_` and `loop_` are declared first in the class and so are built first, which the
// references need. Both receive `*this` before the references are bound, so their constructors may
// keep the host but must not use its services through it. On destruction the loop goes before the
// services it refers to.
Host::Host(Platform facts, std::unique_ptr<Backend> backend)
    : services_{std::make_unique<Services>(*this, std::move(facts), std::move(backend))},
      loop_{std::make_unique<FrameLoop>(*this, *services_)},
      platform{services_->platform},
      log{services_->log},
      files{services_->files},
      sprites{services_->sprites},
      map{services_->map},
      minimap{services_->minimap},
      sight{services_->sight},
      paths{services_->paths},
      light{services_->light},
      queue{services_->queue},
      timers{services_->timers},
      camera{services_->camera},
      animations{services_->animations},
      floating_text{services_->floating_text},
      panels{services_->panels},
      text_panes{services_->text_panes},
      large_map{services_->large_map},
      sound{services_->sound},
      device{services_->device} {}

// Defaulted here because `unique_ptr` needs the full `Services` and `FrameLoop` to delete them,
// and the header only declares them.
Host::~Host() = default;

void Host::connect(EntryPoints* entry_points) { loop_->connect(entry_points); }
void Host::on_ending(std::function<bool()> ending) { loop_->on_ending(std::move(ending)); }
int Host::step() { return loop_->step(); }
void Host::run() { loop_->run(); }
void Host::run_until_idle() { loop_->run_until_idle(); }
void Host::run_for(int milliseconds) { loop_->run_for(milliseconds); }
Point Host::cell_at(Point screen_point, const std::function<bool(const MapEntity&)>& takes_taps) {
  return services_->map_view.cell_at(screen_point, services_->sprites, takes_taps);
}
const Image& Host::draw() { return loop_->draw(MapView::Sharpening::AtOnce); }
const std::vector<VisibleText>& Host::visible_texts() const { return loop_->visible_texts(); }
const Viewport& Host::viewport() const { return services_->viewport; }
Rect Host::minimap_frame() const {
  return MinimapView::overlay_frame(FrameLoop::minimap_screen(services_->panels.screen_rect()));
}

}  // namespace tarnwick
