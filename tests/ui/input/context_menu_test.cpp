#include "ui/input/context_menu.h"

#include <string>
#include <vector>

#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "ui/panes/pane_rig.h"
#include "ui/widgets/menu.h"

namespace tarnwick {
namespace {

struct ContextMenu : testing::Test, PaneRig {
  /// As the builders of buildings make one, with its switch in its grid.
  EntityRef wall_holding(const EntityRef& lever, Point cell, Layer layer = Layer::Portal) {
    const EntityRef wall = game.objects.make("wall1brickNS");
    wall->set_layer(layer);
    wall->name = layer == Layer::Portal ? "secret door" : "niche";
    wall->container.ensure() = {.space = {1, 1}, .stay_open = true};
    lever->set_layer(Layer::Item);
    lever->set_cell({1, 1});
    ContainerInsert(*wall, lever);
    place(game, wall, cell);
    return wall;
  }

  EntityRef secret_switch() {
    const EntityRef lever = game.objects.make("switchS");
    lever->stuck = true;
    lever->fixture.ensure().secret_door = true;
    return lever;
  }

  std::vector<std::string> shown_for(Entity& entity) {
    generate(ui, *ui.menu, entity);
    ui.menu->show();
    host.draw();
    std::vector<std::string> texts;
    for (const VisibleText& shown : host.visible_texts()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(ContextMenu, TellsHowTheSwitchOfASecretDoorWorks) {
  const EntityRef door = wall_holding(secret_switch(), {3, 4});
  EXPECT_THAT(shown_for(*door), testing::Contains("tap the switch to open it"));
  door->state = State::Open;
  EXPECT_THAT(shown_for(*door), testing::Contains("tap the switch to close it"));

  const EntityRef niche = wall_holding(game.objects.make("switchS"), {2, 4}, Layer::Object);
  EXPECT_THAT(shown_for(*niche), testing::Not(testing::Contains(testing::HasSubstr("the switch"))));
}

}  // namespace
}  // namespace tarnwick
