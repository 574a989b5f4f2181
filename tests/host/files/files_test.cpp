/*
 * Exercises the file functions, the Files service and the running of programs on real files. Each
 * test gets its own fixture and with it an empty temporary folder, and at() turns a short name
 * into a path inside it. Failures are expected as Error, while the try_ and listing functions
 * answer with something empty when there is nothing to read.
 */
#include "host/files/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "util/error.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class FileService : public testing::Test {
 protected:
  // The folder's path already ends in a slash, so at("") is the folder itself.
  std::string at(const std::string& name) const { return folder_.path() + name; }

 private:
  TemporaryFolder folder_;
};

TEST_F(FileService, WritesMovesListsAndDeletes) {
  // Makes the missing parent folder "game" as well, which the writes below need.
  create_folder(at("game/old.save/"));
  write_file(at("game/b.save"), "first");
  // The second write replaces the first. The s suffix keeps the zero byte and what follows it,
  // which a plain literal would lose.
  write_file(at("game/b.save"), "a\0b"s);
  write_file(at("game/a.save"), "");
  write_file(at("game/notes"), "");
  // Sorted by name and not by time of writing. The folder old.save is left out although its name
  // ends in the suffix.
  EXPECT_THAT(list_files(at("game"), ".save"), ElementsAre("a.save", "b.save"));
  EXPECT_THAT(list_folders(at("game")), ElementsAre("old.save"));

  // Moving onto an existing file replaces it.
  move_file(at("game/b.save"), at("game/a.save"));
  EXPECT_EQ(read_file(at("game/a.save")), "a\0b"s);
  EXPECT_TRUE(delete_file(at("game/notes")));
  EXPECT_FALSE(delete_file(at("game/notes")));
  EXPECT_THAT(list_files(at("game")), ElementsAre("a.save"));

  delete_folder(at("game/"));
  // Deleting a folder that is already gone is no error.
  delete_folder(at("game/"));
  EXPECT_FALSE(folder_exists(at("game")));
  EXPECT_THAT(list_files(at("game")), IsEmpty());
}

TEST_F(FileService, FailuresAreErrorsAndLeaveNothingBehind) {
  create_folder(at("taken"));
  // Writing does not create the missing folder, and the message names the path.
  EXPECT_THAT([&] { write_file(at("missing/a"), "x"); }, ThrowsMessage<Error>(HasSubstr("missing/a")));
  EXPECT_THROW(write_file(at("taken"), "x"), Error);
  EXPECT_THROW(read_file(at("taken")), Error);
  EXPECT_THROW(move_file(at("missing"), at("b")), Error);
  EXPECT_FALSE(try_read_file(at("missing")));
  // No half-written file may remain after the failures above. The folder "taken" is not listed, as
  // it is no file.
  EXPECT_THAT(list_files(at("")), IsEmpty());

  write_file(at("file"), "x");
  EXPECT_THROW(create_folder(at("file")), Error);
}

TEST_F(FileService, ReadsOnlyARegularFileOfASaneSize) {
  // A plain open of a pipe for reading waits until someone writes to it, so a reader that did not
  // look at the kind of file first could hang here.
  ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", at("endless"));
  create_folder(at("folder"));
  {
    std::ofstream{at("huge")};
    // One byte over the limit, the smallest size that is refused.
    std::filesystem::resize_file(at("huge"), largest_file + 1);  // Sparse: it takes no room.
  }
  const std::pair<const char*, const char*> refused[] = {{"pipe", "not a regular file"},
                                                         {"endless", "not a regular file"},
                                                         {"folder", "not a regular file"},
                                                         {"huge", "too large"}};
  for (const auto& [name, reason] : refused) {
    EXPECT_THAT([&] { read_file(at(name)); }, ThrowsMessage<Error>(AllOf(HasSubstr(name), HasSubstr(reason))));
    EXPECT_FALSE(try_read_file(at(name))) << name;
  }
  write_files({{at("a"), "1"}, {at("b"), "22"}});
  std::filesystem::create_symlink(at("b"), at("link"));
  // Links are followed, and what they lead to decides: this one ends at a regular file, while
  // "endless" ends at a device.
  EXPECT_EQ(read_file(at("link")), "22");
  sync_folder(at(""));
  // The pipe, the link to the device and the folder are left out, but "huge" is listed, since its
  // size matters only for reading.
  EXPECT_THAT(list_files(at("")), ElementsAre("a", "b", "huge", "link"));
}

