// The realm quests as the player is told of them through the quest port: the
// realm quest window bound to the player's place, the status window, the
// remaining-time chat line, and the map entry's state that opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestPort.h"
#include "client/features/realmquest/QdRealmQuestEvent.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/records/SRealmQuestInfo.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "client/world/QdWorld.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include <tinyxml.h>

namespace realmquest {
namespace {

constexpr const char* kLayout = R"(<XUI>
  <FORM ID="SFRM_REALM_QUEST" W="300" H="200"><FORM ID="FRM_TITLE" W="300" H="20"/>
    <FORM ID="FRM_COUNT" W="300" H="20"/><FORM ID="FRM_DESC" W="300" H="20"/>
    <FORM ID="FRM_REWARD" W="300" H="20"/></FORM>
  <FORM ID="FRM_REALM_QUEST_STATUS" W="300" H="60"><FORM ID="FRM_COUNT" W="300" H="20"/></FORM>
</XUI>)";

// The player stands at the origin.
class PlacedPlayer : public QdUIServices {
 public:
  bool GetPlayerPosition(NiPoint3& kOut) override {
    kOut = NiPoint3(0.0f, 0.0f, 0.0f);
    return true;
  }
};

// "Harvest" has every text; "Quiet" tells no minutes.
void LoadEvents() {
  for (const char* pcXml :
       {"<REALM_QUEST_EVENT ID='Harvest'><QUEST_DESC_TEXT>7101</QUEST_DESC_TEXT>"
        "<QUEST_REWARD_TEXT>7102</QUEST_REWARD_TEXT><QUEST_TITLE_TEXT>7103</QUEST_TITLE_TEXT>"
        "<BUFF_FAIL>7104</BUFF_FAIL><BUFF_MINUTE>7105</BUFF_MINUTE><BUFF_SEC>7106</BUFF_SEC>"
        "<BUFF_NOW>7107</BUFF_NOW></REALM_QUEST_EVENT>",
        "<REALM_QUEST_EVENT ID='Quiet'><BUFF_SEC>7106</BUFF_SEC></REALM_QUEST_EVENT>"}) {
    TiXmlDocument kXml;
    kXml.Parse(pcXml);
    ASSERT_TRUE(QdQuestMan::Instance().ParseXml(kXml.RootElement()));
  }
}

// The wire record: the event's name, a flag, the count and the target.
SRealmQuestInfo Record(const char* pcHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(pcHex);
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  return SRealmQuestInfo(kStream);
}

// "Harvest", flag 1, count 40, target 100.
constexpr const char* kHarvest40 =
    "07 00 00 00 48 00 61 00 72 00 76 00 65 00 73 00 74 00 01 28 00 00 00 64 00 00 00";

class RealmQuestNoticeTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    LoadEvents();
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {7101, L"Bring in the harvest"}, {7102, L"A cake"}, {7103, L"Harvest"},
             {7104, L"The harvest failed at $RemainTime$"}, {7105, L"$RemainTime$ min left"},
             {7106, L"$RemainTime$ s left"}, {7107, L"Now!"},
             {460103, L"$CurrentCount$ of $TargetCount$"}}) {
      m_kTexts.SetText(iNo, kText);
    }
    g_pkTT = &m_kTexts;
    m_pkSavedReport = Ports().report;
    Ports().report = &m_kChat;
    m_kScene.SetServices(&m_kPlayer);
  }
  void TearDown() override {
    Ports().report = m_pkSavedReport;
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }

  QdTextLookup m_kTexts;
  nettest::ChatLineRecorder m_kChat;
  IDispatchReport* m_pkSavedReport = nullptr;
  PlacedPlayer m_kPlayer;
  QdUIScene m_kScene;
  QdWorld m_kWorld;  // an event keeps its state while a world is loaded
  QdQuestPort m_kPort;
};

