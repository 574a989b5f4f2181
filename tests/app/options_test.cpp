#include "app/options.h"

#include <gtest/gtest.h>

#include "util/error.h"

namespace tarnwick {
namespace {

Options parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tarnwick");
  return parse_options({"tarnwick"}, static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ThePhoneProfileHasASizeOfItsOwnUnlessOneIsGiven) {
  EXPECT_EQ(parse({"--profile", "phone"}).size, (Size{390, 844}));
  EXPECT_EQ(parse({"--size", "640x480", "--profile", "phone"}).size, (Size{640, 480}));
  EXPECT_EQ(parse({"--seed", "0"}).seed, 0U);
  EXPECT_FALSE(parse({}).seed);
  EXPECT_TRUE(parse({"--help"}).reply);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<const char*> cases[] = {
      {"--size", "640"},  {"--size", "640x480x2"}, {"--size", "0x0"}, {"--seed", "-1"},
      {"--seed", "many"}, {"--profile", "watch"},  {"--unknown"},     {"stray"}};
  for (const auto& arguments : cases) EXPECT_THROW(parse(arguments), Error) << arguments.back();
}

}  // namespace
}  // namespace tarnwick
