/*
 * Turns the current party into a row of equal buttons and hands each tap to the callback given at
 * construction. The row is a snapshot: rebuild discards the old buttons and reads the members, the
 * fight and its actor anew, so it must be called again when these change.
 */
#include "ui/panes/party_row.h"

#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/party.h"
#include "ui/widgets/button.h"
#include "ui/widgets/item_grid.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int normal_image = 1;
constexpr int greyed_image = 2;

class MemberButton : public Button {
 public:
  MemberButton(Ui& ui, Rect frame, bool shown) : Button{ui, {}, {}, frame}, shown_{shown} {}

  void draw(Drawing& drawing) override {
    SpriteStyle style;
    if (shown_) drawing.plate(RectInset(frame(), 1, 1), palette::button);
    if (shown_ || outline_sprite) style.outline = palette::highlight;
    drawing.sprite(sprite, RectInset(frame(), 2, 3), style);
  }

 private:
  bool shown_;
};

}  // namespace

PartyRow::PartyRow(Ui& ui, Rect frame, Callback on_tap) : Box{ui}, on_tap_{std::move(on_tap)} { set_frame(frame); }

void PartyRow::rebuild(const Entity& shown) {
  remove_all_children();
  const Env& env = game().env;
  const auto by_name = [](const EntityRef& a, const EntityRef& b) { return a->name < b->name; };
  for (const EntityRef& member : sorted(game().main_party.members, by_name)) {
    const int width = frame().w / game().main_party.size();
    // The number of buttons added so far gives the place: four members in a frame 182 wide start
    // at 0, 45, 90 and 135, and the last 2 pixels stay empty.
    const Rect place{child_count() * width, 0, width, frame().h};
    const auto button = add<MemberButton>(place, member.get() == &shown);
    const SpriteId greyed = member->sprite(greyed_image);
    button->sprite = env.combat && !env.is_actor(*member) && greyed ? greyed : member->sprite(normal_image);
    // The member is captured by value because the sorted list is gone by the time of a tap.
    button->action = [this, member, place] { on_tap_(*member, to_screen(MiddleOfRect(place))); };
  }
}

void PartyRow::draw(Drawing& drawing) {
  drawing.plate(frame(), well_color, palette::border);
  Box::draw(drawing);
}

}  // namespace tarnwick
