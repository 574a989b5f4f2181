/*
 * Builds the host's services as members of one struct and connects them to each other. Members are
 * initialised in the order of their declaration and destroyed in reverse, so each is declared
 * below whatever its initialiser uses. Moving one above its arguments would hand it objects that
 * are not yet made.
 */
#pragma once

#include <memory>
#include <utility>

#include "host/backend/backend.h"
#include "host/device.h"
#include "host/files/files.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/panels/large_map.h"
#include "host/panels/panels.h"
#include "host/panels/text_panes.h"
#include "host/platform.h"
#include "host/queue/action_queue.h"
#include "host/queue/timers.h"
#include "host/search/paths.h"
#include "host/search/sight.h"
#include "host/sound/sound.h"
#include "host/view/animations.h"
#include "host/view/camera.h"
#include "host/view/floating_text.h"
#include "host/view/font.h"
#include "host/view/map_view.h"
#include "host/view/minimap_view.h"
#include "host/view/sprites.h"
#include "host/viewport.h"
#include "util/log.h"

namespace tarnwick {

/// What a Host owns, in the order in which the services need each other. Only the host itself includes this.
struct Services {
  Services(Host& owner, Platform facts, std::unique_ptr<Backend> used)
      : host{owner}, platform{std::move(facts)}, backend{std::move(used)} {
    // The body runs after all members are made, so `files` and `backend` are ready here.
    files.set_writing_aside(backend->real_clock());
  }

  /// Not yet usable while the services are made.
  Host& host;
  // Later members read this one, because `facts` has been moved from.
  Platform platform;
  // Must not be null: `device` dereferences it at once.
  std::unique_ptr<Backend> backend;
  Log log;
  Device device{*backend, platform};
  Files files{platform.resource_folder, platform.data_folder};
  Sound sound{log, platform.resource_folder};
  Sprites sprites{log, platform.resource_folder};
  Font font{log, platform.resource_folder};

  Viewport viewport{backend->display_size(), backend->bottom_inset()};
  Panels panels{viewport};
  TextPanes text_panes{host, panels};

  Map map;
  Minimap minimap{map.size()};
  Light light{map, minimap};
  // Sight and Paths keep references to the map, so they must not outlive it.
  Sight sight{map, light};
  Paths paths{map};

  Timers timers;
  ActionQueue queue{timers};

  Camera camera{map};
  Animations animations{camera, sprites, queue};
  FloatingText floating_text{camera};
  MapView map_view{map, light, camera, animations};
  MinimapView minimap_view{minimap, map};
  LargeMap large_map{panels, minimap_view, light};
};

}  // namespace tarnwick
