/*
 * Builds a complete map view without a window, drawing into an image in memory and reading
 * pictures from a temporary folder. A test saves pictures, lays ground or puts entities, then
 * draws and looks at the screen, or asks which cell a tap means. Time moves on with each draw.
 */
#pragma once

#include "host/files/disk.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/queue/action_queue.h"
#include "host/view/animations.h"
#include "host/view/camera.h"
#include "host/view/canvas.h"
#include "host/view/font.h"
#include "host/view/image.h"
#include "host/view/map_view.h"
#include "host/view/sprites.h"
#include "util/log.h"

namespace tarnwick {

/// A small map on a small screen, with pictures of one colour each.
struct Stage {
  static constexpr Point middle{10, 10};

  Stage() {
    camera.set_viewport(screen.size(), 1);
    camera.zoom_by(2, {});
    camera.center_on(middle);
  }

  SpriteId save(const std::string& path, const Image& image) {
    // Makes one folder, named by what stands before the first slash, so a picture may lie one
    // folder deep.
    create_folder(folder.path() + "/" + path.substr(0, path.find('/')));
    save_png(image, folder.path() + "/" + path + ".png");
    return sprites.find(path);
  }

  void lay_ground(Color color) {
    const Tile tile{save("terrain/ground", Image{{112, 56}, color})};
    for (const Point cell : map.bounds()) map.set_tile(cell, tile);
  }

  std::shared_ptr<MapEntity> put(Point cell, Layer layer, SpriteId sprite = {}) {
    auto entity = std::make_shared<MapEntity>();
    entity->sprites = {sprite};
    entity->set_layer(layer);
    // Layer and cell are set before the insertion, so the map receives an entity that already has
    // its place.
    entity->set_cell(cell);
    map.insert(entity);
    return entity;
  }

  /// What a tap there means, when everything drawn takes taps.
  Point cell_tapped(Point screen_point) {
    return view.cell_at(screen_point, sprites, [](const MapEntity&) { return true; });
  }

  Canvas canvas(double scale = 1) { return {screen, scale, sprites, font}; }

  /// Long enough after the last frame for all fading to be over.
  void draw() { view.draw(canvas(), now += 1000); }

  // Members are built in this order, and later ones take earlier ones: the folder before the
  // sprites that read it, the map before its light and camera.
  TemporaryFolder folder;
  Image screen{{240, 160}, rgb(0)};
  Milliseconds now = 0;
  Log log;
  Sprites sprites{log, folder.path()};
  Font font{log, ""};
  Map map{{20, 20}};
  Minimap minimap{map.size()};
  Light light{map, minimap};
  Timers timers;
  ActionQueue queue{timers};
  Camera camera{map};
  Animations animations{camera, sprites, queue};
  MapView view{map, light, camera, animations};
};

}  // namespace tarnwick
