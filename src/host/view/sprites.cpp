/*
 * Hands out ids for pictures, animations and variants, and decodes, scales and caches the pixels
 * behind them on demand. An id is an index into entries_; decoded() goes to its first frame and
 * fills that entry's source on first use, from a file or from the original of a variant. Sharp
 * pictures are kept by scale and anchor in a short list, the rough picture and the pattern singly.
 * What is not at hand is made as it is drawn, or ahead in batches: these collect jobs on the
 * calling thread, compute them through bands.share() and store the results afterwards.
 */
#include "host/view/sprites.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>

#include "host/files/disk.h"
#include "host/view/bands.h"
#include "host/view/picture.h"
#include "util/error.h"
#include "util/log.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

/// How far above the bottom of a standing picture the centre of its cell lies, in the file's pixels.
constexpr int ground_margin = 48;
constexpr Size blank_size{72, 72};
/// In units.
constexpr double outline_width = 1.25;
constexpr int wall_set_count = 4;
/// A sprite may be on the map, in a pane and in a menu at once. Older sizes are left over from zooming.
constexpr std::size_t sizes_kept = 4;

enum class Variant { Plain, Greyed, Lying };

// A picture made for one scale and anchor. Its outline stays unset until somebody asks for it.
struct Scaled {
  double scale;
  Anchor anchor;
  Picture picture;
  std::optional<Picture> outline;
};

}  // namespace

struct Sprites::Entry {
  /// Empty for an animation and for "no picture".
  std::string path;
  std::string name;
  Variant variant = Variant::Plain;
  /// What a variant is made from.
  SpriteId original;
  SpriteId greyed;
  SpriteId lying;
  std::vector<SpriteId> frames;

  /// Placed by the top left of the file.
  std::optional<Picture> source;
  // Of the whole file, with the transparent margins that `source` has lost. Anchors and patterns
  // are measured by it, so trimming does not move them.
  Size file_size;
  /// The most recently used first.
  std::list<Scaled> scaled;
  /// Scaled roughly from the one of `scaled` at `rough_from`.
  std::optional<Scaled> rough;
  // The rough picture is out of date once a nearer sharp one turns up, which shows as a difference
  // from this scale.
  double rough_from = 0;
  Image pattern;
  // 0 until a pattern is made, so that the first real scale asked for never matches.
  double pattern_scale = 0;

  // In the file's pixels, from its top left. A file of 72 by 72 has its centre at (36, 36) and its
  // ground point at (36, 72 - 48) = (36, 24). Needs a decoded source.
  Spot anchor_point(Anchor anchor) const {
    const Rect visible = source->bounds();
    switch (anchor) {
      case Anchor::TopLeft: break;
      case Anchor::Centre: return {file_size.w / 2.0, file_size.h / 2.0};
      case Anchor::VisibleCentre: return {visible.x + visible.w / 2.0, visible.y + visible.h / 2.0};
      case Anchor::Ground: return to_spot({file_size.w / 2, file_size.h - ground_margin});
    }
    return {};
  }

  // A miss makes the picture at once and may push the least recently used one out of the list,
  // along with references to it. `made` counts outlines and rough pictures elsewhere too,
  // `pictures` just the sharp pictures.
  Scaled& at_scale(double scale, Anchor anchor, std::int64_t& made, std::int64_t& pictures) {
    const auto known = find(scale, anchor);
    if (known != scaled.end()) {
      // Relinks the node without copying it, so pointers to the kept pictures stay valid.
      scaled.splice(scaled.begin(), scaled, known);
    } else {
      keep({scale, anchor, make(scale, anchor)});
      ++made;
      ++pictures;
    }
    return scaled.front();
  }

  std::list<Scaled>::iterator find(double scale, Anchor anchor) {
    // Scales are compared exactly: one that differs in its last bit counts as another size and is
    // made anew.
    return std::find_if(scaled.begin(), scaled.end(),
                        [&](const Scaled& one) { return one.scale == scale && one.anchor == anchor; });
  }

  /// Touches nothing but the source, so that pictures of one sprite may be made on several threads at once.
  Picture make(double scale, Anchor anchor) const {
    // The shift by the negated anchor brings that point to the origin, so that the result is
    // placed by its anchor.
    return source->scaled(scale / sprite_density, anchor_point(anchor) * -1);
  }

