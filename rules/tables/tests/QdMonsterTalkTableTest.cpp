// The monster-talk table read from its packet form: a random line of a
// group, and the groups and numbers that give none.
#include "rules/tables/QdMonsterTalkTable.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableIo.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/tests/TableTestUtil.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

class MonsterTalkTableTest : public ::testing::Test {
 protected:
  MonsterTalkTableTest() {
    TiXmlDocument strings;
    strings.Parse(R"(<TEXT ID="910001" Text="Grr"/><TEXT ID="910002" Text="Mine!"/><TEXT ID="910003" Text="Go away"/>)");
    EXPECT_TRUE(tables.ParseDefStringNode(strings.FirstChild()));
    DefTables filled;
    Kt::Stream in = tabletest::StreamOf(vtest::Fixture("rules/tables/tests/data/monster_talk.hex"));
    EXPECT_TRUE(PopTable(in, tabletest::At<tablepos::kDefMonsterTalk>(filled)));
    EXPECT_TRUE(tabletest::Fill(tables, filled));
  }

  CTableDataManager tables;
  QdMonsterTalkTable talk{tables};
};

TEST_F(MonsterTalkTableTest, ALineIsDrawnFromTheGroupsList) {
  const struct {
    uint32_t draw;
    int32_t textNo;
    const wchar_t* line;
  } kCases[] = {{0, 910003, L"Go away"}, {1, 910001, L"Grr"}, {2, 910002, L"Mine!"}, {3, 910001, L"Grr"}, {6, 910002, L"Mine!"}};
  for (const auto& kCase : kCases) {
    ScriptedRandom random{kCase.draw, kCase.draw};
    int32_t textNo = 0;
    ASSERT_TRUE(talk.GetRandomTalkNo(7, textNo));
    EXPECT_EQ(textNo, kCase.textNo) << kCase.draw;
    EXPECT_EQ(talk.RandomLine(7), kCase.line) << kCase.draw;
  }
}

TEST_F(MonsterTalkTableTest, AGroupWithoutEntriesOrATextWithoutAStringSaysNothing) {
  ScriptedRandom random{0};
  int32_t textNo = -1;
  EXPECT_FALSE(talk.GetRandomTalkNo(8, textNo)) << "an empty list";
  EXPECT_FALSE(talk.GetRandomTalkNo(6, textNo)) << "no such group";
  EXPECT_EQ(textNo, -1);
  EXPECT_TRUE(talk.GetRandomTalkNo(9, textNo));
  EXPECT_EQ(textNo, 910099);
  for (int32_t group : {6, 8, 9}) EXPECT_EQ(talk.RandomLine(group), L"") << group;
}

}  // namespace
