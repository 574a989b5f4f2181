/*
 * Lays out a modal pane with tabs, two status pages sharing one place, a row of party members, a
 * close button and the inventory. set_character() stores whom the pane is about, and update()
 * hands that character to the parts in turn. A tap on a party member answers a waiting screen
 * target, changes the character shown, or leaves a refusal that draw() writes over the row until
 * the next tap or change of character.
 */
#include "ui/panes/char_state.h"

#include "game/base/entity.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "host/host.h"
#include "host/view/sprites.h"
#include "ui/input/targeting.h"
#include "ui/panes/inventory_panel.h"
#include "ui/panes/party_row.h"
#include "ui/panes/status_pages.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "ui/widgets/tabs.h"

namespace tarnwick {
namespace {

constexpr int margin = Drawing::leather_margin;
constexpr int width = StatusPage::page_size.w;
constexpr int gap = 3;
constexpr int close_width = 36;
constexpr Rect tabs_frame{margin, margin, width, 24};
constexpr Point page_origin{margin, tabs_frame.bottom() + gap};
// The row gives up 39 of the width, 36 for the close button and 3 for the gap, so that the button
// ends flush with the page above.
constexpr Rect party_frame{margin, page_origin.y + StatusPage::page_size.h + gap, width - close_width - gap, 46};
constexpr Rect close_frame{party_frame.right() + gap, party_frame.y, close_width, party_frame.h};

}  // namespace

CharState::CharState(Ui& ui) : TouchPane{ui} {
  modal = true;
  set_size(TouchUI::pane_size);
  add<Tabs>(tabs_frame, std::vector<std::string>{"Stats", "More"}, [this](int tab) { show_page(tab); });
  status_ = add<StatusScreen>();
  status2_ = add<Status2Screen>();
  status_->set_origin(page_origin);
  status2_->set_origin(page_origin);
  party_ = add<PartyRow>(party_frame, [this](Entity& member, Point screen) { click_member(member, screen); });
  add<Button>(
      ">", [&ui] { ui.touch->queue_swipe(Direction::Right); }, close_frame);
  inventory_ = add<InventoryPanel>(Point{margin, party_frame.bottom() + gap}, width);
  // Both pages have to exist by now, since show_page() sets the visibility of each. They lie on
  // top of each other, so exactly one may be visible.
  show_page(0);
}

void CharState::show_page(int tab) {
  status_->set_visible(tab == 0);
  status2_->set_visible(tab == 1);
}

// Drops what belonged to the character shown before, the refusal and the open menu, and then
// refills the parts.
void CharState::set_character(Entity& character) {
  character_ = character.ref();
  turned_down_.clear();
  ui().menu->hide();
  update();
}

void CharState::update() {
  if (!character_) return;
  status_->set_character(*character_);
  status2_->set_character(*character_);
  inventory_->set_character(*character_);
  party_->rebuild(*character_);
}

void CharState::click_member(Entity& member, Point screen) {
  // A waiting target comes first, so members can be picked as targets during a fight, when
  // switching to them is refused. Tapping the member already shown in a fight does nothing.
  if (ui().targeting->awaits_screen_target()) {
    ui().targeting->give_screen_target({.point = screen, .member = member.ref()});
  } else if (!game().env.combat) {
    set_character(member);
  } else if (&member != character_.get()) {
    turned_down_ = "not during a fight";
    redraw();
  }
}

void CharState::hide() {
  // The row is emptied while the pane is away; update() builds it again.
  party_->remove_all_children();
  TouchPane::hide();
}

void CharState::draw(Drawing& drawing) {
  drawing.leather(frame());
  drawing.canvas().tile(host().sprites.image("ui/textureleather"), RectInset(frame(), margin - gap, margin - gap));
  TouchPane::draw(drawing);
  if (!turned_down_.empty()) {
    drawing.text(turned_down_, party_frame, {.color = palette::red, .align = Align::Center, .halo = palette::black});
  }
}

bool CharState::click(Point point) {
  // The old refusal goes before the tap is passed on, so that a new one set by click_member()
  // survives.
  if (!turned_down_.empty()) {
    turned_down_.clear();
    redraw();
  }
  // A tap that no child took closes the item menu.
  if (!TouchPane::click(point)) ui().submenu->hide();
  return true;
}

}  // namespace tarnwick
