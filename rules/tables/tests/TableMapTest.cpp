#include "rules/tables/TableMap.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/tables/TableKeys.h"

namespace {

using TextRows = std::vector<std::pair<int32_t, std::string>>;

template <typename Map>
TextRows RowsOfMap(const Map& map) {
  TextRows rows;
  for (const auto& [key, value] : map) rows.emplace_back(key, value);
  return rows;
}

// The same operations on a std::map and a TableMap: every answer and the
// rows left must agree.
template <typename Map>
std::vector<std::string> Answers(Map& map) {
  std::vector<std::string> answers;
  const auto note = [&](const auto& at) { answers.push_back(at == map.end() ? "end" : at->second); };
  answers.push_back(map.emplace(5, "five").second ? "added" : "kept");
  answers.push_back(map.emplace(1, "one").second ? "added" : "kept");
  answers.push_back(map.emplace(5, "FIVE").second ? "added" : "kept");
  answers.push_back(map.insert({9, "nine"}).second ? "added" : "kept");
  map[3] = "three";
  map[9] += "!";
  answers.push_back(map.try_emplace(1, "ONE").second ? "added" : "kept");
  note(map.find(3));
  note(map.find(4));
  note(map.lower_bound(4));
  note(map.upper_bound(5));
  note(map.upper_bound(9));
  const auto [first, last] = map.equal_range(5);
  note(first);
  note(last);
  const auto [none, noneEnd] = map.equal_range(6);
  answers.push_back(none == noneEnd ? "empty" : "rows");
  answers.push_back(std::to_string(map.count(1)) + std::to_string(map.count(2)));
  answers.push_back(std::to_string(map.erase(2)) + std::to_string(map.erase(3)));
  note(map.erase(map.find(1)));
  answers.push_back(map.at(9));
  answers.push_back(map.rbegin()->second);
  answers.push_back(std::to_string(map.size()));
  return answers;
}

TEST(TableMapTest, AnswersAsAStdMap) {
  std::map<int32_t, std::string> reference;
  TableMap<int32_t, std::string> table;
  EXPECT_EQ(Answers(table), Answers(reference));
  EXPECT_EQ(RowsOfMap(table), RowsOfMap(reference));
  EXPECT_EQ(RowsOfMap(table), (TextRows{{5, "five"}, {9, "nine!"}}));
  EXPECT_THROW(table.at(1), std::out_of_range);
}

// Merging moves in the rows of keys the table lacks; the others stay behind
// in the source, as with a std::map.
TEST(TableMapTest, MergeTakesOnlyKeysItLacks) {
  TableMap<int32_t, std::string> table{{2, "b"}, {6, "f"}};
  TableMap<int32_t, std::string> source{{1, "A"}, {2, "B"}, {7, "G"}, {6, "F"}};
  std::map<int32_t, std::string> reference{{2, "b"}, {6, "f"}};
  std::map<int32_t, std::string> referenceSource{{1, "A"}, {2, "B"}, {7, "G"}, {6, "F"}};
  table.merge(source);
  reference.merge(referenceSource);
  EXPECT_EQ(RowsOfMap(table), RowsOfMap(reference));
  EXPECT_EQ(RowsOfMap(source), RowsOfMap(referenceSource));
  EXPECT_EQ(RowsOfMap(source), (TextRows{{2, "B"}, {6, "F"}}));
}

// A table the refill leaves alone reads an empty table into itself: its
// rows stay where they are, as a std::map's nodes would.
TEST(TableMapTest, MergingNoRowsMovesNone) {
  TableMap<int32_t, std::string> table{{2, "b"}, {6, "f"}};
  const std::string* row = &table.find(6)->second;
  TableMap<int32_t, std::string> none;
  table.merge(none);
  EXPECT_EQ(&table.find(6)->second, row);
  EXPECT_EQ(RowsOfMap(table), (TextRows{{2, "b"}, {6, "f"}}));
}

// Rows appended in any order end in the key order of the key's own
// comparison (here the third bag number runs from high to low), the first
// of equal keys kept.
TEST(TableMapTest, AppendedRowsSortByTheKeysOrder) {
  const auto key = [](int32_t first, int32_t third) {
    tagTblDefTable022Key k(first);
    k.bag[2] = third;
    return k;
  };
  TableMap<tagTblDefTable022Key, int32_t> table;
  std::map<tagTblDefTable022Key, int32_t> reference;
  const std::pair<tagTblDefTable022Key, int32_t> rows[] = {
      {key(2, 1), 10}, {key(1, 1), 20}, {key(2, 5), 30}, {key(1, 1), 40}, {key(2, 1), 50}, {key(1, 9), 60}};
  for (const auto& [k, value] : rows) {
    table.AppendUnsorted(k) = value;
    reference.emplace(k, value);
  }
  table.SortAppended();
  std::vector<int32_t> values;
  std::vector<int32_t> expected;
  for (const auto& [k, value] : table) values.push_back(value);
  for (const auto& [k, value] : reference) expected.push_back(value);
  EXPECT_EQ(values, expected);
  EXPECT_EQ(values, (std::vector<int32_t>{60, 20, 30, 10}));
}

}  // namespace
