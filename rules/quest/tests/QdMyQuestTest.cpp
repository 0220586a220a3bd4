/*
 * Checks that QdMyQuest keeps its quest records through the packet form, the database columns and
 * a plain copy, and that its rules for adding, completing and resetting quests hold. The packet
 * tests build bytes with QuestWireBytes, read them into one object, then write or copy that
 * object, so a field read at the wrong place also upsets the fields after it. The database tests
 * save into QuestDBColumns, whose filler shows what a save touched, and load the result into a
 * second object.
 */
#include "rules/quest/QdMyQuest.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/text/Stream.h"
#include "rules/content/QuestRevision.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Returns a reference to one static vector, loaded on first use. Callers take begin and end from
// two separate calls, which works only because both iterators belong to the same vector; returning
// by value would break that.
const vtest::Bytes& QuestStateBytes() {
  static const vtest::Bytes bytes = vtest::Fixture("rules/quest/tests/data/quest_state.hex");
  return bytes;
}

// The wire form of a record holding quest_state.hex as its one quest (in the
// normal group, or in the scenario group first), the given completed byte 0,
// type-6 and scenario sets.
vtest::Bytes QuestWireBytes(uint8_t endByte0, const std::vector<int32_t>& type6,
                            const std::vector<int32_t>& scenario = {}, bool stateInScenarioGroup = false) {
  // Group order matters: the scenario count comes first, then its states, then the count and
  // states of the other quests. The default gives 0, 1, state; with stateInScenarioGroup it is 1,
  // state, 0.
  vtest::Bytes out;
  if (!stateInScenarioGroup) vtest::PutU32(out, 0);
  vtest::PutU32(out, 1);
  out.insert(out.end(), QuestStateBytes().begin(), QuestStateBytes().end());
  if (stateInScenarioGroup) vtest::PutU32(out, 0);
  // One bit for each quest number, lowest bit first: 1000 bytes cover quests 0 to 7999. An
  // endByte0 of 0x81 has bits 0 and 7 set, so quests 0 and 7 are completed.
  vtest::Bytes end(1000, 0);
  end[0] = endByte0;
  out.insert(out.end(), end.begin(), end.end());
  vtest::PutU32(out, static_cast<uint32_t>(type6.size()));
  for (int32_t q : type6) vtest::PutU32(out, static_cast<uint32_t>(q));
  vtest::PutU32(out, static_cast<uint32_t>(scenario.size()));
  for (int32_t q : scenario) vtest::PutU32(out, static_cast<uint32_t>(q));
  vtest::PutU32(out, 0x3de714d8);    // daily time
  vtest::PutU32(out, 2);             // random list
  vtest::PutU32(out, 11);
  vtest::PutU32(out, 12);
  out.push_back(1);                  // built
  vtest::PutU32(out, 5);             // value
  vtest::PutU32(out, 9);             // reset number
  vtest::PutU32(out, 0);             // tactics list
  out.push_back(0);
  vtest::PutU32(out, 1);
  vtest::PutU32(out, 0);             // wanted list
  out.push_back(0);
  vtest::PutU32(out, 1);
  vtest::PutU32(out, 1);             // clear counts: 7 -> 3
  vtest::PutU32(out, 7);
  vtest::PutU32(out, 3);
  out.push_back(1);                  // wanted open
  return out;
}

TEST(QdMyQuestTest, WireFormOfItsByteForm) {
  const vtest::Bytes bytes = QuestWireBytes(0x81, {});
  QdMyQuest quests;
  Kt::Stream stream = StreamOf(bytes);
  quests.ReadFromPacket(stream);
  const tagUserQuestState* state = quests.GetIngQuest(1234);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->byQuestState, 3);
  EXPECT_EQ(state->kTime.Year(), 24u);
  EXPECT_EQ(state->kTime.Month(), 3u);
  EXPECT_EQ(state->kTime.Day(), 5u);
  EXPECT_EQ(state->kTime.Hour(), 14u);
  EXPECT_EQ(state->kTime.Minute(), 30u);
  EXPECT_EQ(state->kTime.Second(), 15u);
  EXPECT_TRUE(quests.IsEndQuest(0));
  EXPECT_TRUE(quests.IsEndQuest(7));
  EXPECT_FALSE(quests.IsEndQuest(1));
  EXPECT_EQ(quests.GetRandomQuest(), (QdMyQuest::VEC_QUEST{11, 12}));
  EXPECT_EQ(quests.GetRandomQuestValue(), 5);
  EXPECT_EQ(quests.GetQuestResetNo(), 9);
  EXPECT_EQ(quests.GetClearCount(7), 3);
  EXPECT_TRUE(quests.IsWantedQuestOpen());

  // Writing back must give the very bytes that were read, which also covers fields not checked
  // above, such as the daily time and the two empty lists.
  Kt::Stream written;
  quests.WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);
}

