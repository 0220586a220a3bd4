#include "rules/content/QuestRevision.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

tagQuestRevision Revision(int32_t number, uint8_t orByte0, std::set<int32_t> quests = {}) {
  tagQuestRevision rev;
  rev.iRevision = number;
  std::memset(rev.abyAndMask, 0xFF, sizeof(rev.abyAndMask));
  rev.abyOrMask[0] = orByte0;
  rev.kQuestNos = std::move(quests);
  return rev;
}

// The table is program-wide: each test starts on an empty one and hands the
// table it found back. The highest revision installed is never lowered, so a
// case holds whatever an earlier test installed up to revision 5.
class QuestRevision : public ::testing::Test {
 protected:
  void SetUp() override { SetQuestRevisionTable(found_); }
  void TearDown() override { SetQuestRevisionTable(found_); }

 private:
  CONT_QUEST_REVISION found_;
};

TEST_F(QuestRevision, AppliesOnlyNewerRevisions) {
  uint8_t bits[1000] = {};
  std::set<int32_t> drop;
  int32_t revision = 0;
  EXPECT_FALSE(ApplyQuestRevision(false, {}, revision, bits, drop));  // empty table
  EXPECT_EQ(revision, 0);

  CONT_QUEST_REVISION table{{3, Revision(3, 0x01)}, {5, Revision(5, 0x02, {77, 78})}};
  SetQuestRevisionTable(table);
  EXPECT_TRUE(table.empty());

  const tagQuestIngHead ing77{77};
  const tagQuestIngHead ing90{90};
  const CONT_QUEST_ING ing{{77, &ing77}, {90, &ing90}, {91, nullptr}};
  revision = 3;
  EXPECT_TRUE(ApplyQuestRevision(false, ing, revision, bits, drop));
  EXPECT_EQ(revision, 5);
  EXPECT_EQ(bits[0], 0x02);  // revision 3 was not applied again
  EXPECT_EQ(drop, (std::set<int32_t>{77}));
  EXPECT_FALSE(ApplyQuestRevision(false, ing, revision, bits, drop));

  int32_t skipped = 0;
  uint8_t untouched[1000] = {};
  EXPECT_FALSE(ApplyQuestRevision(true, ing, skipped, untouched, drop));
  EXPECT_EQ(skipped, 5);
  EXPECT_EQ(untouched[0], 0);

  // A lower table keeps the earlier maximum: a player at 4 still walks the
  // table, which with skip moves it to the installed table's revision.
  CONT_QUEST_REVISION lower{{2, Revision(2, 0x04)}};
  SetQuestRevisionTable(lower);
  int32_t atFour = 4;
  EXPECT_FALSE(ApplyQuestRevision(true, {}, atFour, bits, drop));
  EXPECT_EQ(atFour, 2);
}

}  // namespace
