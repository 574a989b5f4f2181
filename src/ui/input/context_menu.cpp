/*
 * Fills the context menu for an entity and what shares its cell, with names, contents, deeds,
 * skills and granted powers. A filler made for one menu decides by distance and height between
 * near and far entries, and counts those that offer nothing, so that a reason can be given at the
 * end. The entries outlive the filler, so their callbacks capture the interface and counted
 * references, not the filler itself. Walking up to a distant cell is handled here as well.
 */
#include "ui/input/context_menu.h"

#include <algorithm>

#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/base/entity_info.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/round.h"
#include "game/magic/granted_power.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "host/view/camera.h"
#include "ui/input/input.h"
#include "ui/input/targeting.h"
#include "ui/ui.h"
#include "ui/widgets/item_grid.h"
#include "ui/widgets/menu.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The test is strict: a cell at a distance of exactly 2 is already far.
constexpr double within_reach = 2;
constexpr double highest_reach = 6;
constexpr int light_to_read_by = 5;

// A locked "chest" of key type "iron" reads "(@iron@) locked chest"; without a key type it is
// "locked chest".
std::string shown_name(const Entity& entity) {
  if (entity.state != State::Locked) return entity.name;
  const std::string& keytype = entity.lock.view().keytype;
  return (keytype.empty() ? "" : "(@" + keytype + "@) ") + "locked " + entity.name;
}

// It needs a current actor when it is made, and serves a single cell. Call add for each entity to
// be listed, and only then say_why_if_empty.
class MenuFiller {
 public:
  MenuFiller(Ui& ui, Menu& menu, Point cell)
      : ui_{ui}, game_{ui.game}, menu_{menu}, actor_{game_.env.current_actor()}, cell_{cell} {}

  void add(Entity& entity) {
    listed_.push_back(&entity);
    // The difference counts both ways: what lies more than 6 below is as far out of reach as what
    // lies above.
    const double rise = std::abs(game_.map.level(cell_) - game_.map.level(actor_.cell()));
    if (distance() < within_reach && rise <= highest_reach) {
      generate_near(entity);
    } else {
      generate_far(entity);
    }
    generate_skills(entity);
  }

  /// A menu of names that do nothing says why nothing more is offered, as the greyed spells do, when a deed would be
  /// offered later in the round or from nearer.
  void say_why_if_empty() {
    // An empty menu stays empty, and one with more entries than the bare ones already offers
    // something. While a target is being picked no reason is given.
    if (menu_.child_count() == 0 || menu_.child_count() > bare_ || ui_.targeting->selecting()) return;
    for (Entity* entity : listed_) {
      std::vector<ActionRef> deeds = CandidateActions(game_, actor_, *entity);
      // Skills are not among the candidate actions, so they are added to have their reasons heard
      // too.
      for (const std::string& key : game_.skills.keys()) deeds.push_back(game_.skills.make(key, actor_.ref(), *entity));
      // The first listed entity with a reason settles it, so a menu gets at most one such line.
      if (const auto why = WhyNoneOffered(deeds, distance())) {
        menu_.insert_dud(*why);
        return;
      }
    }
  }

 private:
  double distance() const { return Distance(actor_.cell(), cell_); }

  // Switching is for peace only, and pointless for the one who leads already.
  bool could_lead(const Entity& entity) const {
    return !game_.env.combat && in_main_party(entity) && game_.main_party.leader().get() != &entity;
  }

  /// In help mode it explains the entity instead.
  void insert_name(const std::string& name, Entity& entity, std::function<void()> act) {
    // Help mode is looked up at the press, not when the menu is made, so switching it changes
    // buttons that are already there.
    menu_.insert_button(name, [&ui = ui_, entity = entity.ref(), act = std::move(act)] {
      if (ui.help_enabled) return ShowInfo(ui, *entity);
      if (act) act();
    });
  }

  void insert_leader_switch(Entity& member) {
    insert_name(member.name, member, [&ui = ui_, member = member.ref()] {
      ui.menu->hide();
      ui.game.env.set_actor(*member);
    });
  }

  void insert_approach(const std::string& name, Entity& entity) {
    insert_name(name, entity, [&ui = ui_, cell = cell_] {
      // The approach can fail after the menu was made, and the refusal is then shown at the cell.
      if (!ActionApproach(ui, cell)) ui.input->show_unable(ui.host.camera.screen_point(cell));
    });
  }

  void insert_short_info(const Entity& entity) {
    menu_.insert_text(short_info(game_, entity).value_or("?"));
    ++bare_;
  }

  void insert_if_valid(std::string_view key, Entity& entity) {
    const ActionRef deed = game_.actions.make(key, actor_.ref(), entity);
    // A deed that is not offered leaves no trace here, not even its reason.
    if (deed->validate().offered()) menu_.insert_action(deed->name, deed);
  }