  /// Touches nothing but the source, likewise.
  Image make_pattern(double scale) const {
    const Rect visible = source->bounds();
    const Size whole = whole_pattern();
    // The source is trimmed, so the crop starts outside it to span the whole file again: with
    // margins of 3 on the left and 5 at the top it starts at (-3, -5). Without the margins the
    // pattern would repeat at too short a distance.
    return resized_pattern(source->pixels().cropped({-visible.x, -visible.y, whole.w, whole.h}), pattern_size(scale));
  }

  Size whole_pattern() const { return {std::max(1, file_size.w), std::max(1, file_size.h)}; }
  Size pattern_size(double scale) const {
    // At least one pixel, however small the scale, so that no pattern has an empty size.
    const auto scaled = [&](int pixels) { return std::max(1, round_int(pixels * scale / sprite_density)); };
    return {scaled(whole_pattern().w), scaled(whole_pattern().h)};
  }

  void keep_pattern(Image made, double scale) {
    pattern = std::move(made);
    pattern_scale = scale;
  }

  void keep(Scaled made) {
    scaled.push_front(std::move(made));
    if (scaled.size() > sizes_kept) scaled.pop_back();
  }

  // Distance is the logarithm of the ratio, so that half and double the scale are equally far. For
  // 1.5, a picture at 2 (0.29) beats one at 1 (0.41). On a tie the more recently used one wins.
  // The order of the list is left alone; null if nothing has this anchor.
  Scaled* nearest(double scale, Anchor anchor) {
    Scaled* found = nullptr;
    for (Scaled& one : scaled) {
      const auto distance = [scale](const Scaled& other) { return std::abs(std::log(other.scale / scale)); };
      if (one.anchor == anchor && (!found || distance(one) < distance(*found))) found = &one;
    }
    return found;
  }

  // Gives the sharp picture if one has this very scale, makes a sharp one if there is nothing to
  // scale from, and otherwise uses the single rough slot. Callers can tell the cases apart by
  // comparing the address with that of `rough`.
  Scaled& roughly_at(double scale, Anchor anchor, std::int64_t& made, std::int64_t& pictures) {
    Scaled* const from = nearest(scale, anchor);
    if (!from) return at_scale(scale, anchor, made, pictures);
    if (from->scale == scale) return *from;
    if (!rough || rough->scale != scale || rough->anchor != anchor || rough_from != from->scale) {
      // Replaces the whole slot, so an outline belonging to the old rough picture goes with it.
      rough = Scaled{scale, anchor, from->picture.roughly_scaled(scale / from->scale)};
      rough_from = from->scale;
      ++made;
    }
    return *rough;
  }
};

namespace {

// The line is at least one pixel wide: scale 0.5 gives 0.625, raised to 1, while scale 2 gives
// 2.5. With shadow_alpha as the threshold, the line goes round the figure and not round its
// shadow.
Picture outline_around(const Picture& picture, double scale) {
  return picture.outline(std::max(1.0, outline_width * scale), shadow_alpha);
}

const Picture& outline_of(Scaled& scaled, std::int64_t& made) {
  if (!scaled.outline) {
    scaled.outline = outline_around(scaled.picture, scaled.scale);
    ++made;
  }
  return *scaled.outline;
}

}  // namespace

// The empty entry takes index 0, so that a default SpriteId leads to a valid entry and real ids
// start at 1.
Sprites::Sprites(Log& log, std::string resource_folder) : log_{log}, folder_{std::move(resource_folder)} { add({}); }

Sprites::~Sprites() = default;

SpriteId Sprites::image(std::string_view path) {
  const SpriteId sprite = find(path);
  if (!sprite) report_missing(path);
  return sprite;
}

SpriteId Sprites::image(std::string_view folder, std::string_view name) {
  return image(fmt::format("{}{}", folder, name));
}

// Misses are remembered as well: the path keeps a default id and the disk is not asked again.
// Without a resource folder each path counts as found.
SpriteId Sprites::find(std::string_view path) {
  const auto [known, is_new] = images_.try_emplace(std::string{path});
  if (is_new && (folder_.empty() || file_exists(file_of(path)))) {
    // The name is what follows the first slash: "items/sword" gives "sword". Without a slash, npos
    // + 1 wraps to 0 and the whole path is the name.
    known->second = add({.path = std::string{path}, .name = std::string{path.substr(path.find('/') + 1)}});
  }
  return known->second;
}

