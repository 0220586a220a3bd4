/*
 * Checks gambling draws by building a machine record as bytes, reading it into the machine and
 * scripting the random source, so that each drawn result is known beforehand. The record must be
 * read before a draw, and the item definitions must be in the shared manager by then, because a
 * drawn entry has to become an actual item. Entry weights decide plain draws, while mix rules
 * bring weights of their own. The last test also cuts a record short and compares what the machine
 * writes back byte for byte.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/units/tests/ScriptedRandom.h"
#include "testing/Fixture.h"

namespace {

// The time unit is fixed at 2 and the bundle keeps the entry's default, so a test that needs a
// bundle sets it afterwards. By default an entry gives one item without a time limit.
tagGambleItem GambleEntryOf(int32_t itemNo, int32_t weight, int16_t count = 1, int16_t period = 0, uint8_t grade = 0) {
  tagGambleItem entry;
  entry.iItemNo = itemNo;
  entry.sCount = count;
  entry.iWeight = weight;
  entry.byTimeUnit = 2;
  entry.sPeriod = period;
  entry.byGrade = grade;
  return entry;
}

// The bytes go in raw, without a length in front, so the reader starts at the record's first byte.
Kt::Stream GambleStreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// A machine record: family-1 groups, family-2 groups, costs, bundles, mix
// rules and grade points, each given as its bytes.
vtest::Bytes GambleRecordOf(std::initializer_list<std::pair<uint8_t, std::vector<tagGambleItem>>> groups,
                            const vtest::Bytes& rest) {
  // Layout: a 32-bit group count, then for each group a one-byte key, a 32-bit entry count and its
  // entries of 24 bytes. The rest must therefore begin with the count of family-2 groups, even
  // when there are none.
  Kt::Stream stream;
  stream.Push(static_cast<uint32_t>(groups.size()));
  for (const auto& [key, entries] : groups) {
    stream.Push(key);
    stream.Push(static_cast<uint32_t>(entries.size()));
    for (const tagGambleItem& entry : entries) entry.WriteToPacket(stream);
  }
  vtest::Bytes bytes(stream.Data().begin(), stream.Data().end());
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

// Item 10 and 30 are ordinary items, 20 counts in huge amounts.
class QdGambleMachineTest : public ::testing::Test {
 protected:
  QdGambleMachineTest() {
    // The first element names std::pair because the braces after it have no type to deduce. Item
    // 99 is left out on purpose: a test draws it to make item creation fail.
    for (const auto& [itemNo, maxAmount] : {std::pair{10, 1}, {11, 1}, {12, 1}, {13, 1}, {20, 100000000}, {30, 1}}) {
      tagTblDefItem& row = items_[tagTBL_KEY<int>(itemNo)];
      row.m0[0] = itemNo;
      row.abilRows[0] = itemNo;
      // Only the value under 5014 sets item 20 apart, with 100000000 against 1. It decides whether
      // a count of 500 becomes one item holding 500 or a count of 3 becomes three items.
      abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, maxAmount}, {5010, 100000}});
    }
    Hub().GetItemDefMgr().Build(items_, abils_);
  }
  // The manager is a process-wide singleton, so without this the definitions would outlast the
  // fixture and reach later tests.
  ~QdGambleMachineTest() override { Hub().GetItemDefMgr().Clear(); }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // Empty costs, bundles, mix rules and grade points, preceded by no
  // family-2 groups.
  static vtest::Bytes NoMore() {
    // Five 32-bit counts of zero. All of them have to be there, since a record that ends early
    // fails to read.
    return vtest::HexBytes("00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00");
  }

  // A failed assertion here leaves only this helper: the test is marked as failed but runs on with
  // whatever the machine holds.
  void Read(const vtest::Bytes& bytes) {
    Kt::Stream stream = GambleStreamOf(bytes);
    ASSERT_TRUE(machine_.ReadFromPacket(stream));
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdGambleMachine machine_;
};

TEST_F(QdGambleMachineTest, AnEntryTravelsInTheNaturalLayout) {
  // Item 20001, count 3, weight 50, unit 2, period 7, grade 4, bundle 11.
  const vtest::Bytes bytes = vtest::HexBytes("21 4e 00 00 03 00 00 00 32 00 00 00 02 00 07 00 04 00 00 00 0b 00 00 00");
  tagGambleItem entry = GambleEntryOf(20001, 50, 3, 7, 4);
  entry.iBundle = 11;
  Kt::Stream out;
  entry.WriteToPacket(out);
  // Each entry takes 24 bytes: padding follows the count (2 bytes), the unit (1) and the grade
  // (3), and is written as zero.
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().end()), bytes);

  vtest::Bytes padded = bytes;
  padded[6] = padded[13] = padded[17] = 0xEE;  // padding is not read
  Kt::Stream in = GambleStreamOf(padded);
  tagGambleItem read;
  ASSERT_TRUE(read.ReadFromPacket(in));
  EXPECT_EQ(read.iItemNo, 20001);
  EXPECT_EQ(read.sCount, 3);
  EXPECT_EQ(read.iWeight, 50);
  EXPECT_EQ(read.byTimeUnit, 2);
  EXPECT_EQ(read.sPeriod, 7);
  EXPECT_EQ(read.byGrade, 4);
  EXPECT_EQ(read.iBundle, 11);
  // Only the last byte of the bundle is missing. An entry counts as read only when it is whole.
  Kt::Stream cut = GambleStreamOf(vtest::Bytes(bytes.begin(), bytes.end() - 1));
  EXPECT_FALSE(read.ReadFromPacket(cut));
}

TEST_F(QdGambleMachineTest, DrawsSkipWeightsOfZeroAndBelow) {
  Read(GambleRecordOf(
      {{1,
        {GambleEntryOf(10, 10, 1, 0, 1), GambleEntryOf(11, 0), GambleEntryOf(12, -5), GambleEntryOf(30, 30, 3, 7, 3)}},
       {2, {GambleEntryOf(10, 0), GambleEntryOf(11, -1)}}},
      NoMore()));
  // The positive weights 10 and 30 add up to 40, so draws run from 0 to 39: 0 to 9 fall on item
  // 10, 10 to 39 on item 30. The cases sit on both edges of each range. If the -5 were added in,
  // the edges would shift.
  const struct {
    uint32_t draw;
    int32_t itemNo;
    uint8_t grade;
  } cases[] = {{0, 10, 1}, {9, 10, 1}, {10, 30, 3}, {39, 30, 3}};
  for (const auto& c : cases) {
    ScriptedRandom draws{c.draw};
    QdGambleMachine::CONT_ITEM items;
    uint8_t grade = 0;
    ASSERT_EQ(machine_.Gamble(1, items, 1, grade), 0);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().ItemNo(), c.itemNo) << c.draw;
    EXPECT_EQ(grade, c.grade);
  }
  // Item 30, count 3: three items of one, each for the entry's period.
  ScriptedRandom draw{20};
  QdGambleMachine::CONT_ITEM items;
  uint8_t grade = 0;
  ASSERT_EQ(machine_.Gamble(1, items, 1, grade), 0);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].Count(), 1);
  EXPECT_GT(items[0].GetUseTimeLeft(), 0);
  EXPECT_EQ(machine_.Gamble(2, items, 1, grade), E_GAMBLE_NOTHING_DRAWN);  // every weight 0 or below
  EXPECT_EQ(machine_.Gamble(3, items, 1, grade), E_GAMBLE_NO_GROUP);
  // The third argument is the family. Key 1 exists in family 1 only, so the same key finds nothing
  // here.
  EXPECT_EQ(machine_.Gamble(1, items, 2, grade), E_GAMBLE_NO_GROUP);  // family 2 has its own groups
}

TEST_F(QdGambleMachineTest, ResultItemsByAmountKind) {
  // Each group has a single entry of weight 1, so any draw picks it and no scripted random is
  // needed.
  Read(GambleRecordOf({{1, {GambleEntryOf(20, 1, 500)}},
                       {2, {GambleEntryOf(10, 1, 3)}},
                       {3, {GambleEntryOf(99, 1)}},
                       {4, {GambleEntryOf(10, 1, 0)}}},
                      NoMore()));
  QdGambleMachine::CONT_ITEM items;
  uint8_t grade = 0;
  ASSERT_EQ(machine_.Gamble(1, items, 1, grade), 0);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Count(), 500);
  EXPECT_EQ(items[0].GetUseTimeLeft(), 0);  // period 0: no time limit
  items.clear();
  ASSERT_EQ(machine_.Gamble(2, items, 1, grade), 0);
  EXPECT_EQ(items.size(), 3u);
  // Item 99 has no definition, so the draw succeeds but the item cannot be made.
  EXPECT_EQ(machine_.Gamble(3, items, 1, grade), E_GAMBLE_CREATE_FAILED);
  items.clear();
  // A count of 0 is a success that yields no item, so callers cannot take a result of 0 to mean
  // that there is one.
  EXPECT_EQ(machine_.Gamble(4, items, 1, grade), 0);
  EXPECT_TRUE(items.empty());
}

TEST_F(QdGambleMachineTest, RouletteShowsTheDrawnEntryFirstAndNoOtherOfItsItem) {
  std::vector<tagGambleItem> four{GambleEntryOf(10, 1), GambleEntryOf(11, 1), GambleEntryOf(12, 1),
                                  GambleEntryOf(13, 1)};
  std::vector<tagGambleItem> twenty;
  // The first two entries are both item 10, the others 102 to 119. Those have no definitions,
  // which does no harm as long as they are only displayed and not drawn.
  for (int32_t i = 0; i < 20; ++i) twenty.push_back(GambleEntryOf(i < 2 ? 10 : 100 + i, 1));
  Read(GambleRecordOf({{1, four}, {2, twenty}}, NoMore()));
  QdGambleMachine::CONT_ITEM items;
  QdGambleMachine::CONT_DISPLAY display;
  uint8_t grade = 0;
  {
    // Four weights of 1 give draws 0 to 3, and 2 lands on the third entry, item 12. It must move
    // to the front of the display although it is third in the group.
    ScriptedRandom draws{2, 0};
    ASSERT_EQ(machine_.GambleRoulette(1, items, display, 1, grade), 0);
  }
  ASSERT_EQ(display.size(), 4u);
  EXPECT_EQ(display[0].iItemNo, 12);
  display.clear();
  {
    ScriptedRandom draws{0, 0};
    ASSERT_EQ(machine_.GambleRoulette(2, items, display, 1, grade), 0);
  }
  // The display stops at ten entries, though 19 of the 20 could be shown. The second entry of item
  // 10 is left out as well, so the drawn item appears once.
  ASSERT_EQ(display.size(), 10u);
  EXPECT_EQ(display[0].iItemNo, 10);
  for (size_t i = 1; i < display.size(); ++i) EXPECT_NE(display[i].iItemNo, 10);
}

TEST_F(QdGambleMachineTest, MixRulesAndTheirLookups) {
  // Groups 11, 12 and 13 of family 1; group 14 empty. Costs {1: 500};
  // bundles {7}; rules 5 (groups 11 weight 0, 12 weight 4), 8 (11, 14),
  // 10 (11, 99); grade points {1: 40}.
  const vtest::Bytes rest = vtest::HexBytes(
      "00 00 00 00"
      "01 00 00 00  01 f4 01 00 00"
      "01 00 00 00  07 00 00 00  01 00 00 00 02 03 04 00  00 00 00 00 00 00 00 00 00 00 00 00 09 00 00 00"
      "03 00 00 00"
      "  05 00 00 00 00 00 00 00  02 00 00 00  0b ee ee ee 00 00 00 00  0c 00 00 00 04 00 00 00"
      "  08 00 00 00 00 00 00 00  02 00 00 00  0b 00 00 00 01 00 00 00  0e 00 00 00 01 00 00 00"
      "  0a 00 00 00 00 00 00 00  01 00 00 00  63 00 00 00 01 00 00 00"
      "01 00 00 00  01 00 00 00 28 00 00 00");
  vtest::Bytes whole = GambleRecordOf({{11, {GambleEntryOf(10, 1, 1, 0, 1)}},
                                       {12, {GambleEntryOf(11, 9, 1, 0, 2), GambleEntryOf(12, 9, 1, 0, 2)}},
                                       {13, {GambleEntryOf(13, 1)}},
                                       {14, {}}},
                                      rest);
  Read(whole);
  int32_t cost = 0;
  ASSERT_TRUE(machine_.GetGroupCost(0x101, cost));  // the key's low 8 bits
  EXPECT_EQ(cost, 500);
  EXPECT_FALSE(machine_.GetGroupCost(2, cost));
  EXPECT_EQ(machine_.GetGradePoint(1), 40);
  EXPECT_EQ(machine_.GetGradePoint(2), 0);
  EXPECT_TRUE(machine_.HasMixGroups(1));
  EXPECT_FALSE(machine_.HasMixGroups(2));
  // The highest rule key among 5, 8 and 10.
  EXPECT_EQ(machine_.GetMaxMixCount(), 10);
  QdGambleMachineImpl::CONT_BUNDLE bundles;
  machine_.CopyBundles(bundles);
  // Checked before the lookup below, because operator[] would insert an empty bundle for a missing
  // key.
  ASSERT_EQ(bundles.count(7), 1u);
  EXPECT_EQ(bundles[7].iValue5, 9);
  int32_t count = 0;
  // The lookup takes the highest rule not above the given count: 12 gives 10, 9 gives 8, and 4
  // lies below the smallest rule, 5, so it fails.
  ASSERT_TRUE(machine_.FindMixCount(12, count));
  EXPECT_EQ(count, 10);
  ASSERT_TRUE(machine_.FindMixCount(9, count));
  EXPECT_EQ(count, 8);
  EXPECT_FALSE(machine_.FindMixCount(4, count));

  // Rule 5: group 11's candidate has weight 0 and never wins.
  QdGambleMachine::CONT_ITEM items;
  QdGambleMachine::CONT_DISPLAY display;
  uint8_t grade = 0;
  {
    // Group 12's shuffle keeps 11 first; the draw of 1 in 0..3 picks it.
    ScriptedRandom draws{1, 1};
    // Each group of the rule puts up one candidate, shown in rule order. The rule's weights 0 and
    // 4 then choose between them, and the grade is that of the winning entry.
    ASSERT_EQ(machine_.GambleMixup(5, items, display, 1, grade), 0);
  }
  ASSERT_EQ(display.size(), 2u);
  EXPECT_EQ(display[0].iItemNo, 10);
  EXPECT_EQ(display[1].iItemNo, 11);
  EXPECT_EQ(grade, 2);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].ItemNo(), 11);
  // Group 14 exists but is empty, while rule 10 names group 99, which the record does not hold;
  // the two cases have separate errors. Rule 6 fails because this call needs an exact key and does
  // not fall back to 5 as FindMixCount would.
  EXPECT_EQ(machine_.GambleMixup(8, items, display, 1, grade), E_GAMBLE_EMPTY_MIX_GROUP);
  EXPECT_EQ(machine_.GambleMixup(10, items, display, 1, grade), E_GAMBLE_NO_GROUP);
  EXPECT_EQ(machine_.GambleMixup(6, items, display, 1, grade), E_GAMBLE_NO_MIX_RULE);

  // A record cut inside the grade points: every map is replaced by what
  // was read of it, so the grade points are now empty; the rest writes
  // back the same, padding zeroed.
  Kt::Stream cut = GambleStreamOf(vtest::Bytes(whole.begin(), whole.end() - 1));
  EXPECT_FALSE(machine_.ReadFromPacket(cut));
  EXPECT_EQ(machine_.GetMaxMixCount(), 10);
  EXPECT_EQ(machine_.GetGradePoint(1), 0);
  Kt::Stream out;
  machine_.WriteToPacket(out);
  // Rule 5's first group: after the family-2 count (4), the costs (9), the
  // bundles (4 + 28), the rule count (4), the rule's head (12) and its key.
  const size_t pad = whole.size() - rest.size() + 4 + 9 + 4 + 28 + 4 + 12 + 1;
  for (size_t i = pad; i < pad + 3; ++i) whole[i] = 0;
  // The grade points take 12 bytes: a 32-bit count and one pair of 8. A bare count of zero
  // replaces them.
  whole.resize(whole.size() - 12);
  whole.insert(whole.end(), 4, 0);  // no grade points
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().end()), whole);
}

}  // namespace
