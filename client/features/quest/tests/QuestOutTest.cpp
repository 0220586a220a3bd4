// The quest-out lines of the player's quest changes: which changes give
// lines, their colours and marks, the last three kept, and lines leaving
// their rows after six seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/script/QdTextLookup.h"
#include "client/script/RuntimeGlobals.h"
#include "rules/quest/tagUserQuestState.h"
#include "xui/tests/XuiFixture.h"

namespace questout {
namespace {

// One row for each of the three lines kept. The manager opens the window and the tests read the
// rows by these IDs, so they cannot be renamed here alone.
constexpr const char* kLayout = R"(<XUI><FORM ID="QuestOut" W="300" H="60">
  <FORM ID="FRM_QuestOut1" W="300" H="20"/><FORM ID="FRM_QuestOut2" W="300" H="20"/>
  <FORM ID="FRM_QuestOut3" W="300" H="20"/></FORM></XUI>)";

// The application clock is a plain function pointer and cannot carry a fixture, so the time it
// reads stands at namespace scope.
float g_fNow = 0.0f;
float Now() { return g_fNow; }

class QuestOutTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    // 951: wolves (5) and pelts (3).
    questtest::LoadTestQuests({{951, 1}}, {{951, "<OBJECTS><OBJECT1 COUNT='5' TEXT='6101'/>"
                                                  "<OBJECT2 COUNT='3' TEXT='6102'/></OBJECTS>"}});
    // Title and objective texts are looked up by number when a line is built; 20001 and 20002 give
    // the words in brackets after the title.
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {questtest::TestQuestTitle(951), L"Wolf hunt"}, {6101, L"Wolves"}, {6102, L"Pelts"},
             {20001, L"Done"}, {20002, L"Failed"}}) {
      m_kTexts.SetText(iNo, kText);
    }
    g_pkTT = &m_kTexts;
    g_fNow = 100.0f;
    RuntimeGlobals::SetApplicationClock(&Now);
    Quests().ClearQuestOut();
  }
  // Undoes SetUp while the fixture still exists: g_pkTT points at a member of it and must not
  // outlive it.
  void TearDown() override {
    Quests().ClearQuestOut();
    RuntimeGlobals::SetApplicationClock(nullptr);
    questtest::ClearTestQuestTable();
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  static QdQuestMan& Quests() { return QdQuestMan::Instance(); }
  // The first two parameters are the progress of OBJECT1 and OBJECT2, so State(3, 2, 1) reads as
  // Wolves [2/5] and Pelts [1/3].
  static tagUserQuestState State(uint8_t byState, uint8_t byWolves, uint8_t byPelts) {
    tagUserQuestState kState(951, byState);
    kState.byParam[0] = byWolves;
    kState.byParam[1] = byPelts;
    return kState;
  }
  static std::vector<std::wstring> Lines() {
    std::vector<std::wstring> kLines;
    for (const tagQuestOutEntry& kEntry : Quests().QuestOutEntries()) kLines.push_back(kEntry.kText);
    return kLines;
  }

  QdTextLookup m_kTexts;
};

TEST_F(QuestOutTest, ChangesGiveTheirLines) {
  struct Case {
    const char* name;
    tagUserQuestState kOld;
    tagUserQuestState kNew;
    std::vector<std::wstring> kLines;
  };
  // Only counters that changed give a line, ahead of the line for the quest. In "completed" the
  // wolves go from 4 to 5 while the pelts stay at 3, hence no pelts line. Counters are yellow,
  // completion green, failure orange. Taking a quest gives nothing, since no counter moved.
  const Case kCases[] = {
      {"a counter moves", State(3, 1, 0), State(3, 2, 0), {L"{C=0xFFffff00/}Wolves [2/5]"}},
      {"both counters", State(3, 1, 0), State(3, 2, 1), {L"{C=0xFFffff00/}Wolves [2/5]", L"{C=0xFFffff00/}Pelts [1/3]"}},
      {"completed", State(3, 4, 3), State(240, 5, 3),
       {L"{C=0xFFffff00/}Wolves [5/5]", L"{C=0xFF00FF00/}Wolf hunt [Done]"}},
      {"failed", State(3, 1, 0), State(4, 1, 0), {L"{C=0xFFFF7D00/}Wolf hunt [Failed]"}},
      {"both completed", State(240, 5, 3), State(240, 5, 3), {}},
      {"taken", State(0, 0, 0), State(3, 0, 0), {}},
  };
  for (const Case& c : kCases) {
    // The list keeps lines across updates, so without this a case would also see those of the one
    // before.
    Quests().ClearQuestOut();
    Quests().UpdateQuestOut(c.kOld, c.kNew);
    EXPECT_EQ(Lines(), c.kLines) << c.name;
  }
  EXPECT_NE(manager->FindOpen(L"QuestOut"), nullptr) << "the window opens for a line";
}

TEST_F(QuestOutTest, TheLastThreeStayAndOldLinesLeaveTheirRows) {
  for (const wchar_t* pcLine : {L"one", L"two", L"three"}) {
    Quests().AddQuestOutEntry(pcLine);
    g_fNow += 1.0f;
  }
  // The lines are made at 100, 101, 102 and 103. The fourth pushes out "one", and the result is
  // the number now held, 3.
  EXPECT_EQ(Quests().AddQuestOutEntry(L"four"), 3);
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"two", L"three", L"four"}));
  XUI::CXUI_Wnd* pkWnd = manager->FindOpen(L"QuestOut");
  ASSERT_NE(pkWnd, nullptr);
  // "two" was made at 101: at 107 it goes and "three" takes the first row.
  g_fNow = 107.0f;
  // Six seconds exactly is enough to leave: 107 - 101 = 6, while "three" from 102 is 5 old. In
  // this draw the leaving line's row is blanked and the others keep their rows; the list itself is
  // already shorter.
  EXPECT_EQ(Quests().DrawQuestOut(pkWnd), 0);
  EXPECT_EQ(pkWnd->GetControl(L"FRM_QuestOut1")->Text(), L"");
  EXPECT_EQ(pkWnd->GetControl(L"FRM_QuestOut2")->Text(), L"three");
  EXPECT_EQ(pkWnd->GetControl(L"FRM_QuestOut3")->Text(), L"four");
  EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"three", L"four"}));
  g_fNow = 200.0f;
  // Both lines are long past their time, but the emptied list and the closed window are expected
  // only after two draws, not after one.
  Quests().DrawQuestOut(pkWnd);
  Quests().DrawQuestOut(pkWnd);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(manager->FindOpen(L"QuestOut"), nullptr) << "closed with no line left";
  // Drawing without a window is allowed and gives 0; pkWnd is not used again once the window has
  // closed.
  EXPECT_EQ(Quests().DrawQuestOut(nullptr), 0);
}

}  // namespace
}  // namespace questout