// Makes an entry but no pixels; those wait for decoded(). The variant is that of the first frame,
// and its id is stored there, so asking again gives the same one. "No picture" gets no variant.
SpriteId Sprites::greyed(SpriteId sprite) {
  Entry& plain = entry(frame(sprite, 0));
  if (sprite && !plain.greyed) {
    plain.greyed = add({plain.path, plain.name, Variant::Greyed, frame(sprite, 0)});
  }
  return plain.greyed;
}

SpriteId Sprites::lying(SpriteId sprite) {
  Entry& plain = entry(frame(sprite, 0));
  if (sprite && !plain.lying) {
    plain.lying = add({plain.path, plain.name, Variant::Lying, frame(sprite, 0)});
  }
  return plain.lying;
}

// The first frames registered under a name stay: a later call with others gets the known
// animation. An empty path becomes a frame that draws nothing.
SpriteId Sprites::add_animation(std::string_view name, const std::vector<std::string>& frame_paths) {
  if (const SpriteId known = animation(name)) return known;
  Entry loop{.name = std::string{name}};
  for (const std::string& path : frame_paths) loop.frames.push_back(path.empty() ? SpriteId{} : image(path));
  return animations_[std::string{name}] = add(std::move(loop));
}

SpriteId Sprites::animation(std::string_view name) const {
  const auto known = animations_.find(std::string{name});
  return known == animations_.end() ? SpriteId{} : known->second;
}

SpriteId Sprites::effect(std::string_view name) {
  const std::string stem = fmt::format("effects/{}", name);
  if (const SpriteId known = animation(stem)) return known;
  const auto frame_path = [&](std::size_t number) { return fmt::format("{}_{:02}", stem, number); };
  // Frames are numbered from 01 without gaps, and the first missing number ends the search. Frame
  // 1 is listed unchecked, so that image() reports an effect without files. The test for a folder
  // is needed because find() finds everything without one, and the loop would not end.
  std::vector<std::string> paths{frame_path(1)};
  while (!folder_.empty() && find(frame_path(paths.size() + 1))) paths.push_back(frame_path(paths.size() + 1));
  return add_animation(stem, paths);
}

SpriteId Sprites::wall_set(int index) {
  return index >= 1 && index <= wall_set_count ? image(fmt::format("terrain/cliff{}", index)) : SpriteId{};
}

OcclusionMask Sprites::occlusion_mask(std::string_view shape) const {
  const auto has = [&](char side) { return shape.find(side) != std::string_view::npos; };
  return {.north = has('N'), .east = has('E'), .south = has('S'), .west = has('W')};
}

std::string Sprites::name(SpriteId sprite) const { return entry(sprite).name; }

Size Sprites::size(SpriteId sprite) {
  const Size pixels = decoded(sprite).file_size;
  return {pixels.w / sprite_density, pixels.h / sprite_density};
}

Size Sprites::visible_size(SpriteId sprite) {
  const Rect pixels = decoded(sprite).source->bounds();
  // Rounded up, so that a partly covered unit counts in full, whereas size() rounds down. The
  // factor 1.0 keeps the division from being one of integers.
  return {ceil_int(1.0 * pixels.w / sprite_density), ceil_int(1.0 * pixels.h / sprite_density)};
}

// Judged by the folder in the path. An animation has no path of its own, so its first frame
// answers for it.
bool Sprites::stands(SpriteId sprite) const {
  const std::string& path = entry(frame(sprite, 0)).path;
  return path.starts_with("terrain/") || path.starts_with("creatures/") || path.starts_with("cursors/");
}

bool Sprites::is_item(SpriteId sprite) const { return entry(sprite).path.starts_with("items/"); }

int Sprites::frame_count(SpriteId sprite) const { return std::max(1, static_cast<int>(entry(sprite).frames.size())); }

SpriteId Sprites::frame(SpriteId sprite, std::int64_t index) const {
  const std::vector<SpriteId>& frames = entry(sprite).frames;
  // The index wraps round, so a running counter will do: index 7 of 5 frames gives frame 2. A
  // sprite without frames is its own frame.
  return frames.empty() ? sprite : frames[static_cast<std::size_t>(index) % frames.size()];
}

const Picture& Sprites::picture(SpriteId sprite, double scale, Anchor anchor) {
  return decoded(sprite).at_scale(scale, anchor, made_one_by_one_, pictures_made_).picture;
}

