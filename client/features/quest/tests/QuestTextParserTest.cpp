// Quest texts with the player's and the quest's values in place of their
// placeholders, in the fixed order that lets a later placeholder inside an
// earlier value be replaced too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Runs quest texts through Quest::lwQuestTextParser and checks what stands in place of the
// placeholders. The values come from three sources: the current player's unit, the guild callbacks
// of QuestSeams, and the quest passed in, which may be null. The parser changes its text in place,
// so Parsed works on its own copy and returns it.
class QuestTextParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ability 1 is read as the level and ability 2 as the class number.
    m_kPlayer.SetAbil(1, 42, false, false);
    m_kPlayer.SetAbil(2, 3, false, false);
    m_kPilot.unit = &m_kPlayer;
    m_kRegistry.pilot = &m_kPilot;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // A class name's text number is 30000 plus the class number: class 3 reads 30003 and class 58
    // reads 30058.
    m_kTexts.SetText(30003, L"Ranger");
    m_kTexts.SetText(30058, L"Last");
    g_pkTT = &m_kTexts;
    QuestSeams::Get().guildName = [] { return std::wstring(L"Oaks"); };
    QuestSeams::Get().pendingGuildName = [] { return std::wstring(L"Pines"); };
    // Each count differs (10, 20, 30 and so on), so two %param% values that changed places would
    // show.
    for (int32_t i = 0; i < QdQuestInfo::kObjectCount; ++i) m_kQuest.m_aiObjectCount[i] = (i + 1) * 10;
  }
  void TearDown() override {
    QuestSeams::Get() = QuestSeams();
    // The text table and the registry are members of the fixture, so the global pointers to them
    // are cleared before they are destroyed.
    g_pkTT = nullptr;
    IPilotRegistry::SetCurrent(nullptr);
  }
  std::wstring Parsed(std::wstring kText, const QdQuestInfo* pkQuest) {
    Quest::lwQuestTextParser(kText, pkQuest);
    return kText;
  }

  FakeUnit m_kPlayer{UT_PLAYER, L"Hero"};
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  QdTextLookup m_kTexts;
  QdQuestInfo m_kQuest;
};

TEST_F(QuestTextParserTest, EveryPlaceholderTakesItsValue) {
  EXPECT_EQ(Parsed(L"%name% the %class% (%level%) of %guildname%, once %tempguildname%: %name%!", nullptr),
            L"Hero the Ranger (42) of Oaks, once Pines: Hero!");
  EXPECT_EQ(Parsed(L"%param1%/%param2%/%param3%/%param4%/%param5%", &m_kQuest), L"10/20/30/40/50");
  EXPECT_EQ(Parsed(L"%param1% stays", nullptr), L"%param1% stays") << "no quest";
}

TEST_F(QuestTextParserTest, ClassNumbersOutsideTheTableReadNoneClass) {
  // Class 1 is inside the table but has no text set here, so it reads as empty; 0, 59 and -1 lie
  // outside and read NONE Class.
  const std::vector<std::pair<int32_t, std::wstring>> kCases = {
      {0, L"NONE Class"}, {1, L""}, {3, L"Ranger"}, {58, L"Last"}, {59, L"NONE Class"}, {-1, L"NONE Class"}};
  for (const auto& [iClass, kText] : kCases) {
    m_kPlayer.SetAbil(2, iClass, false, false);
    EXPECT_EQ(Parsed(L"[%class%]", nullptr), L"[" + kText + L"]") << iClass;
  }
}

TEST_F(QuestTextParserTest, ALaterPlaceholderInAnEarlierValueIsReplacedButAValueIsInsertedOnce) {
  // The name goes in first and gives <%guildname% %level% %name%>. The later steps then replace
  // the guild and the level, but the name's own step is over, so the inserted %name% stays.
  m_kPlayer.SetName(L"%guildname% %level% %name%");
  EXPECT_EQ(Parsed(L"<%name%>", nullptr), L"<Oaks 42 %name%>");
  QuestSeams::Get().guildName = [] { return std::wstring(L"%name%"); };
  EXPECT_EQ(Parsed(L"%guildname%", nullptr), L"%name%") << "an earlier placeholder stays";
}

TEST_F(QuestTextParserTest, AnEmptyTextOrNoPlayerChangesNothing) {
  EXPECT_EQ(Parsed(L"", nullptr), L"");
  // No player comes in two forms, a registry without a pilot and no registry at all, and both
  // leave the text as it was.
  m_kRegistry.pilot = nullptr;
  EXPECT_EQ(Parsed(L"%name%", &m_kQuest), L"%name%");
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_EQ(Parsed(L"%name%", &m_kQuest), L"%name%");
  // Clears the guild callbacks while the player comes back, so %guildname% is replaced by an empty
  // text and not left standing.
  QuestSeams::Get() = QuestSeams();
  IPilotRegistry::SetCurrent(&m_kRegistry);
  m_kRegistry.pilot = &m_kPilot;
  EXPECT_EQ(Parsed(L"(%guildname%)", nullptr), L"()") << "no guild manager yet";
}

}  // namespace
