/*
 * Checks how a Catalogue names its recipes, and that it does not run them until they are called.
 */
#include "art/catalogue.h"

#include <gtest/gtest.h>

#include "util/error.h"

namespace tarnwick::art {
namespace {

Image draw(const Catalogue& catalogue, const std::string& path) {
  return std::get<Catalogue::PictureRecipe>(catalogue.recipes().at(path))();
}

TEST(Catalogue, NumbersFramesFromOneAndDrawsThemOnlyWhenAsked) {
  Catalogue catalogue;
  int drawn = 0;
  catalogue.frames("effects/puff", 10, [&](int frame) {
    ++drawn;
    // The recipe counts from 0 and the path from 1, so puff_10 is frame 9 and 10 wide.
    return Image{{frame + 1, 1}};
  });
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(draw(catalogue, "effects/puff_01.png").width(), 1);
  EXPECT_EQ(draw(catalogue, "effects/puff_10.png").width(), 10);
}

TEST(Catalogue, RefusesASecondRecipeForOnePath) {
  Catalogue catalogue;
  catalogue.picture("logo", [] { return Image{}; });
  // picture adds .png by itself, so "logo" has already taken this path.
  EXPECT_THROW(catalogue.file("logo.png", [] { return std::string{}; }), Error);
}

}  // namespace
}  // namespace tarnwick::art
