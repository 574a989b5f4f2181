/*
 * Exercises a modal selector in which the first tap on an option marks it and a second tap on the
 * same one runs its action. One selector is shown twice, which also checks that nothing marked
 * earlier carries over.
 */
#include "ui/widgets/option_selector.h"

#include "host/panels/panels.h"
#include "ui/widgets/widget_rig.h"

namespace tarnwick {
namespace {

using Selector = WidgetRig;
using testing::ElementsAre;

TEST_F(Selector, TakesAnyNumberOfOptionsAndConfirmsOnlyASecondTapOnTheSame) {
  const auto shared = std::make_shared<OptionSelector>(ui);
  OptionSelector& selector = *shared;
  std::vector<std::string> chosen;
  std::vector<ChoiceBox::Option> options;
  for (const char* name : {"north", "east", "south", "west", "stay a while longer"}) {
    // The name is captured by value because the loop variable is gone by the time the action runs.
    options.push_back({name, [&, name] { chosen.emplace_back(name); }});
  }
  selector.show("Which way?", options);
  EXPECT_EQ(selector.frame().w, 350);
  EXPECT_THAT(texts(), ElementsAre("north", "east", "south", "west", "stay a while longer", "Which way?"));
  const auto option = [&](int index) { return middle(*selector.children()[static_cast<std::size_t>(index)]); };
  EXPECT_EQ(selector.children()[0]->frame().x, selector.children()[4]->frame().x);

  tap(option(1));
  // Tapping another option moves the mark from 1 to 3 and confirms neither; the tap beside the
  // options that follows keeps the mark.
  tap(option(3));
  tap(selector.to_screen({5, 5}));
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(selector.selected(), 3u);
  EXPECT_TRUE(host.panels.any_modal());
  tap(option(3));
  EXPECT_THAT(chosen, ElementsAre("west"));

  selector.show("Again?", {{"yes", {}}});
  // Without this reset, a single tap on the new first option could count as a confirmation.
  EXPECT_FALSE(selector.selected());
  EXPECT_THAT(texts(), ElementsAre("yes", "Again?"));
  EXPECT_THROW(selector.show("Nothing?", {}), std::exception);
}

}  // namespace
}  // namespace tarnwick
