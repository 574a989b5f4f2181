#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/search/occlusion.h"
#include "host/view/sprite_id.h"
#include "util/geometry.h"

namespace tarnwick {

class Bands;
class Image;
class Log;
class Picture;

/// Picture files hold this many pixels to a unit.
inline constexpr int sprite_density = 2;

/// The point of a picture that lands on the point it is drawn at.
enum class Anchor {
  TopLeft,
  Centre,
  /// The middle of what is not transparent.
  VisibleCentre,
  /// The centre of the cell that it stands on.
  Ground,
};

/// Every picture of the game, by name. A file is decoded only when it is first drawn or measured.
class Sprites {
 public:
  /// Without a resource folder every name is found, and is blank.
  Sprites(Log& log, std::string resource_folder);
  ~Sprites();

  /// `path` is like "terrain/grass01". A missing file is a fault, reported once, and answers no picture.
  SpriteId image(std::string_view path);
  /// `folder` is like "terrain/".
  SpriteId image(std::string_view folder, std::string_view name);
  /// For names that come from a file: a missing one is no fault.
  SpriteId find(std::string_view path);

  SpriteId greyed(SpriteId sprite);
  SpriteId lying(SpriteId sprite);

  /// Registers the images at `frame_paths` as a loop, unless the name is taken. An empty path is an empty frame.
  SpriteId add_animation(std::string_view name, const std::vector<std::string>& frame_paths);
  /// No picture when none was registered.
  SpriteId animation(std::string_view name) const;
  /// The animation "effects/NAME_01", "effects/NAME_02", ... A missing one is a fault.
  SpriteId effect(std::string_view name);

  /// The face under a raised cell, for the wall sets 1 to 4. Any other set has no picture.
  SpriteId wall_set(int index);
  /// Of a wall shape such as "NES": an arm towards each side that the shape names.
  OcclusionMask occlusion_mask(std::string_view shape) const;

  /// As asked for, less the first folder: "grass01", "wall1/wallbrickEW". Of an animation, its name.
  std::string name(SpriteId sprite) const;
  /// In units, with the transparent margins.
  Size size(SpriteId sprite);
  /// In units, without them.
  Size visible_size(SpriteId sprite);
  /// Whether the picture was made to stand on a cell, unlike icons, missiles and effects.
  bool stands(SpriteId sprite) const;
  bool is_item(SpriteId sprite) const;

  /// 1 for a still image.
  int frame_count(SpriteId sprite) const;
  /// Counts from 0 and wraps round. A still image is its own frame.
  SpriteId frame(SpriteId sprite, std::int64_t index) const;

  /// At `scale` pixels to a unit; of an animation, the first frame. Valid until this sprite is next asked for.
  const Picture& picture(SpriteId sprite, double scale, Anchor anchor);
  const Picture& outline(SpriteId sprite, double scale, Anchor anchor);
  /// For the frames of a zoom: unless it is at hand at `scale`, the picture at the nearest scale that is, scaled
  /// roughly in a fraction of the time. Valid until this sprite is next asked for.
  const Picture& rough_picture(SpriteId sprite, double scale, Anchor anchor);
  const Picture& rough_outline(SpriteId sprite, double scale, Anchor anchor);
  /// A picture of a sprite at a scale, with an anchor, and whether its outline is wanted too.
  struct Wanted {
    SpriteId sprite;
    double scale;
    Anchor anchor;
    bool outlined = false;
  };
  /// Makes those of the pictures that are not at hand, on all the threads of `bands`, so that picture() finds them.
  void make(const std::vector<Wanted>& pictures, Bands& bands) { make(pictures, bands, no_limit); }
  /// The same, but in the order wanted only as many as make about `pixels`, and at least one, however many threads
  /// there are: after a zoom, the pictures on the screen take many frames' time. Answers how many are left to be made.
  int make(const std::vector<Wanted>& pictures, Bands& bands, std::int64_t pixels);
  static constexpr std::int64_t no_limit = std::numeric_limits<std::int64_t>::max();
  /// Scales roughly those of them that rough_picture() and rough_outline() would scale, likewise, and makes the
  /// outlines that rough_outline() would make of a picture at hand at the very scale.
  void make_rough(const std::vector<Wanted>& pictures, Bands& bands);
  /// Makes those of the patterns at `scale` that are not at hand, likewise, so that pattern() finds them.
  void make_patterns(const std::vector<SpriteId>& sprites, double scale, Bands& bands);
  /// The whole of an opaque, repeating image at `scale`. Valid until this sprite is next asked for.
  const Image& pattern(SpriteId sprite, double scale);
  /// The size of that image.
  Size pattern_size(SpriteId sprite, double scale);
  /// Whether pattern() at that scale would find it at hand.
  bool has_pattern(SpriteId sprite, double scale);
  /// The pattern at hand at whatever scale, if any.
  const Image* pattern_at_hand(SpriteId sprite);
  /// How many pictures and outlines, sharp or rough, and patterns have been made one at a time as they were asked for,
  /// rather than by make(), make_rough() and make_patterns(): each holds up the frame that asks for it.
  std::int64_t made_one_by_one() const { return made_one_by_one_; }
  /// How many patterns have been made, either way, and how many sharp pictures, leaving out their outlines.
  std::int64_t patterns_made() const { return patterns_made_; }
  std::int64_t pictures_made() const { return pictures_made_; }

 private:
  struct Entry;

  Entry& entry(SpriteId sprite) const;
  SpriteId add(Entry entry);
  Entry& decoded(SpriteId sprite);
  Image read(const std::string& path);
  std::string file_of(std::string_view path) const;
  void report_missing(std::string_view path);

  Log& log_;
  std::string folder_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::string, SpriteId> images_;
  std::unordered_map<std::string, SpriteId> animations_;
  std::vector<std::string> reported_;
  std::int64_t made_one_by_one_ = 0;
  std::int64_t patterns_made_ = 0;
  std::int64_t pictures_made_ = 0;
};

}  // namespace tarnwick