TEST_F(FileService, SplitsAFileAtItsMarkerLine) {
  // The header and the chunk both hold a line that looks much like a marker. In the header it lies
  // within a quoted string and ends with the quote, so it must not be taken for the split.
  const std::string header = "h = \"quoted\\\nCHUNKBYTES 1\"\n";
  const std::string chunk = "\nCHUNKBYTES 2\n\0"s + std::string(50'000, 'x');
  // A raw marker with a count of 0 still yields the whole chunk.
  for (const std::string& bytes : {chunked_file_bytes(header, chunk), header + "CHUNKBYTES_RAW 0\n" + chunk,
                                   chunked_file_bytes(header, chunk, ChunkForm::Compressed)}) {
    write_file(at("room"), bytes);
    EXPECT_EQ(read_chunked_header(at("room")), header);
    EXPECT_EQ(read_chunked_file(at("room")).header, header);
    EXPECT_EQ(read_chunked_file(at("room")).chunk, chunk);
  }
  // A header that does not end its line gets a line break before the marker, and 3 is the number
  // of bytes in "abc".
  EXPECT_EQ(chunked_file_bytes("return h", "abc"), "return h\nCHUNKBYTES_RAW 3\nabc");
}

TEST_F(FileService, RefusesAMissingMarkerAndADamagedChunk) {
  write_file(at("plain"), "h = {}\n");
  // A file without a marker and a file that does not exist both give no header, whereas reading
  // the whole file throws.
  EXPECT_FALSE(read_chunked_header(at("plain")));
  EXPECT_FALSE(read_chunked_header(at("missing")));
  EXPECT_THROW(read_chunked_file(at("plain")), Error);

  const std::string bytes = chunked_file_bytes("", "some text", ChunkForm::Compressed);
  // One byte short at the end must be noticed, not answered with a shortened text.
  write_file(at("cut"), bytes.substr(0, bytes.size() - 1));
  EXPECT_THROW(read_chunked_file(at("cut")), Error);
}

TEST_F(FileService, AWatchReportsEachChangeOnce) {
  for (const char* name : {"changed", "deleted", "same"}) write_file(at(name), "1");
  Files files;
  std::vector<std::string> events;
  files.watch(at(""), [&](const std::string& name, FileChange change) {
    events.push_back(name + " " + std::string{name_of(change)});
  });
  write_file(at("changed"), "22");
  write_file(at("new"), "1");
  delete_file(at("deleted"));
  files.poll_watches();
  files.poll_watches();
  // A new file counts as created and then as modified, and the deletion comes after the changes.
  // The second poll adds nothing, and neither do the files that were there before the watch began.
  EXPECT_THAT(events, ElementsAre("changed MODIFIED", "new CREATED", "new MODIFIED", "deleted DELETED"));
}

TEST_F(FileService, ATemporaryFolderGoesWithTheService) {
  // Held in an optional, so that the service can be destroyed in the middle of the test.
  std::optional<Files> files{std::in_place};
  const std::string folder = files->temporary_folder();
  write_file(folder + "a", "1");
  files.reset();
  EXPECT_FALSE(folder_exists(folder));
}

TEST_F(FileService, ProgramsGetTheirArgumentsWithoutAShell) {
  // A shell would split this name at the space and the semicolon and try to run c. One file with
  // exactly this name shows that the argument arrived whole.
  EXPECT_EQ(run_program({"touch", at("a b; $(c)")}), 0);
  EXPECT_THAT(list_files(at("")), ElementsAre("a b; $(c)"));
  EXPECT_EQ(run_program({"false"}), 1);
  // A program that cannot be started throws, unlike one that runs and fails, whose exit code is
  // returned.
  EXPECT_THROW(run_program({at("no-such-program")}), Error);
}

}  // namespace
}  // namespace tarnwick
