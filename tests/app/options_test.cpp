/*
 * Tests what parse_options makes of its arguments, and what writable_folder clears away in a data
 * folder.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include "host/files/disk.h"
#include "util/error.h"

namespace tarnwick {
namespace {

Options parse(std::vector<const char*> arguments) {
  // parse_options gets the program's name first, as main does, and the count includes it.
  arguments.insert(arguments.begin(), "tarnwick");
  return parse_options({"tarnwick"}, static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ThePhoneProfileHasASizeOfItsOwnUnlessOneIsGiven) {
  EXPECT_EQ(parse({"--profile", "phone"}).size, (Size{390, 844}));
  // The given size wins although the profile comes after it.
  EXPECT_EQ(parse({"--size", "640x480", "--profile", "phone"}).size, (Size{640, 480}));
  // A seed of 0 is still a seed, unlike the absent one below.
  EXPECT_EQ(parse({"--seed", "0"}).seed, 0U);
  EXPECT_FALSE(parse({}).seed);
  EXPECT_TRUE(parse({"--help"}).reply);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<const char*> cases[] = {
      {"--size", "640"},  {"--size", "640x480x2"}, {"--size", "0x0"}, {"--seed", "-1"},
      {"--seed", "many"}, {"--profile", "watch"},  {"--unknown"},     {"stray"}};
  // The last argument is enough to tell the cases apart in a failure.
  for (const auto& arguments : cases) EXPECT_THROW(parse(arguments), Error) << arguments.back();
}

TEST(DataFolder, AWriteCutOffThereLeavesNothingOnceTheGameStartsAgain) {
  const TemporaryFolder data;
  write_file(data.path() + ".writing-4242-0", "half an options file");
  write_file(data.path() + "options.save", "kept");
  create_folder(data.path() + "game");
  write_file(data.path() + "game/.writing-4242-1", "the game folder is the load's to sweep");

  // The sweep takes the .writing- file at the top, but neither the finished file nor the one a
  // folder down.
  EXPECT_EQ(writable_folder(data.path()), data.path());
  EXPECT_EQ(list_files(data.path()), std::vector<std::string>{"options.save"});
  EXPECT_TRUE(file_exists(data.path() + "game/.writing-4242-1"));
}

}  // namespace
}  // namespace tarnwick
