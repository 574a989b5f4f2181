/*
 * Walks a file dialog through a temporary folder tree by tapping the texts it shows, and collects
 * what its callback receives.
 */
#include "ui/widgets/file_dialog.h"

#include "host/files/disk.h"
#include "ui/widgets/widget_rig.h"

namespace tarnwick {
namespace {

using FileDialogs = WidgetRig;

TEST_F(FileDialogs, BrowseFoldersAndPagesAndAnswerAPathOrNothing) {
  const TemporaryFolder root;
  create_folder(root.path() + "rooms/old");
  for (int number = 10; number < 30; ++number) write_file(root.path() + "rooms/room" + std::to_string(number), "");
  const auto dialog = std::make_shared<FileDialog>(ui);
  std::vector<std::string> answers;
  const auto open = [&] { dialog->open(root.path(), [&](const std::string& path) { answers.push_back(path); }); };

  open();
  // The starting folder offers no way up, so browsing cannot leave it.
  EXPECT_THAT(texts(), testing::Not(testing::Contains("../")));
  // Enters rooms and old, climbs back twice to the start, then enters rooms again, where room29 is
  // reached through the second page.
  for (const char* text : {"rooms/", "old/", "../", "../", "rooms/", "next", "room29"}) tap_text(text);
  open();
  // Cancelling calls the callback too, which is why two answers are expected.
  tap_text("cancel");
  EXPECT_THAT(answers, testing::ElementsAre(root.path() + "rooms/room29", ""));
}

}  // namespace
}  // namespace tarnwick
