/*
 * Keeps an entity's cell, layer and translucency in step with the map that holds it. The setters
 * of those three go through reindex(), which unlinks the entity, changes the fields and links it
 * again. The tag, passability and image setters call touch() only when the value really differs.
 * With no map both paths just store the values.
 */
#include "host/map/map_entity.h"

#include <utility>

#include "host/map/map.h"
#include "util/error.h"
#include "util/lists.h"

namespace tarnwick {

// The shared_from_this base starts afresh, so the copy does not share the owner of the original.
// Since map_ is still null here, the assignment links nothing.
MapEntity::MapEntity(const MapEntity& other) : enable_shared_from_this{} { *this = other; }

MapEntity& MapEntity::operator=(const MapEntity& other) {
  // Runs first, so that a cell off the map is refused before another field has changed. The map
  // pointer, the cell link and the map's ownership are not copied.
  reindex(other.cell_, other.layer_, other.translucent_);
  sprites = other.sprites;
  opacity = other.opacity;
  visibility = other.visibility;
  cover = other.cover;
  lying = other.lying;
  meters_shown = other.meters_shown;
  outline = other.outline;
  passable_ = other.passable_;
  tag_ = other.tag_;
  image_ = other.image_;
  meters_ = other.meters_;
  touch();
  return *this;
}

void MapEntity::set_cell(Point cell) { reindex(cell, layer_, translucent_); }

void MapEntity::set_layer(Layer layer) { reindex(cell_, layer, translucent_); }

void MapEntity::set_translucent(bool translucent) { reindex(cell_, layer_, translucent); }

void MapEntity::set_tag(Tag tag) {
  if (std::exchange(tag_, tag) != tag) touch();
}

void MapEntity::set_passable(int passable) {
  if (std::exchange(passable_, passable) != passable) touch();
}

void MapEntity::show_image(int image) {
  if (std::exchange(image_, image) != image) touch();
}

SpriteId MapEntity::sprite(int image) const {
  // With three sprites, image 3 reads sprites[2], while 0 and 4 give the empty id.
  return image >= 1 && image <= length(sprites) ? sprites[image - 1] : SpriteId{};
}

SpriteId MapEntity::shown_sprite() const {
  const SpriteId shown = sprite(image_);
  return shown ? shown : sprite(1);
}

void MapEntity::insert_meter(std::string name, Color color, int segments) {
  Meter* meter = find_meter(name);
  if (!meter) meter = &meters_.emplace_back();
  *meter = {std::move(name), color, segments};
}

void MapEntity::set_meter_level(std::string_view name, double level, double extra_level) {
  if (Meter* meter = find_meter(name)) {
    meter->level = level;
    meter->extra_level = extra_level;
  }
}

void MapEntity::set_meter_color(std::string_view name, Color color) {
  if (Meter* meter = find_meter(name)) meter->color = color;
}

void MapEntity::touch() {
  if (map_) map_->note_change(*this);
}

void MapEntity::reindex(Point cell, Layer layer, bool translucent) {
  if (cell == cell_ && layer == layer_ && translucent == translucent_) return;
  if (map_) {
    require(map_->contains(cell), "an entity cannot move off the map");
    // Unlinking happens while the fields still hold the old place, linking once they hold the new
    // one.
    map_->unlink(*this);
  }
  cell_ = cell;
  layer_ = layer;
  translucent_ = translucent;
  if (map_) map_->link(*this);
}

Meter* MapEntity::find_meter(std::string_view name) {
  return first(meters_, [name](const Meter& meter) { return meter.name == name; });
}

}  // namespace tarnwick
