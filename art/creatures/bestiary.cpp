/*
 * Turns sculptures into picture recipes under creatures/. Figures, plain functions and troops all
 * end in one overload that renders a Model on demand, and the last function passes a single
 * Bestiary through the creature families.
 */
#include "art/creatures/bestiary.h"

#include <fmt/format.h>

#include <utility>

#include "art/creatures/creatures.h"
#include "art/model/render.h"

namespace tarnwick::art {

void Bestiary::add(const std::string& name, Figure figure) {
  // The lambda matches the std::function overload, so this forwards and does not call itself. It
  // owns the figure.
  add(name, [figure = std::move(figure)] { return figure.model(); });
}

void Bestiary::add(const std::string& name, std::function<Model()> sculpt) {
  catalogue_.picture("creatures/" + name, [sculpt = std::move(sculpt)] { return render_standing(sculpt()); });
}

void Bestiary::add_troop(const std::string& race, const std::string& role, const std::vector<Livery>& liveries,
                         Figure (*dress)(Rgb)) {
  for (const Livery& worn : liveries) {
    // Copies the livery, since the list may be gone when the recipe runs. Gives paths such as
    // darkelf/darkelf_rogue01_black.
    add(fmt::format("{0}/{0}_{1}_{2}", race, role, worn.name), [dress, worn] { return dress(worn.color).model(); });
  }
}

void add_creatures(Catalogue& catalogue) {
  // May be local, because recipes capture the sculpt and not the Bestiary.
  Bestiary bestiary{catalogue};
  for (const auto add_family :
       {add_player_races, add_townsfolk, add_humans, add_dark_elves, add_kobolds, add_orcs, add_giants, add_demons,
        add_undead, add_animals, add_abominations, add_elementals, add_extraplanars}) {
    add_family(bestiary);
  }
}

}  // namespace tarnwick::art