TEST(QdMyQuestTest, IndexSetsRefilledAsRead) {
  QdMyQuest quests;
  // 555 has no state in the stream and is still kept, since the sets are taken from the numbers
  // sent and not worked out from the states.
  Kt::Stream stream = StreamOf(QuestWireBytes(0, {1234, 555}, {777}));
  quests.ReadFromPacket(stream);
  EXPECT_EQ(quests.GetType6Quests(), (std::set<int32_t>{555, 1234}));
  EXPECT_EQ(quests.GetScenarioQuests(), (std::set<int32_t>{777}));
}

// A scenario number with no state must not be counted as a state, or the
// reader takes the bytes after the states for one more state.
TEST(QdMyQuestTest, FormsCountTheStatesWritten) {
  QdMyQuest quests;
  Kt::Stream stream = StreamOf(QuestWireBytes(0, {}, {777}));
  quests.ReadFromPacket(stream);
  Kt::Stream written;
  quests.WriteToPacket(written);
  uint32_t scenarioStates = 9;
  uint32_t otherStates = 9;
  ASSERT_TRUE(written.Pop(scenarioStates));
  EXPECT_EQ(scenarioStates, 0u);
  ASSERT_TRUE(written.Pop(otherStates));
  EXPECT_EQ(otherStates, 1u);

  QdMyQuest copy;
  quests.CopyTo(copy);
  EXPECT_TRUE(copy.IsIngQuest(1234));
  EXPECT_EQ(copy.GetRandomQuestValue(), 5);
  EXPECT_EQ(copy.GetQuestResetNo(), 9);
}

// A scenario quest's state read first whose number the stream's scenario set
// does not hold stays in progress, outside the set as sent.
TEST(QdMyQuestTest, ScenarioStateOutsideTheSentScenarioSet) {
  QdMyQuest quests;
  // The state arrives in the scenario group while the set holds only 777. On writing, the set
  // decides the group, so 1234 moves to the other quests and the counts come out as 0 and 1.
  Kt::Stream stream = StreamOf(QuestWireBytes(0, {}, {777}, true));
  quests.ReadFromPacket(stream);
  EXPECT_TRUE(quests.IsIngQuest(1234));
  EXPECT_EQ(quests.GetScenarioQuests(), (std::set<int32_t>{777}));
  EXPECT_EQ(quests.GetQuestResetNo(), 9) << "the fields after the sets are read in place";
  Kt::Stream written;
  quests.WriteToPacket(written);
  uint32_t scenarioStates = 9;
  uint32_t otherStates = 9;
  ASSERT_TRUE(written.Pop(scenarioStates));
  ASSERT_TRUE(written.Pop(otherStates));
  EXPECT_EQ(scenarioStates, 0u);
  EXPECT_EQ(otherStates, 1u);
}

TEST(QdMyQuestTest, ShortWireFormLeavesClearedFields) {
  vtest::Bytes bytes = QuestWireBytes(0, {});
  // Keeps the two counts (8 bytes), the one state (14) and half of the 1000 completed bytes, so
  // the stream ends inside the completed bits. The state read before the cut stays.
  bytes.resize(8 + 14 + 500);
  QdMyQuest quests;
  // Set before the read to show that reading clears old contents, even for a field the short
  // stream never reaches.
  quests.AddClearCount(4);
  Kt::Stream stream = StreamOf(bytes);
  quests.ReadFromPacket(stream);
  EXPECT_TRUE(quests.IsIngQuest(1234));
  EXPECT_EQ(quests.GetClearCount(4), 0);
  EXPECT_EQ(quests.GetRandomQuestValue(), 1);
}