const Picture& Sprites::outline(SpriteId sprite, double scale, Anchor anchor) {
  return outline_of(decoded(sprite).at_scale(scale, anchor, made_one_by_one_, pictures_made_), made_one_by_one_);
}

const Picture& Sprites::rough_picture(SpriteId sprite, double scale, Anchor anchor) {
  return decoded(sprite).roughly_at(scale, anchor, made_one_by_one_, pictures_made_).picture;
}

const Picture& Sprites::rough_outline(SpriteId sprite, double scale, Anchor anchor) {
  Entry& entry = decoded(sprite);
  Scaled& shown = entry.roughly_at(scale, anchor, made_one_by_one_, pictures_made_);
  // What came back is a sharp picture, whose outline is made sharp too and stays with it.
  if (!entry.rough || &shown != &*entry.rough) return outline_of(shown, made_one_by_one_);
  if (!shown.outline) {
    // This finds the same picture that roughly_at() scaled from, since the list has not changed
    // since. Its sharp outline is made once and then serves further rough scales.
    Scaled& from = *entry.nearest(scale, anchor);
    shown.outline = outline_of(from, made_one_by_one_).roughly_scaled(scale / from.scale);
    ++made_one_by_one_;
  }
  return *shown.outline;
}

// Makes sharp pictures and outlines ahead of drawing, until the estimated cost reaches `pixels`,
// and returns how many jobs were left over. Results go into the entries after the threads are
// done, so that the lists are changed by one thread alone.
int Sprites::make(const std::vector<Wanted>& pictures, Bands& bands, std::int64_t pixels) {
  struct Job {
    Entry* entry;
    double scale;
    Anchor anchor;
    bool outlined;
    /// A picture at hand, which may yet want its outline.
    Scaled* known;
    std::optional<Picture> made;
    std::optional<Picture> outline;
  };
  std::vector<Job> jobs;
  for (const Wanted& wanted : pictures) {
    // Decoding happens here, before the work is shared out, because it writes to the entry; the
    // threads then just read the source.
    Entry& entry = decoded(wanted.sprite);
    const auto same = [&](const Job& job) {
      return job.entry == &entry && job.scale == wanted.scale && job.anchor == wanted.anchor;
    };
    if (const auto job = std::find_if(jobs.begin(), jobs.end(), same); job != jobs.end()) {
      job->outlined = job->outlined || wanted.outlined;
      continue;
    }
    // A picture drawn or tapped earlier at this scale, without its outline, is often at hand already.
    const auto known = entry.find(wanted.scale, wanted.anchor);
    Scaled* const at_hand = known == entry.scaled.end() ? nullptr : &*known;
    jobs.push_back({&entry, wanted.scale, wanted.anchor, wanted.outlined, at_hand, std::nullopt, std::nullopt});
  }
  // Drops what is complete: a picture at hand that has its outline or needs none.
  std::erase_if(jobs, [](const Job& job) { return job.known && (job.known->outline || !job.outlined); });
  // A picture costs about as many pixels as it is made of. Its outline paints the rim of a brush round each of them,
  // which grows with the zoom: at the greatest, the outline costs several times as much as the picture.
  std::int64_t spent = 0;
  std::size_t taken = 0;
  // The first job is taken whatever it costs, so that repeated calls make progress even with a
  // tiny budget.
  for (; taken < jobs.size() && (taken == 0 || spent < pixels); ++taken) {
    const Job& job = jobs[taken];
    const Rect visible = job.entry->source->bounds();
    const double factor = job.scale / sprite_density;
    const auto area = static_cast<std::int64_t>(visible.w * factor * visible.h * factor);
    // With a visible area of 10,000 pixels after scaling and a scale of 2, the line is 2.5 wide
    // and the brush 2 * 3 + 1 = 7. A new picture with its outline then costs 10,000 + 35,000.
    const int brush = 2 * ceil_int(std::max(1.0, outline_width * job.scale)) + 1;
    spent += (job.known ? 0 : area) + (job.outlined ? area * brush / 2 : 0);
  }
  const int left = static_cast<int>(jobs.size() - taken);
  jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(taken), jobs.end());
  // Each job writes to its own fields alone. The pointers to pictures at hand hold, since nothing
  // is kept or dropped until the share is over.
  bands.share(static_cast<int>(jobs.size()), [&](int index) {
    Job& job = jobs[static_cast<std::size_t>(index)];
    if (!job.known) job.made = job.entry->make(job.scale, job.anchor);
    if (job.outlined) job.outline = outline_around(job.known ? job.known->picture : *job.made, job.scale);
  });
  // Outlines first, since keeping a new picture of a sprite may let go of an old one.
  for (Job& job : jobs) {
    if (job.known) job.known->outline = std::move(job.outline);
  }
  for (Job& job : jobs) {
    if (job.known) continue;
    job.entry->keep({job.scale, job.anchor, std::move(*job.made), std::move(job.outline)});
    ++pictures_made_;
  }
  return left;
}