TEST_F(RealmQuestNoticeTest, TheQuestWindowTellsTheEventAndClosesWhenThePlayerWalksAway) {
  m_kPort.RecvRealmQuestInfo(Record(kHarvest40));
  XUI::CXUI_Wnd* pkWnd = manager->FindOpen(L"SFRM_REALM_QUEST");
  ASSERT_NE(pkWnd, nullptr);
  EXPECT_EQ(pkWnd->GetControl(L"FRM_TITLE")->Text(), L"Harvest");
  EXPECT_EQ(pkWnd->GetControl(L"FRM_COUNT")->Text(), L"40 of 100");
  EXPECT_EQ(pkWnd->GetControl(L"FRM_DESC")->Text(), L"Bring in the harvest");
  EXPECT_EQ(pkWnd->GetControl(L"FRM_REWARD")->Text(), L"A cake");
  EXPECT_EQ(m_kScene.PositionBoundWndCount(), 1u);
  EXPECT_EQ(QdQuestMan::Instance().GetRealmQuestEvent(L"Harvest")->GetState().dwCount, 40u);
}

// The status window has no title: what it has is filled. The map entry's
// state is kept and opens nothing; an event the XML does not hold opens
// nothing either.
TEST_F(RealmQuestNoticeTest, TheStatusWindowCountsAndOtherStatesOpenNothing) {
  m_kPort.RecvRealmQuestStatus(Record(kHarvest40));
  XUI::CXUI_Wnd* pkStatus = manager->FindOpen(L"FRM_REALM_QUEST_STATUS");
  ASSERT_NE(pkStatus, nullptr);
  EXPECT_EQ(pkStatus->GetControl(L"FRM_COUNT")->Text(), L"40 of 100");
  EXPECT_EQ(m_kScene.PositionBoundWndCount(), 0u);
  ASSERT_TRUE(manager->Close(L"FRM_REALM_QUEST_STATUS"));

  // "Harvest", flag 0, count 41, target 100.
  m_kPort.UpdateRealmQuestState(
      Record("07 00 00 00 48 00 61 00 72 00 76 00 65 00 73 00 74 00 00 29 00 00 00 64 00 00 00"));
  EXPECT_EQ(QdQuestMan::Instance().GetRealmQuestEvent(L"Harvest")->GetState().dwCount, 41u);
  // "Other", flag 1, count 1, target 2.
  const SRealmQuestInfo kOther = Record("05 00 00 00 4F 00 74 00 68 00 65 00 72 00 01 01 00 00 00 02 00 00 00");
  m_kPort.RecvRealmQuestInfo(kOther);
  m_kPort.RecvRealmQuestStatus(kOther);
  EXPECT_EQ(manager->FindOpen(L"SFRM_REALM_QUEST"), nullptr);
  EXPECT_EQ(manager->FindOpen(L"FRM_REALM_QUEST_STATUS"), nullptr);
}

TEST_F(RealmQuestNoticeTest, TheRemainingTimeIsOneChatLine) {
  struct Case {
    const wchar_t* pcEvent;
    uint8_t byActive;
    uint32_t uiSeconds;
    std::vector<std::wstring> kLines;
  };
  const Case kCases[] = {
      {L"Harvest", 1, 125, {L"12 2 min left"}},
      {L"Harvest", 1, 60, {L"12 1 min left"}},
      {L"Harvest", 1, 59, {L"12 59 s left"}},
      {L"Harvest", 1, 0, {L"12 Now!"}},
      {L"Harvest", 0, 30, {L"12 The harvest failed at $RemainTime$"}},
      {L"Quiet", 1, 125, {}},
      {L"Quiet", 1, 5, {L"12 5 s left"}},
      {L"Quiet", 0, 5, {}},
      {L"Other", 1, 5, {}},
  };
  for (const Case& kCase : kCases) {
    m_kChat.lines.clear();
    m_kPort.RecvRealmQuestTime(kCase.pcEvent, kCase.byActive, kCase.uiSeconds);
    EXPECT_EQ(m_kChat.lines, kCase.kLines) << kCase.uiSeconds;
  }
}

}  // namespace
}  // namespace realmquest