  void generate_near(Entity& entity) {
    if (could_lead(entity)) {
      insert_leader_switch(entity);
    } else if (&entity != &actor_) {
      const auto step_on = [&ui = ui_, cell = cell_] {
        ui.menu->hide();
        ui.game.main_party.move(cell);
      };
      // A tap on the name of what fills a cell next to him would have him step there: he says that he cannot.
      const auto turn_down = [&ui = ui_] {
        ui.menu->hide();
        float_refusal(ui.game, "can't step there");
      };
      const bool standing_there = cell_ == actor_.cell();
      // The actor's own cell is no step, so a name there does nothing outside help mode.
      const bool can_step = !standing_there && CheckPassable(game_, cell_, &actor_);
      const int before = menu_.child_count();
      insert_name(shown_name(entity), entity,
                  can_step         ? step_on
                  : standing_there ? std::function<void()>{}
                                   : turn_down);
      // A name that lets him step is a real offer; one that does nothing or only refuses counts as
      // bare.
      if (!can_step) bare_ += menu_.child_count() - before;
    } else if (ui_.help_enabled) {
      // A player who asks about the hero in control means him as much as any other.
      const int before = menu_.child_count();
      insert_name(entity.name, entity, {});
      bare_ += menu_.child_count() - before;
    }
    if (entity.show_info) insert_short_info(entity);
    if (entity.container) show_contents(entity);

    generate_granted_powers(entity);
    generate_actions(entity);
  }

  void show_contents(Entity& entity) {
    Inventory& contents = *entity.container;
    // Contents show when opened, or when they always stay open, unless they are empty and set to
    // hide then.
    if (!contents.show_inventory && (!contents.stay_open || (contents.hide_empty && contents.inventory.empty())))
      return;
    // The way to close it is offered only if the container was really put into the menu.
    if (menu_.insert_container(entity)) insert_if_valid("hide_inventory", entity);
    // Only the first look reports a change; later ones find the flag already set.
    if (!std::exchange(contents.explored, true)) entity.changed();
  }

  void generate_far(Entity& entity) {
    // While a target is being picked, a far entity is a mere label, and its deeds are left out.
    if (ui_.targeting->selecting()) {
      menu_.insert_label(entity.name);
      return;
    }
    if (could_lead(entity)) {
      insert_leader_switch(entity);
      generate_granted_powers(entity);
    } else {
      // A nameless entity with information to show still needs something to press.
      insert_approach(entity.name.empty() && entity.show_info ? "sign" : entity.name, entity);
    }

    // Text and contents can be made out from afar only if the cell is lit well enough.
    const bool well_lit = ui_.host.light.player_can_see(cell_, light_to_read_by);
    if (entity.show_info && well_lit) insert_short_info(entity);
    const Inventory& contents = entity.container.view();
    if (contents.stay_open && contents.display_container && well_lit) menu_.insert_container(entity, true);
    generate_actions(entity);

    // A lone name is no menu: the press walks there instead.
    if (!ui_.help_enabled && menu_.child_count() == 1 && !entity.force_label) menu_.remove_all_children();
  }

  void generate_actions(Entity& entity) {
    for (const Offer& offer : ValidActions(game_, actor_, entity)) {
      const auto* deed = std::get_if<ActionRef>(&offer);
      // An offer that is no action has no range to test and goes in at any distance. A deed of
      // range 1 is dropped at a distance of 2.
      if (!deed || (*deed)->range() >= distance()) menu_.insert_offer(offer);
    }
  }

  void generate_skills(Entity& entity) {
    for (const std::string& key : game_.skills.keys()) {
      const ActionRef skill = game_.skills.make(key, actor_.ref(), entity);
      // Skills that no longer fit into the round, or do not reach, are passed over in silence.
      if (!can_act(game_, actor_, skill->duration()) || skill->range() < distance()) continue;
      const Validity validity = skill->validate();
      if (validity.reason()) menu_.insert_dud(*validity.reason());
      if (validity.offered()) menu_.insert_action(skill->name, skill);
    }
  }

  void generate_granted_powers(Entity& entity) {
    // In a fight only the actor's own items count; in peace those of anyone in the main party do.
    if (&entity != &actor_ && (game_.env.combat || !in_main_party(entity))) return;
    for (const EntityRef& item : worn_items(entity)) {
      // An item without a count of charges never runs out, while one at 0 offers nothing.
      if (item->charges.value_or(1) <= 0) continue;
      for (const std::string& key : item->item->granted_powers)
        insert_power(make_power(game_, key, entity, *item), *item);
    }
  }

