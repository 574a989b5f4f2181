/*
 * Checks how wrapped() fits text into a number of columns and how text_extent() and text_size()
 * measure it. Marks written as @ stay in the output but count for no width.
 */
#include "host/panels/text_layout.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Width is counted in characters, not bytes: "naïve éé" fills exactly 8. Indents count too, and
// spaces at a break are dropped.
TEST(TextLayout, WrapsBetweenWordsAndKeepsTheTextsOwnShape) {
  const std::pair<const char*, const char*> cases[] = {
      {"one two three", "one two\nthree"}, {"exactly8 x", "exactly8\nx"},  {"@one@ @two@ six", "@one@ @two@\nsix"},
      {"  in\n\n  out", "  in\n\n  out"},  {"  indented", "  indent\ned"}, {"a abcdefghijk", "a\nabcdefgh\nijk"},
      {"exactly8   x", "exactly8\nx"},     {"naïve éé x", "naïve éé\nx"},  {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(wrapped(text, 8), expected);
}

TEST(TextLayout, BreaksAWordTooLongForALineAfterItsLastSlashThere) {
  // In "/ab/cdefgh/ij" the first 8 columns end in "cdef", so the break falls back to after "/ab/".
  // A slash that opens the word is no place to break.
  const std::pair<const char*, const char*> cases[] = {
      {"ab/cd/efgh", "ab/cd/\nefgh"},       {"see /ab/cdefgh/ij", "see\n/ab/\ncdefgh/\nij"},
      {"/abcdefghij", "/abcdefg\nhij"},     {"@/abcdefghij@", "@/abcdefg\nhij@"},
      {"  /abcdefghij", "  /abcde\nfghij"}, {"ab/\ncdefghijk", "ab/\ncdefghij\nk"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(wrapped(text, 8), expected);

  // As a refused load names the file.
  EXPECT_EQ(
      wrapped("Unable to load the game.\n\n/home/someone/.local/share/tarnwick/game/block_13_11.lua: it holds "
              "no layer 4",
              48),
      "Unable to load the game.\n\n/home/someone/.local/share/tarnwick/game/\nblock_13_11.lua: it holds no layer 4");
}

TEST(TextLayout, MeasuresTheLongestLineWithoutItsMarks) {
  // "cdef" is the longest line, and the closing line break opens a third, empty one.
  EXPECT_EQ(text_extent("ab\n@c@def@\n"), (Size{4, 3}));
  EXPECT_EQ(text_size("ab"), (Size{14, 12}));
}

}  // namespace
}  // namespace tarnwick