// A sprite keeps one pattern, so asking for another scale overwrites what an earlier reference
// points to.
const Image& Sprites::pattern(SpriteId sprite, double scale) {
  Entry& texture = decoded(sprite);
  if (texture.pattern_scale != scale) {
    texture.keep_pattern(texture.make_pattern(scale), scale);
    ++made_one_by_one_;
    ++patterns_made_;
  }
  return texture.pattern;
}

// Makes ahead what rough_picture() and rough_outline() would otherwise make while drawing. It
// reads the lists of sharp pictures without adding to them, so the `from` pointers hold
// throughout.
void Sprites::make_rough(const std::vector<Wanted>& pictures, Bands& bands) {
  struct Job {
    Entry* entry;
    double scale;
    Anchor anchor;
    const Scaled* from;
    bool picture_wanted;
    bool outline_wanted;
    std::optional<Picture> made;
    std::optional<Picture> outline;
  };
  std::vector<Job> jobs;
  // Also holds sprites that led to no rough job, so that a second wish for one of them is not
  // taken for the first.
  std::vector<const Entry*> taken;
  struct SharpOutline {
    Scaled* of;
    Picture made;
  };
  std::vector<SharpOutline> sharp_outlines;
  for (const Wanted& wanted : pictures) {
    Entry& entry = decoded(wanted.sprite);
    // A sprite keeps one rough picture: that of the first wanted of it is made here, or left as it is, and any other
    // as it is drawn.
    const auto same = [&](const Job& job) { return job.entry == &entry; };
    if (const auto job = std::find_if(jobs.begin(), jobs.end(), same); job != jobs.end()) {
      const bool alike = job->scale == wanted.scale && job->anchor == wanted.anchor;
      // Unless the rough picture at hand has its outline already.
      if (alike && wanted.outlined && job->from->outline && (job->picture_wanted || !entry.rough->outline)) {
        job->outline_wanted = true;
      }
      continue;
    }
    if (std::find(taken.begin(), taken.end(), &entry) != taken.end()) continue;
    taken.push_back(&entry);
    // What has no picture to scale from is left as it is drawn, and so is one at this very scale, but for its outline,
    // which rough_outline() would make sharp.
    Scaled* const from = entry.nearest(wanted.scale, wanted.anchor);
    if (from && from->scale == wanted.scale && wanted.outlined && !from->outline) {
      sharp_outlines.push_back({from, {}});
      continue;
    }
    if (!from || from->scale == wanted.scale) continue;
    // The same test as in roughly_at(), turned round: the rough picture can stay if scale, anchor
    // and origin all match.
    const bool at_hand = entry.rough && entry.rough->scale == wanted.scale && entry.rough->anchor == wanted.anchor &&
                         entry.rough_from == from->scale;
    const bool outline_wanted = wanted.outlined && from->outline && !(at_hand && entry.rough->outline);
    // One with nothing to do yet is kept, for another wanted alike may want the outline.
    jobs.push_back({&entry, wanted.scale, wanted.anchor, from, !at_hand, outline_wanted, std::nullopt, std::nullopt});
  }
  const auto count = static_cast<int>(jobs.size());
  // One share covers both kinds of work, with the rough jobs first: with 3 of them and 2 sharp
  // outlines, index 4 is the second sharp outline.
  bands.share(count + static_cast<int>(sharp_outlines.size()), [&](int index) {
    if (index >= count) {
      SharpOutline& outline = sharp_outlines[static_cast<std::size_t>(index - count)];
      outline.made = outline_around(outline.of->picture, outline.of->scale);
      return;
    }
    Job& job = jobs[static_cast<std::size_t>(index)];
    const double factor = job.scale / job.from->scale;
    if (job.picture_wanted) job.made = job.from->picture.roughly_scaled(factor);
    if (job.outline_wanted) job.outline = job.from->outline->roughly_scaled(factor);
  });
  for (SharpOutline& outline : sharp_outlines) outline.of->outline = std::move(outline.made);
  for (Job& job : jobs) {
    // The picture goes in before the outline, since setting `rough` anew clears its outline. Where
    // no picture was wanted, the one at hand is still there to take it.
    if (job.picture_wanted) {
      job.entry->rough = Scaled{job.scale, job.anchor, std::move(*job.made)};
      job.entry->rough_from = job.from->scale;
    }
    if (job.outline_wanted) job.entry->rough->outline = std::move(job.outline);
  }
}

