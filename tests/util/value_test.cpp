/*
 * Tests Value, the dynamic type that holds numbers, texts, booleans, nothing or a table, together
 * with same_content and Dump. Tables are built through record, list, set and push and then read
 * through typed accessors, which throw on a mismatch.
 */
#include "util/value.h"

#include <gmock/gmock.h>

#include "util/error.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

TEST(Value, AccessorsRefuseTheWrongKind) {
  const Value hero = Value::record({{"name", "Ada"}, {"speed", 1.5}, {"gold", 1e10}, {"pet", std::optional<int>{}}});
  EXPECT_THROW(hero["name"].number(), Error);
  // The fallback stands in for a missing value, not for one of the wrong kind.
  EXPECT_THROW(hero["name"].integer_or(1), Error);
  EXPECT_THROW(hero["name"]["first"], Error);
  EXPECT_THROW(hero["speed"].integer(), Error);
  EXPECT_THROW(hero["gold"].integer(), Error);
  EXPECT_THROW(hero["pet"].text(), Error);
  // The empty optional is stored as nothing, and looking a name up in nothing gives nothing again,
  // so the fallback applies.
  EXPECT_EQ(hero["pet"]["name"].text_or("none"), "none");
  EXPECT_TRUE(hero["pet"].items().empty());
  EXPECT_THROW(Value::table().set(hero, 1), Error);
}

TEST(Value, AListRunsToItsFirstGapInWhateverOrderItWasSet) {
  constexpr int length = 100;
  Value list = Value::table();
  for (int key = length; key > 1; --key) list.set(key, key * 10);
  // Keys 2 to 100 are set, but a list starts at 1. Setting that key joins them all at once.
  EXPECT_EQ(list.size(), 0);
  list.set(1, 10);
  EXPECT_EQ(list.size(), length);

  list.set(3, {});
  EXPECT_THAT(list.items(), ElementsAre(10, 20));
  EXPECT_EQ(list[length], Value{1000});
  EXPECT_EQ(list.fields().size(), length - 1);
  // The push fills the gap at 3, and the list runs to 100 again.
  EXPECT_EQ(list.push(30).size(), length);
}

TEST(Value, FieldsKeepTheirOrderAndKeysOfDifferentKindsStayApart) {
  Value table = Value::record({{"z", 1}, {"1", 2}, {"gone", 3}, {true, 4}, {1.5, 5}, {1, 6}});
  table.set("gone", {}).set("z", 7);
  std::vector<Value> values;
  for (const auto& field : table.fields()) values.push_back(field.value);
  // Key 1 leads although it was set last. The others keep the order of their first setting, so
  // changing z leaves it in place.
  EXPECT_THAT(values, ElementsAre(6, 7, 2, 4, 5));
}

TEST(Value, ALongChainOfTablesIsFreedWithoutRecursion) {
  Value chain;
  // One stack frame per link would overflow the stack when the chain is freed.
  for (int link = 0; link < 100'000; ++link) chain = Value::list({chain, chain});
  EXPECT_EQ(chain[1], chain[2]);
}

TEST(Value, SameContentIgnoresOrderButNothingElse) {
  const Value table = Value::record({{"a", 1}, {"b", Value::list({2})}});
  EXPECT_TRUE(same_content(table, Value::record({{"b", Value::list({2})}, {"a", 1}})));
  EXPECT_FALSE(same_content(table, Value::record({{"a", 1}, {"b", Value::list({3})}})));
  EXPECT_FALSE(same_content(table, Value::record({{"a", 1}, {"b", Value::list({2, 2})}})));
}

TEST(Dump, ShowsEachTableOnceAndOnlySoDeep) {
  EXPECT_EQ(Dump(5), "5");
  EXPECT_EQ(Dump(Value::record({{"a", 1}})), "\n{\n\ta : 1\n}\n");
  const Value inner = Value::list({Value::table()});
  const Value outer = Value::record({{"a", inner}, {"b", inner}});
  // The innermost table lies on level 3, beyond the limit of 2. The second mention of inner is cut
  // because it was already shown.
  EXPECT_EQ(Dump(outer, {.max = 2}), "\n{\n\ta : \n\t{\n\t\t1 : ..\n\t}\n\n\tb : ..\n}\n");
  EXPECT_EQ(Dump(Value::list({"x"}), {.no_newlines = true}), " {  1 : x } ");
}

}  // namespace
}  // namespace tarnwick