  void insert_power(const ActionRef& power, const Entity& item) {
    if (!can_act(game_, power->actor(), power->duration())) return;
    // An item with 3 charges left is shown with " x3" after its name.
    const std::string name = item.name + (item.charges ? fmt::format(" x{}", *item.charges) : "");
    const Validity validity = power->validate();
    if (validity.offered()) {
      menu_.insert_action(name, power);
    } else if (validity.reason()) {
      menu_.insert_dud(*validity.reason());
    } else {
      // A power that is refused without a reason still shows its item, as an entry that does
      // nothing.
      menu_.insert_dud(name, menu_.icon_for(power->duration()));
    }
  }

  Ui& ui_;
  Game& game_;
  Menu& menu_;
  Entity& actor_;
  Point cell_;
  std::vector<Entity*> listed_;
  /// How many entries of the menu only name or describe what is listed.
  int bare_ = 0;
};

/// What was examined is not searched for, or pointed at, again.
void mark_as_examined(Ui& ui, Entity& entity) {
  const std::string marker = entity.fixture.view().marked;
  // Without this return each opening of a menu would report a change.
  if (!entity.spot_dc && marker.empty()) return;
  entity.spot_dc.reset();
  if (!marker.empty()) {
    ui.host.minimap.remove_marker(marker);
    entity.fixture->marked.clear();
  }
  entity.changed();
}

void place_beside(Ui& ui, Menu& menu, Entity& entity) {
  constexpr Point beside_the_entity{22, -12};
  // The menu sits 22 to the right of the cell's screen point and 12 above it.
  menu.origin = ui.host.camera.screen_point(entity.cell()) + beside_the_entity;
  menu.set_entity(entity.ref());
}

}  // namespace

void generate(Ui& ui, Menu& menu, Entity& entity) {
  // This comes before the test for an actor, so the entity counts as examined even if the menu
  // stays empty.
  mark_as_examined(ui, entity);
  menu.remove_all_children();
  if (menu.submenu) menu.submenu->hide();
  menu.redraw();
  if (!ui.game.env.actor) return;

  // An item in a grid has no place on the map, and the menu stays where it is.
  if (entity.holder() || entity.wielder()) return prepare_menu(ui, entity, nullptr);

  const Point cell = entity.cell();
  MenuFiller filler{ui, menu, cell};
  // Someone of the main party who stands on the entity is listed first, as he covers it.
  if (const EntityRef above = creature_at(ui.game, cell);
      above && entity.layer() < Layer::Lying && in_main_party(*above)) {
    filler.add(*above);
  }
  filler.add(entity);
  // A creature of another party hides what lies beneath it from the menu.
  if (!entity.party() || in_main_party(entity)) {
    for (const Layer layer : {Layer::Object, Layer::Portal}) {
      const EntityRef below = entity_at(ui.game, cell, layer);
      if (below && below.get() != &entity) filler.add(*below);
    }
  }
  // Only now are all entities of the cell listed, and the counts of entries final.
  filler.say_why_if_empty();
  place_beside(ui, menu, entity);
}

// Only the name and the contents are shown; no deeds are generated and no actor is needed.
void generate_pockets(Ui& ui, Menu& menu, Entity& victim) {
  menu.remove_all_children();
  menu.insert_label(victim.name);
  menu.insert_container(victim);
  place_beside(ui, menu, victim);
}

std::optional<Point> approach_cell(const Game& game, Point cell) {
  const Entity& actor = game.env.current_actor();
  // False sorts before true, so cells beside the target come before diagonal ones, and distance to
  // the actor decides among equals. For a target at (5, 5), (5, 6) beats (4, 4) even if the actor
  // stands nearer to the latter.
  const auto rank = [&](Point each) {
    return std::pair{each.x != cell.x && each.y != cell.y, Distance(each, actor.cell())};
  };
  auto cells = AdjacentSpaces(cell, game.map.bounds(), [&](Point each) { return CheckPassable(game, each, &actor); });
  cells = sorted(std::move(cells), [&](Point a, Point b) { return rank(a) < rank(b); });
  // The answer is empty if no neighbour can be entered.
  return pop_front(cells);
}

bool ActionApproach(Ui& ui, Point cell) {
  const auto destination = approach_cell(ui.game, cell);
  if (!destination) return false;
  // The menu goes before the path is tried, so it is closed even when that fails.
  ui.menu->hide();
  Entity& actor = ui.game.env.current_actor();
  // A neighbour that no path reaches is as unreachable as none at all.
  if (!ui.game.pather.prepare_path(actor, actor.cell(), *destination)) return false;
  // The move starts only once a path to the cell has been prepared.
  ui.game.env.move_actor(*destination);
  return true;
}

}  // namespace tarnwick