Size Sprites::pattern_size(SpriteId sprite, double scale) { return decoded(sprite).pattern_size(scale); }

bool Sprites::has_pattern(SpriteId sprite, double scale) { return decoded(sprite).pattern_scale == scale; }

// May be of any scale, so that something can be drawn before the right one is made. Null if there
// is none yet.
const Image* Sprites::pattern_at_hand(SpriteId sprite) {
  const Entry& texture = decoded(sprite);
  return texture.pattern.empty() ? nullptr : &texture.pattern;
}

void Sprites::make_patterns(const std::vector<SpriteId>& sprites, double scale, Bands& bands) {
  struct Job {
    Entry* texture;
    Image made;
  };
  std::vector<Job> jobs;
  for (const SpriteId sprite : sprites) {
    Entry& texture = decoded(sprite);
    const auto same = [&](const Job& job) { return job.texture == &texture; };
    // A texture listed twice gets one job, so that it is neither made nor counted twice.
    if (texture.pattern_scale != scale && std::none_of(jobs.begin(), jobs.end(), same)) jobs.push_back({&texture, {}});
  }
  const int count = static_cast<int>(jobs.size());
  bands.share(count, [&](int index) {
    Job& job = jobs[static_cast<std::size_t>(index)];
    job.made = job.texture->make_pattern(scale);
  });
  for (Job& job : jobs) job.texture->keep_pattern(std::move(job.made), scale);
  patterns_made_ += count;
}

Sprites::Entry& Sprites::entry(SpriteId sprite) const { return *entries_.at(static_cast<std::size_t>(sprite.index)); }

SpriteId Sprites::add(Entry entry) {
  // Entries are held by pointer, so that an Entry& stays valid while the vector grows; greyed()
  // and lying() rely on this when they add a variant and then write to the plain entry.
  entries_.push_back(std::make_unique<Entry>(std::move(entry)));
  return {static_cast<int>(entries_.size()) - 1};
}

Sprites::Entry& Sprites::decoded(SpriteId sprite) {
  Entry& wanted = entry(frame(sprite, 0));
  // The source is set even if the file could not be read, as an empty picture, so that a broken
  // file is read and logged once.
  if (wanted.source) return wanted;
  if (wanted.variant == Variant::Plain) {
    const Image image = read(wanted.path);
    wanted.file_size = image.size();
    wanted.source = Picture{premultiplied(image), {}};
    return wanted;
  }
  const Entry& original = decoded(wanted.original);
  wanted.file_size = original.file_size;
  // Factor 1 keeps the size, so scaled() merely moves the fallen figure by the original's ground
  // point, (36, 24) for a file of 72 by 72. make() takes the same point off again for
  // Anchor::Ground, since the file size is copied too.
  wanted.source = wanted.variant == Variant::Greyed
                      ? original.source->greyed()
                      : original.source->lying().scaled(1, original.anchor_point(Anchor::Ground));
  return wanted;
}

// A failure to load is logged and gives an empty image, so that drawing can go on.
Image Sprites::read(const std::string& path) {
  if (path.empty()) return {};
  if (folder_.empty()) return Image{blank_size};
  try {
    return load_png(file_of(path));
  } catch (const Error& error) {
    log_.fault("{}", error.what());
    return {};
  }
}

std::string Sprites::file_of(std::string_view path) const { return fmt::format("{}/{}.png", folder_, path); }

// Reports a path once, however often it is asked for.
void Sprites::report_missing(std::string_view path) {
  if (std::find(reported_.begin(), reported_.end(), path) != reported_.end()) return;
  reported_.emplace_back(path);
  log_.fault("No picture named \"{}\".", path);
}

}  // namespace tarnwick
