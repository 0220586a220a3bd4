/*
 * Follows mission progress from a single entry up to the whole report. An entry holds stage flags
 * and a clear count for each of six levels; the report groups entries into areas and finds them by
 * a key of area times 100 plus index. The tests move this data through its two stored forms: the
 * packet form with 12 bytes per entry, and the database form with 16, whose last four bytes are
 * the extra value. Bad levels, keys, sizes and counts have to be refused without upsetting what is
 * already held.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/text/Stream.h"
#include "rules/quest/QdPlayer_MissionReport.h"
#include "rules/realm/tests/FakeDBResult.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Stands in for a database query and keeps a copy of each pushed block, so the bytes can be
// checked after SaveToDB is done with its own buffer. A text parameter fails the test, and a GUID
// is ignored.
class RecordingMissionQuery : public IDBQuery {
 public:
  void PushParam(const void* bytes, size_t size) override {
    const auto* begin = static_cast<const uint8_t*>(bytes);
    params.emplace_back(begin, begin + size);
  }
  void PushParam(const std::wstring&) override { ADD_FAILURE() << "the mission report pushes bytes only"; }
  void AddGuid(const Kt::GUID&) override {}
  std::vector<std::vector<uint8_t>> params;
};

QdPlayer_MissionData MissionEntryOf(const char* hex) {
  QdPlayer_MissionData entry;
  Kt::Stream stream = StreamOf(vtest::HexBytes(hex));
  // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
  // function that returns an entry.
  EXPECT_TRUE(entry.ReadFromPacket(stream));
  return entry;
}

TEST(MissionProgressTest, EntryOfItsByteForm) {
  // Each level takes two bytes, the flags of stages 0 to 7 and then the clear count. For level 0,
  // 0x89 sets stages 0, 3 and 7, and a count of 2 makes stage 8 read as cleared, which gives four
  // stages in all.
  const QdPlayer_MissionData entry = MissionEntryOf("89 02 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(entry.GetClearStageCount(0), 4);
  EXPECT_TRUE(entry.IsClearStage(0, 3));
  EXPECT_FALSE(entry.IsClearStage(0, 1));
  EXPECT_TRUE(entry.IsClearStage(0, 8));
  EXPECT_EQ(entry.GetLevelClearCount(0), 2);
  // Level 0 has been cleared, which opens level 1; level 2 stays shut because level 1 has no clear
  // yet.
  EXPECT_TRUE(entry.IsPlayingLevel(1));
  EXPECT_FALSE(entry.IsPlayingLevel(2));
  Kt::Stream written;
  entry.WriteToPacket(written);
  EXPECT_EQ(written.Data(), vtest::HexBytes("89 02 00 00 00 00 00 00 00 00 00 00"));

  QdPlayer_MissionData unchanged = entry;
  // Eleven bytes are one short of an entry. The read must fail before it stores anything: had the
  // 0xFF bytes been taken, the stage count would no longer be 4.
  Kt::Stream shortStream = StreamOf(vtest::Bytes(11, 0xFF));
  EXPECT_FALSE(unchanged.ReadFromPacket(shortStream));
  EXPECT_EQ(unchanged.GetClearStageCount(0), 4);
}

TEST(MissionProgressTest, StageChanges) {
  RuleLogCapture log;
  QdPlayer_MissionData entry = MissionEntryOf("01 00 00 00 00 ff 00 00 00 00 00 00");
  // The return value is 0 for a change, 1 for no change and E_FAIL for a bad level or stage. Stage
  // 0 is already set, so the flags 0x03 are turned down as a whole and stage 1 stays off; 0x06
  // holds no set stage and goes through.
  EXPECT_EQ(entry.StageOnForFlag(0, 0x03), 1);
  EXPECT_FALSE(entry.IsClearStage(0, 1));
  EXPECT_EQ(entry.StageOnForFlag(0, 0x06), 0);
  EXPECT_TRUE(entry.IsClearStage(0, 2));
  // Stage 8 raises the level's clear count instead of setting a flag. Level 2 starts at 255, the
  // most one byte holds, so the count stays there and the answer is 1.
  EXPECT_EQ(entry.StageOn(2, 8), 1);
  EXPECT_EQ(entry.GetLevelClearCount(2), 255);
  EXPECT_EQ(entry.StageOn(3, 8), 0);
  EXPECT_EQ(entry.GetLevelClearCount(3), 1);
  EXPECT_EQ(entry.StageOn(0, 9), Kt::E_FAIL);
  EXPECT_EQ(entry.StageOnForFlag(6, 1), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdPlayer_MissionData::StageOn]-[89]  Error Level[0] Stage[9]"));
  // Level 3 is cleared by now, but that alone does not open level 4, as levels 0 and 1 have no
  // clears.
  EXPECT_FALSE(entry.IsPlayingLevel(4));
  // This list counts levels from 1: 3 and 4 mean indexes 2 and 3, both cleared, while 2 means
  // index 1, which is not.
  EXPECT_TRUE(entry.IsClearPrevLevels({3, 4}));
  EXPECT_FALSE(entry.IsClearPrevLevels({2}));
}

TEST(MissionProgressTest, KeysAndAreas) {
  RuleLogCapture log;
  struct Case {
    uint32_t key;
    bool valid;
    uint32_t area, index;
  };
  const Case cases[] = {{24, true, 0, 24}, {124, true, 1, 24}, {25, false, 0, 25}, {99, false, 0, 99},
                        {125, false, 1, 25}, {200, false, 2, 0}};
  for (const Case& c : cases) {
    // The value 9 appears in none of the expected results, so the checks prove that both outputs
    // are written even when the key is refused. Key 125 splits into area 1 and index 25, one past
    // the last index.
    uint32_t area = 9;
    uint32_t index = 9;
    EXPECT_EQ(QdPlayer_MissionReport::GetMissionAreaAndIndex(c.key, area, index), c.valid) << c.key;
    EXPECT_EQ(area, c.area) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
  }
  EXPECT_TRUE(log.Saw(L"[QdPlayer_MissionReport::GetMissionAreaSize]-[203]  Bad Area[2]"));
  EXPECT_TRUE(log.Saw(L" MissionKey[200] Error!!! Mission Key Range Only 0~24 or 100~124!!!"));
}

TEST(MissionProgressTest, ReportOfItsByteForm) {
  const vtest::Bytes bytes = vtest::Fixture("rules/quest/tests/data/mission_report.hex");
  QdPlayer_MissionReport report;
  Kt::Stream stream = StreamOf(bytes);
  report.ReadFromPacket_MissionReport(stream);
  ASSERT_NE(report.Get(0), nullptr);
  EXPECT_EQ(report.Get(0)->GetClearStageCount(0), 4);
  EXPECT_EQ(report.Get(1)->GetLevelClearCount(5), 255);
  EXPECT_TRUE(report.Get(100)->IsClearLevel(1));
  EXPECT_EQ(report.Get(2), nullptr);
  EXPECT_EQ(report.Get(101), nullptr);

  Kt::Stream written;
  report.WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);

  // A flag set of 0 records a clear of the level and leaves the stage flags alone, as the check of
  // stage 0 below confirms.
  EXPECT_TRUE(report.Update(100, 2, 0));
  EXPECT_EQ(report.Get(100)->GetLevelClearCount(2), 1);
  // A stage flag is set once; a set holding one already set changes nothing.
  QdPlayer_MissionData& entry = *report.Get(100);
  ASSERT_FALSE(entry.IsClearStage(2, 0));
  EXPECT_TRUE(report.Update(100, 2, 0x01));
  EXPECT_TRUE(entry.IsClearStage(2, 0));
  EXPECT_FALSE(report.Update(100, 2, 0x01));
  EXPECT_FALSE(report.Update(100, 2, 0x03));
  EXPECT_FALSE(entry.IsClearStage(2, 1));
  EXPECT_TRUE(report.Update(100, 2, 0x02));
  EXPECT_TRUE(entry.IsClearStage(2, 1));
  RuleLogCapture log;
  // Level 6 is past the last level, 5. Key 5 is in the valid range, but this report has no entry
  // for it.
  EXPECT_FALSE(report.Update(100, 6, 0x01));
  EXPECT_FALSE(report.Update(5, 0, 0));
}

// Every area read is kept with every entry its count gives; a count the
// bytes cannot cover leaves its area empty.
TEST(MissionProgressTest, EveryAreaIsKeptAndOnlyAnUncoveredCountIsRefused) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 3);
  vtest::PutU32(bytes, 1);            // area 1 with one entry more than its missions
  vtest::PutU32(bytes, 26);
  for (uint8_t n = 0; n < 26; ++n) bytes.insert(bytes.end(), 12, n);
  vtest::PutU32(bytes, 7);            // an area no key reaches
  vtest::PutU32(bytes, 1);
  bytes.insert(bytes.end(), 12, 0x01);
  const vtest::Bytes kept = bytes;
  vtest::PutU32(bytes, 0);            // area 0 with more entries than bytes
  // 0x40000000 x 12 is exactly 3 x 2^32, so a 32-bit product would be 0 and would seem to fit the
  // bytes left. The size check has to be made without that wrap.
  vtest::PutU32(bytes, 0x40000000);   // x 12 wraps in 32 bits
  bytes.insert(bytes.end(), 12, 0x01);
  QdPlayer_MissionReport report;
  Kt::Stream stream = StreamOf(bytes);
  report.ReadFromPacket_MissionReport(stream);
  ASSERT_EQ(report.GetAreas().count(7), 1u);
  EXPECT_EQ(report.GetAreas().at(7).size(), 1u);
  ASSERT_EQ(report.GetAreas().count(1), 1u);
  EXPECT_EQ(report.GetAreas().at(1).size(), 26u);
  ASSERT_EQ(report.GetAreas().count(0), 1u);
  EXPECT_TRUE(report.GetAreas().at(0).empty());

  // Written back: area 0 with no entries, then areas 1 and 7 as read.
  vtest::Bytes expected;
  vtest::PutU32(expected, 3);
  vtest::PutU32(expected, 0);
  vtest::PutU32(expected, 0);
  // The first four bytes of the kept part are the old area count, which is already written above.
  // Areas go out in rising order, so area 0 comes first although it was read last.
  expected.insert(expected.end(), kept.begin() + 4, kept.end());
  Kt::Stream written;
  report.WriteToPacket(written);
  EXPECT_EQ(written.Data(), expected);
}

TEST(MissionProgressTest, DatabaseAreas) {
  RuleLogCapture log;
  std::vector<uint8_t> area(400, 0);
  area[0] = 0x89;
  area[1] = 0x02;
  area[12] = 0x2A;  // extra of key 0
  QdPlayer_MissionReport report;
  FakeDBResult result(IDBResult::kRows);
  // A database area is 25 entries of 16 bytes, 400 in all. The second block, 384 bytes, is one
  // entry short and is refused. Each Load call takes the next block.
  result.AddBytes(area).AddBytes(std::vector<uint8_t>(384, 0)).AddBytes(std::vector<uint8_t>(400, 0));
  EXPECT_TRUE(report.Load(0, result));
  EXPECT_EQ(report.Get(0)->GetExtra(), 0x2Au);
  EXPECT_FALSE(report.Load(1, result));
  EXPECT_TRUE(log.Saw(L"[QdPlayer_MissionReport::Load]-[318]  Load Error!! Area[1]"));
  // Loading an area again replaces it and logs the overlap, so the four cleared stages from the
  // first load are gone.
  EXPECT_TRUE(report.Load(0, result));
  EXPECT_TRUE(log.Saw(L"[QdPlayer_MissionReport::Load]-[311]  Area[0] Load Overlap"));
  EXPECT_EQ(report.Get(0)->GetClearStageCount(0), 0);

  report.Get(0)->StageOn(0, 1);
  RecordingMissionQuery query;
  report.SaveToDB(query);
  // Only area 0 is saved; the refused area 1 pushes nothing. Its first byte is 0x02 because stage
  // 1 is bit 1.
  ASSERT_EQ(query.params.size(), 1u);
  ASSERT_EQ(query.params[0].size(), 400u);
  EXPECT_EQ(query.params[0][0], 0x02);

  // The wire form carries no extra.
  report.Get(0)->SetExtra(5);
  Kt::Stream wire;
  report.WriteToPacket(wire);
  QdPlayer_MissionReport read;
  read.ReadFromPacket_MissionReport(wire);
  EXPECT_EQ(read.Get(0)->GetExtra(), 0u);
}

}  // namespace