TEST(QdMyQuestTest, LimitsByQuestType) {
  RuleLogCapture log;
  struct Case {
    const char* name;
    int32_t scenarioBefore;
    int32_t normalBefore;
    int32_t type;
    bool accepted;
  };
  // Types 2 and 12 share the scenario limit of 3, types 1 and 5 the limit of 10. Type 6 is held to
  // 13 in all: 3 + 9 = 12 leaves room for one more, 3 + 10 = 13 does not. Types 0 and 16 are
  // refused even with nothing in progress.
  const Case cases[] = {
      {"4th scenario", 3, 0, 2, false},     {"3rd scenario", 2, 0, 12, true},
      {"11th normal", 0, 10, 1, false},     {"10th normal", 3, 9, 5, true},
      {"13th in all, type 6", 3, 9, 6, true}, {"14th in all, type 6", 3, 10, 6, false},
      {"type 101", 0, 0, 101, true},        {"type 16", 0, 0, 16, false},
      {"type 0", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    QdMyQuest quests;
    int32_t next = 1;
    // These quests take numbers from 1 to at most 13, well below the 100 added afterwards, so a
    // refusal there can't come from a duplicate number.
    for (int32_t i = 0; i < c.scenarioBefore; ++i) ASSERT_NE(quests.AddIngQuest(next++, 2), nullptr);
    for (int32_t i = 0; i < c.normalBefore; ++i) ASSERT_NE(quests.AddIngQuest(next++, 1), nullptr);
    EXPECT_EQ(quests.AddIngQuest(100, c.type) != nullptr, c.accepted) << c.name;
  }
  EXPECT_TRUE(log.Saw(L"[QdMyQuest::AddIngQuest]-[102]  Can't Begin Quest[ID: 100] Type[16]"));
}

TEST(QdMyQuestTest, RefusedAdds) {
  QdMyQuest quests;
  quests.AddEndQuest(5, L"test");
  // Each refusal has its own cause: quest 5 is already completed, 0 is not a usable number, the
  // third has an invalid state, and 7 is already in progress, where asking with a different type
  // makes no difference.
  EXPECT_EQ(quests.AddIngQuest(5, 1), nullptr);
  EXPECT_EQ(quests.AddIngQuest(0, 1), nullptr);
  tagUserQuestState invalid(6, tagUserQuestState::kInvalidState);
  EXPECT_EQ(quests.AddIngQuest(&invalid, 1), nullptr);
  ASSERT_NE(quests.AddIngQuest(7, 6), nullptr);
  EXPECT_EQ(quests.AddIngQuest(7, 1), nullptr);
  // Quest numbers are 32-bit keys.
  ASSERT_NE(quests.AddIngQuest(70000, 1), nullptr);
  EXPECT_TRUE(quests.IsIngQuest(70000));
  EXPECT_FALSE(quests.IsIngQuest(70000 & 0xFFFF));
  quests.DropType6IngQuests();
  EXPECT_FALSE(quests.IsIngQuest(7));
  EXPECT_TRUE(quests.GetType6Quests().empty());
}

TEST(QdMyQuestTest, CompletedBits) {
  RuleLogCapture log;
  QdMyQuest quests;
  struct Case {
    int32_t quest;
    bool hasBit;
  };
  // 7999 is the last number with a bit in the 1000 bytes. Numbers outside 0 to 7999 are logged and
  // otherwise ignored, and asking about them gives false.
  for (const Case& c : {Case{0, true}, Case{7999, true}, Case{8000, false}, Case{-1, false}}) {
    quests.AddEndQuest(c.quest, L"caller");
    EXPECT_EQ(quests.IsEndQuest(c.quest), c.hasBit) << c.quest;
    quests.DeEndQuest(c.quest, L"caller");
    EXPECT_FALSE(quests.IsEndQuest(c.quest)) << c.quest;
  }
  EXPECT_TRUE(log.Saw(L"[QdMyQuest::AddEndQuest]-[482] From[caller] is can't set END QuestID[8000]"));
  EXPECT_TRUE(log.Saw(L"[QdMyQuest::DeEndQuest]-[490] [caller] is can't set DeEND QuestID[-1]"));
  EXPECT_EQ(quests.GetListClearCount({}), 10);
  // The last argument leaves quest 4 out, so only 1, 2 and 3 are completed and the ten numbers
  // asked next give 3.
  quests.AddEndQuest({1, 2, 3, 4}, L"caller", 4);
  EXPECT_EQ(quests.GetListClearCount({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 3);
  EXPECT_TRUE(quests.IsAllEndQuest({}));
  EXPECT_FALSE(quests.IsAnyEndQuest({}));
}

// Owns the memory behind the columns, which carry just a pointer and a size, so it must outlive
// them, and a column has to be taken again after a resize. The 0xEE filler tells untouched bytes
// from written or cleared ones. The four completed columns hold 130 + 130 + 260 + 480 = 1000 bytes
// together.
struct QuestDBColumns {
  std::vector<uint8_t> ing = std::vector<uint8_t>(350, 0xEE);
  std::vector<uint8_t> ends[4] = {std::vector<uint8_t>(130), std::vector<uint8_t>(130), std::vector<uint8_t>(260),
                                  std::vector<uint8_t>(480)};
  SByteColumn Ing() { return SByteColumn{ing.data(), ing.size()}; }
  void Ends(SByteColumn (&out)[4]) {
    for (int i = 0; i < 4; ++i) out[i] = SByteColumn{ends[i].data(), ends[i].size()};
  }
};

TEST(QdMyQuestTest, DatabaseColumnOfItsByteForm) {
  QuestDBColumns columns;
  vtest::Bytes bytes = vtest::Fixture("rules/quest/tests/data/quest_db_head.hex");
  bytes.insert(bytes.end(), QuestStateBytes().begin(), QuestStateBytes().end());
  std::copy(bytes.begin(), bytes.end(), columns.ing.begin());
  // The last byte of the last column is byte 520 + 479 = 999 of the completed bits, and its top
  // bit is quest 999 * 8 + 7 = 7999.
  columns.ends[3][479] = 0x80;
  SByteColumn ends[4];
  columns.Ends(ends);
  QdMyQuest quests;
  // Daily fields read from the 0xEE filler show the version gates read them.
  quests.LoadFromDB(columns.Ing(), ends);
  EXPECT_TRUE(quests.IsIngQuest(1234));
  EXPECT_TRUE(quests.IsEndQuest(7999));
}

TEST(QdMyQuestTest, DatabaseSaveAndLoad) {
  QdMyQuest quests;
  for (int32_t q = 1; q <= 3; ++q) ASSERT_NE(quests.AddIngQuest(q, 2), nullptr);
  for (int32_t q = 11; q <= 20; ++q) ASSERT_NE(quests.AddIngQuest(q, 1), nullptr);
  quests.SetRandomQuest(QdMyQuest::VEC_QUEST(10, 1));
  quests.SetTacticsRandomQuest(QdMyQuest::VEC_QUEST(10, 2));
  quests.SetWantedQuest(QdMyQuest::VEC_QUEST(10, 3));
  quests.SetWantedQuestOpen(true);
  quests.AddClearCount(5);
  quests.AddEndQuest(7999, L"test");

  QuestDBColumns columns;
  SByteColumn ends[4];
  columns.Ends(ends);
  ASSERT_TRUE(quests.SaveToDB(columns.Ing(), ends));
  // 343 bytes with 13 states and three lists of ten; the rest is cleared.
  EXPECT_NE(columns.ing[342], 0xEE);
  EXPECT_EQ(std::count(columns.ing.begin() + 343, columns.ing.end(), 0), 7);

  QdMyQuest loaded;
  loaded.LoadFromDB(columns.Ing(), ends);
  EXPECT_EQ(loaded.GetIngQuestCount(), 13u);
  EXPECT_EQ(loaded.GetScenarioQuests().size(), 3u);
  EXPECT_EQ(loaded.GetWantedQuest().size(), 10u);
  // Clear counts and the wanted-open flag are not part of the database form, so a load gives 0 and
  // false although both were set before the save.
  EXPECT_EQ(loaded.GetClearCount(5), 0);
  EXPECT_FALSE(loaded.IsWantedQuestOpen());
  EXPECT_TRUE(loaded.IsEndQuest(7999));

  // A column of another size is refused, and a null completed column
  // leaves every quest uncompleted.
  QuestDBColumns small;
  small.ing.resize(349);
  EXPECT_FALSE(quests.SaveToDB(small.Ing(), ends));
  // Quest 7999 has its bit in ends[3], and loaded had it set, yet one null column is enough for
  // the load to clear them all.
  ends[2].data = nullptr;
  loaded.LoadFromDB(columns.Ing(), ends);
  EXPECT_FALSE(loaded.IsEndQuest(7999));
}

// Saves to fresh columns and loads from them.
void SaveAndLoadQuests(const QdMyQuest& quests, QdMyQuest& loaded) {
  QuestDBColumns columns;
  SByteColumn ends[4];
  columns.Ends(ends);
  EXPECT_TRUE(quests.SaveToDB(columns.Ing(), ends));
  loaded.LoadFromDB(columns.Ing(), ends);
}

// The lists are saved whole; a form longer than the column is refused and
// the column left as it was.
TEST(QdMyQuestTest, DatabaseSaveKeepsWholeListsOrRefuses) {
  QdMyQuest quests;
  quests.SetWantedQuest(QdMyQuest::VEC_QUEST(12, 3));
  QdMyQuest loaded;
  SaveAndLoadQuests(quests, loaded);
  EXPECT_EQ(loaded.GetWantedQuest(), QdMyQuest::VEC_QUEST(12, 3));

  // Eighty numbers don't fit in the 350 bytes. The filler count below must still be 350, so a
  // refused save may not write even the start of the form.
  quests.SetWantedQuest(QdMyQuest::VEC_QUEST(80, 4));
  QuestDBColumns refused;
  SByteColumn ends[4];
  refused.Ends(ends);
  EXPECT_FALSE(quests.SaveToDB(refused.Ing(), ends));
  EXPECT_EQ(std::count(refused.ing.begin(), refused.ing.end(), 0xEE), 350);
}

// The database form counts the states it writes: a scenario number with no
// state, or one also in the type-6 set (never saved), must not make the
// first count promise a state, or the load takes the next bytes for one.
TEST(QdMyQuestTest, DatabaseFormCountsTheStatesWritten) {
  struct Case {
    const char* name;
    std::vector<int32_t> type6;
    std::vector<int32_t> scenario;
    uint8_t otherStates;
  };
  const Case cases[] = {
      {"scenario number with no state", {}, {777}, 1},
      {"scenario number with no state, also type 6", {777}, {777}, 1},
      {"the state's number in both sets", {1234}, {1234}, 0},
  };
  for (const Case& c : cases) {
    QdMyQuest quests;
    // 0x80 completes quest 7 alone. The fields after the states are checked below because a wrong
    // state count would shift all of them.
    Kt::Stream stream = StreamOf(QuestWireBytes(0x80, c.type6, c.scenario));
    quests.ReadFromPacket(stream);
    ASSERT_EQ(quests.GetScenarioQuests().size(), 1u) << c.name;

    QuestDBColumns columns;
    SByteColumn ends[4];
    columns.Ends(ends);
    ASSERT_TRUE(quests.SaveToDB(columns.Ing(), ends)) << c.name;
    EXPECT_EQ(columns.ing[4], 0) << c.name << ": first count, after the version";
    EXPECT_EQ(columns.ing[5], c.otherStates) << c.name;

    QdMyQuest loaded;
    loaded.LoadFromDB(columns.Ing(), ends);
    EXPECT_EQ(loaded.GetIngQuestCount(), c.otherStates) << c.name;
    EXPECT_EQ(loaded.IsIngQuest(1234), c.otherStates == 1) << c.name;
    EXPECT_TRUE(loaded.GetScenarioQuests().empty()) << c.name;
    EXPECT_TRUE(loaded.GetDailyTime() == quests.GetDailyTime()) << c.name;
    EXPECT_EQ(loaded.GetDailyTime().Year(), 24u) << c.name;
    EXPECT_EQ(loaded.GetRandomQuest(), (QdMyQuest::VEC_QUEST{11, 12})) << c.name;
    EXPECT_TRUE(loaded.IsRandomQuestBuilt()) << c.name;
    EXPECT_EQ(loaded.GetRandomQuestValue(), 5) << c.name;
    EXPECT_EQ(loaded.GetQuestResetNo(), 9) << c.name;
    EXPECT_TRUE(loaded.GetTacticsRandomQuest().empty()) << c.name;
    EXPECT_EQ(loaded.GetTacticsRandomQuestValue(), 1) << c.name;
    EXPECT_TRUE(loaded.GetWantedQuest().empty()) << c.name;
    EXPECT_EQ(loaded.GetWantedQuestValue(), 1) << c.name;
    EXPECT_TRUE(loaded.IsEndQuest(7)) << c.name;
  }
}

TEST(QdMyQuestTest, DatabaseSaveLeavesType6Quests) {
  QdMyQuest quests;
  ASSERT_NE(quests.AddIngQuest(30, 6), nullptr);
  ASSERT_NE(quests.AddIngQuest(31, 1), nullptr);
  QdMyQuest loaded;
  SaveAndLoadQuests(quests, loaded);
  EXPECT_FALSE(loaded.IsIngQuest(30));
  EXPECT_TRUE(loaded.IsIngQuest(31));
}

TEST(QdMyQuestTest, CopyKeepsQuestsAndIndexSets) {
  QdMyQuest quests;
  ASSERT_NE(quests.AddIngQuest(1, 12), nullptr);
  ASSERT_NE(quests.AddIngQuest(2, 6), nullptr);
  QdMyQuest copy;
  quests.CopyTo(copy);
  EXPECT_EQ(copy.GetScenarioQuests(), (std::set<int32_t>{1}));
  EXPECT_EQ(copy.GetType6Quests(), (std::set<int32_t>{2}));
  EXPECT_EQ(copy.GetIngQuestCount(), 2u);
}

}  // namespace

namespace {

TEST(QdMyQuestResetTest, RevisionsDropQuestsAndSetBits) {
  CONT_QUEST_REVISION revisions;
  tagQuestRevision revision;
  revision.iRevision = 5;
  // All ones in the AND mask keep the completed bits as they are, and the OR mask then adds one:
  // byte 1, bit 1 is quest 1 * 8 + 1 = 9.
  std::fill(std::begin(revision.abyAndMask), std::end(revision.abyAndMask), 0xFF);
  revision.abyOrMask[1] = 0x02;  // quest 9
  revision.kQuestNos = {2};
  revisions.emplace(5, revision);
  SetQuestRevisionTable(revisions);

  CONT_DEF_QUEST_REWARD defs;
  defs.emplace(tagTBL_KEY<int>(2), tagTblDefQuestReward());
  defs.emplace(tagTBL_KEY<int>(4), tagTblDefQuestReward());

  QdMyQuest taking;
  ASSERT_NE(taking.AddIngQuest(2, 1), nullptr);
  // With true as the second argument only the revision number is taken over: quest 2 stays in
  // progress and quest 9 isn't completed, though revision 5 asks for both.
  taking.ApplyQuestReset(&defs, true);
  EXPECT_EQ(taking.GetQuestResetNo(), 5);
  EXPECT_TRUE(taking.IsIngQuest(2));
  EXPECT_FALSE(taking.IsEndQuest(9));

  QdMyQuest quests;
  // One quest for each outcome: 2 is named by the revision and dropped, 3 has no row in defs and
  // is dropped, 4 has a row and isn't named, so it stays.
  for (int32_t quest : {2, 3, 4}) ASSERT_NE(quests.AddIngQuest(quest, 1), nullptr);
  // Without the definitions nothing is applied and the reset number stays 0, so the next call can
  // still apply revision 5.
  quests.ApplyQuestReset(nullptr, false);
  EXPECT_EQ(quests.GetQuestResetNo(), 0);
  quests.ApplyQuestReset(&defs, false);
  EXPECT_EQ(quests.GetQuestResetNo(), 5);
  EXPECT_TRUE(quests.IsEndQuest(9));
  EXPECT_FALSE(quests.IsIngQuest(2));
  EXPECT_FALSE(quests.IsIngQuest(3));
  EXPECT_TRUE(quests.IsIngQuest(4));
}

}  // namespace
