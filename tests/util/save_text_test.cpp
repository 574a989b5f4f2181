/*
 * Checks the save format in both directions: SaveWriter turns values into lines of assignments,
 * and read_save_text turns such lines back into named tables. Most checks are round trips, since a
 * writer and a reader that disagree would lose a saved game. The rest feed the reader hand-written
 * text, to see that sharing, nesting limits and scopes hold and that errors carry the file and
 * line. A few cases cover the entity text, a nested layout read back through the same reader.
 */
#include "util/save_text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "util/entity_text.h"
#include "util/error.h"
#include "util/literals.h"

namespace tarnwick {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// The fixed file name is what the error checks below expect in front of the line number.
SaveFile read(std::string_view text) { return read_save_text(text, "test.save"); }

std::string saved(const Value& value) {
  SaveWriter writer;
  writer.save("v", value);
  return writer.text();
}

/// "[1]" so many times.
std::string deep_path(int depth) {
  std::string path;
  for (int level = 0; level < depth; ++level) path += "[1]";
  return path;
}

// Wraps the number 1 in as many lists as asked; depth 0 gives the bare number.
Value nested_lists(int depth) {
  Value value = 1;
  for (int level = 0; level < depth; ++level) value = Value::list({value});
  return value;
}

TEST(SaveText, LiteralsHaveOneWrittenFormAndReadBack) {
  // Whole numbers stay plain up to 14 digits. A newline is written as a backslash and a real line
  // break, and the zero byte takes three digits so that the 1 after it is not read as part of the
  // escape.
  const std::pair<Value, std::string> cases[] = {
      {-256, "-256"},
      {-0.0, "-0"},
      {0.5, "0.5"},
      {99999999999999.0, "99999999999999"},
      {1e14, "1e+14"},
      {-2.5e-7, "-2.5e-07"},
      {false, "false"},
      {"\"\\\n\r\0"
       "1\t\xe9"s,
       "\"\\\"\\\\\\\n\\r\\0001\t\xe9\""},
  };
  for (const auto& [value, literal] : cases) {
    EXPECT_EQ(saved(value), "v = " + literal + "\n");
    EXPECT_EQ(read(saved(value)).names["v"], value) << literal;
  }
  // Fourteen digits do not restore a third exactly, so this value is left out of the round trips
  // above.
  EXPECT_EQ(saved(1.0 / 3), "v = 0.33333333333333\n");
  EXPECT_EQ(saved({}), "");
  // Escapes by number are decimal and take at most three digits: \65 is A, and \0661 is \066, a B,
  // followed by a 1.
  EXPECT_EQ(read(R"(v = "\n\t\a\b\f\v\'\65\0661")").names["v"].text(), "\n\t\a\b\f\v'AB1");
}

TEST(SaveText, SharedTablesAreWrittenOnceAndATableThatHoldsItselfIsRefused) {
  const Value pack = Value::list({"rope"});
  Value hero = Value::record({{1, pack}, {"1", pack}, {true, false}});
  SaveWriter writer;
  writer.save("hero", hero);
  // The writer remembers tables across calls, so pack is written as a reference to the path where
  // it was first met.
  writer.save("pack", pack);
  EXPECT_EQ(writer.text(), R"(hero = {}
hero[1] = {}
hero[1][1] = "rope"
hero["1"] = hero[1]
hero[true] = false
pack = hero[1]
)");
  const Value names = read(writer.text()).names;
  const Value copy = names["hero"];
  EXPECT_TRUE(same_content(copy, hero));
  EXPECT_EQ(copy[1], copy["1"]);
  EXPECT_EQ(copy[1], names["pack"]);

  Value self = Value::list({pack});
  self.set("self", self);
  SaveWriter other;
  EXPECT_THROW(other.save("self", self), Error);
  // Cutting the loop makes the table writable again. The refused call must not spoil later ones,
  // although pack was met in it too.
  self.set("self", {});
  other.save("after", Value::list({pack, Value::list({pack})}));
  EXPECT_TRUE(same_content(read(other.text()).names["after"][2][1], pack));
}

TEST(SaveText, NoLineCanMakeATableHoldItselfOrNestDeeperThanTheWriterWrites) {
  // Each last line would make a table hold itself, change a table that is held in two places, or nest too deep.
  const std::string deep = saved(nested_lists(max_nesting - 1)) + "deeper = {}\ndeeper[1] = {}\ndeeper[1][1] = 1\n";
  const std::string naming[] = {
      "a = {}\na[1] = a\n",
      "a = {}\na[1] = {}\na[1][1] = a\n",
      "local npcs={}\nnpcs.x = {}\nnpcs.x[1] = npcs\n",
      "a = {}\nb = {}\nb[1] = a\na[1] = 2\n",
      "a = {}\na[1] = {}\nb = a\nb[1][1] = 2\n",
      deep + "v" + deep_path(max_nesting - 2) + "[2] = deeper\n",
  };
  for (const std::string& text : naming) {
    // Every text ends in a newline, so their count is the number of the last line. An error on an
    // earlier line would fail the check.
    const auto last_line = std::to_string(std::count(text.begin(), text.end(), '\n'));
    EXPECT_THAT([&] { read(text); }, ThrowsMessage<Error>(StartsWith("test.save:" + last_line + ": ")))
        << text.substr(0, 40);
  }
  EXPECT_NO_THROW(read(deep + "v" + deep_path(max_nesting - 3) + "[2] = deeper\n"));
  // As older files share the record of a cell.
  const Value cells = read("e = {}\ne[1] = {}\ne[1][\"light\"] = 2\ne[2] = e[1]\n").names["e"];
  EXPECT_EQ(cells[2], cells[1]);
  EXPECT_EQ(cells[2]["light"], Value{2});

  const auto grid_at = [](int depth) {
    std::string text = saved(nested_lists(depth));
    // Swaps the innermost 1 for a grid, which adds two levels of tables to the given depth.
    return text.replace(text.rfind(" = "), std::string::npos, " = {\n\t{1, },\n}\n");
  };
  EXPECT_EQ(read(grid_at(max_nesting - 2)).names["v"].size(), 1);
  EXPECT_THROW(read(grid_at(max_nesting - 1)), Error);
}

TEST(SaveText, EachLineReachesTheTablesOfItsOwnPathWhateverTheLineBeforeIt) {
  // Paths that begin alike, such as a[1] and a[12] or a and ab, must stay apart. The second a[1] =
  // {} starts a new table, so x is gone and y lands in the new one.
  const Value names = read(R"(a = {}
a[1] = {}
a[1]["x"] = 1
a[1] = {}
a[1]["y"] = 2
a[12] = {}
a[12][1] = 3
ab = {}
ab[1] = 4
a[1]["z"] = {}
a[1]["z"][1] = 5
)")
                          .names;
  EXPECT_FALSE(names["a"][1].has("x"));
  EXPECT_EQ(names["a"][1]["y"], Value{2});
  EXPECT_EQ(names["a"][12][1], Value{3});
  EXPECT_EQ(names["ab"][1], Value{4});
  EXPECT_EQ(names["a"][1]["z"][1], Value{5});
  EXPECT_THAT([] { read("a = {}\na[1] = {}\na[1][2] = 1\na[1] = 5\na[1][2] = 1\n"); },
              ThrowsMessage<Error>(StartsWith("test.save:5: ")));
}

TEST(SaveText, AFreedTableIsNotMistakenForTheNextOne) {
  SaveWriter writer;
  // Each list dies after its save, and the next may get the same address. Known by address alone,
  // b would be written as a reference to a.
  for (const char* name : {"a", "b"}) writer.save(name, Value::list({name}));
  EXPECT_EQ(read(writer.text()).names["b"][1].text(), "b");

  // The table named in two places is dropped by both, and the tables made after it can change.
  std::string text = "a = {}\na[1] = {}\nb = a[1]\na = {}\nb = {}\n";
  for (const std::string name : {"c", "d", "e", "f"})
    text += name + " = {}\n" + name + "[1] = {}\n" + name + "[1][1] = 1\n";
  EXPECT_EQ(read(text).names["f"][1][1], Value{1});
}

TEST(SaveText, SkipsApplyAtEveryDepthAlsoWhileStreaming) {
  const Value item = Value::record({{"holder", 1}, {"weight", 2}});
  SaveWriter writer;
  writer.insert_skip("holder");
  writer.save("holder", 1);
  // Names are skipped at the top, inside a record and as a nested table, whose own fields vanish
  // with it. The skip lasts until it is removed, so the final save of holder is written.
  writer.stream("e", [&] {
    writer.nested(1, [&] { writer.field("item", item); });
    writer.nested("holder", [&] { writer.field("lost", 1); });
    writer.field(2, true);
  });
  writer.remove_skip("holder");
  writer.save("holder", 3);
  EXPECT_EQ(writer.text(), R"(e = {}
e[1] = {}
e[1]["item"] = {}
e[1]["item"]["weight"] = 2
e[2] = true
holder = 3
)");
}

TEST(SaveText, GridsAreOneLineAColumn) {
  SaveWriter writer;
  // The first coordinate picks the line: at x = 1 the cells are 10, 9.5 and 9. Read back, that
  // column has index 2, as lists count from 1.
  writer.save_cmap("m", {2, 3}, [](Point cell) { return cell.x * 10 - cell.y * 0.5; });
  writer.save_cmap("none", {}, {});
  EXPECT_EQ(writer.text(), "m = {\n\t{0, -0.5, -1, },\n\t{10, 9.5, 9, },\n}\nnone = {\n}\n");
  const Value names = read(writer.text()).names;
  EXPECT_THAT(names["m"][2].items(), ElementsAre(10, 9.5, 9));
  EXPECT_TRUE(names["none"].is_table());
}

TEST(SaveText, LocalsAreOnlyReachedAsTheResult) {
  // The local may stand on its own line before the name, end in carriage returns, or be filled
  // through dotted names. In each form it reaches the caller through the result, not the names.
  for (const char* text : {"local\nh = {}\nh[\"a\"] = {}\nh[\"a\"][1] = 5\nreturn h\n",
                           "local h\r\n\r\nh = {}\r\nh[\"a\"] = {}\r\nh[\"a\"][1] = 5\r\nreturn h",
                           "local npcs={}\nnpcs.a = {}\nnpcs.a[1] = 5\nreturn npcs\n"}) {
    const SaveFile file = read(text);
    EXPECT_EQ(file.result["a"][1], Value{5}) << text;
    EXPECT_TRUE(file.names.fields().empty()) << text;
  }
}

TEST(SaveText, TheWriterRefusesWhatWouldNotReadBackAndStaysUsable) {
  SaveWriter writer;
  EXPECT_THROW(writer.save("a", Value::list({1, NAN, 3})), Error);
  EXPECT_THROW(writer.save("deep", nested_lists(max_nesting + 1)), Error);
  EXPECT_THROW(writer.save("no name", 1), Error);
  writer.save("b", nested_lists(max_nesting));
  const Value names = read(writer.text()).names;
  // A refused save is not rolled back: the items written before the NaN remain and read back.
  EXPECT_THAT(names["a"].items(), ElementsAre(1));
  EXPECT_TRUE(same_content(names["b"], nested_lists(max_nesting)));
}

TEST(SaveText, AnythingOutsideTheGrammarIsAnErrorWithFileAndLine) {
  std::string deep_path = saved(nested_lists(max_nesting));
  // Lengthens the last path by one index, so it leads through a table that was never made.
  deep_path.replace(deep_path.rfind(" = "), 0, "[1]");
  EXPECT_THROW(read(deep_path), Error);

  const std::string lines[] = {
      "run(\"something\")",
      "b = run()",
      "b = 1 + 1",
      "b = 1 c = 2",
      "b = missing",
      "b[1] = 1",
      "a[1][2] = 1",
      "a[a] = 1",
      "a[1 = 1",
      "b =",
      "b = 1e999",
      "b = 1.",
      "b = \"open",
      "b = \"\\q\"",
      "b = \"\\256\"",
      "b = {1, }",
      "true = 1",
      "return a b = 1",
      "return {a = a}",
      "return {1 2}",
      "return {--[[ }",
      "return " + std::string(100'000, '{'),
  };
  for (const std::string& line : lines) {
    EXPECT_THAT([&] { read("a = {}\n" + line + "\n"); }, ThrowsMessage<Error>(StartsWith("test.save:2: ")))
        << line.substr(0, 20);
  }
}

TEST(EntityText, HasItsLayoutFiltersAndAnnotations) {
  const Value entity = Value::record(
      {{"pack", Value::record({{1, 0.5}, {"temp", 1}})}, {"hidden", false}, {"temp", 1}, {"name", "Ada"}});
  // The name temp is dropped at both depths, and the false field is missing without being listed.
  // An annotation becomes a comment above its field.
  EXPECT_EQ(archived_entity(entity, {.left_out = {"temp"}, .annotations = {{"name", "Shown."}}}),
            "\n{\n\tpack = \n\t{\n\t\t[1] = 0.5,\n\n\t},\n\n\t--[[Shown.--]]\n\tname = \"Ada\",\n\n}\n");
}

TEST(EntityText, AlwaysReadsBack) {
  const Value shared = Value::list({-1, true});
  // Holds what could break the syntax: quotes, a line break and a comment mark in a text, and keys
  // that are no bare names. The text "true" and the boolean true must remain two keys.
  Value entity = Value::record({{"text", "a \"b\" \\ \n--c"}, {"two words", shared}, {"true", shared}, {true, 1}});
  const std::string text = archived_entity(entity, {.annotations = {{"text", "It's 'free' text, {x}."}}});
  EXPECT_TRUE(same_content(read("return " + text).result, entity));

  entity.set("self", entity);
  EXPECT_THROW(archived_entity(entity), Error);
  entity.set("self", {});
}

// Accepts comments, uneven spacing and a missing last comma, and keeps a field that is explicitly
// false.
TEST(EntityText, ReadsWhatAPersonWouldType) {
  const Value entity = read("return { hidden=false, -- for now\n inventory = {\"rope\", \"torch\"} }\n-- end").result;
  EXPECT_TRUE(same_content(entity, Value::record({{"hidden", false}, {"inventory", Value::list({"rope", "torch"})}})));
}

}  // namespace
}  // namespace tarnwick
