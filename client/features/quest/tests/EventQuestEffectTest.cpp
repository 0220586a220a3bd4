// The event window of the seven event quests: the count of those the
// player completed with the buff icon grey at 0, the request (19041) and
// the refusals of the request, and the window filled again on an item
// change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/quest/EventQuestEffectGlobals.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/units/tests/EffectDefRows.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// The IDs must match those the helpers below look up, as a missing control would give them a null
// pointer.
constexpr const char* kEventLayout = R"(<XUI>
  <FORM ID="SFRM_EVENT_TW_QUESTEFFECT" W="200" H="100">
    <FORM ID="FRM_COUNT" W="100" H="20"/>
    <FORM ID="ICN_BUFF" W="40" H="40"/>
    <BUTTON ID="BTN_OK" W="40" H="20"/>
  </FORM>
</XUI>)";

// In the packet the first three groups go low byte first, so 01234567 is sent as 67 45 23 01,
// while the last eight bytes keep the order written here.
const Kt::GUID kNpc(L"01234567-89AB-CDEF-0123-456789ABCDEF");

// Keeps reported messages as "text number/chat mode", so that text 700503 in mode 11 reads
// "700503/11" and one comparison checks both.
class ChatModeLog : public nettest::ReportLog {
 public:
  void AddLogMessageTT(int32_t iTextNo, const SChatLog& kLog) override {
    lines.push_back(std::to_string(iTextNo) + "/" + std::to_string(kLog.ChatMode()));
  }
  std::vector<std::string> lines;
};

class EventQuestEffectTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kEventLayout));
    m_kPilot.unit = &m_kPlayer;
    m_kPilot.actor = &m_kActor;
    m_kRegistry.pilot = &m_kPilot;
    // Called before the test's registry is set, so that whatever it sets up, the test's registry
    // is the current one afterwards.
    QdPilotMan::Get();
    IPilotRegistry::SetCurrent(&m_kRegistry);
    Ports().report = &m_kLog;
    // The text table is a global pointer. It is saved because m_kTexts dies with the fixture and
    // TearDown must put the former table back.
    m_pkSavedTexts = g_pkTT;
    m_kTexts.SetText(700506, L"%d of 7");
    g_pkTT = &m_kTexts;
  }
  void TearDown() override {
    g_pkTT = m_pkSavedTexts;
    IPilotRegistry::SetCurrent(nullptr);
    // Resets the whole set of ports, which also drops the pointer to m_kLog before that member is
    // destroyed.
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }
  XUI::CXUI_Wnd* Window() const { return manager->FindActive(L"SFRM_EVENT_TW_QUESTEFFECT"); }
  // This and IconGrey use the window without a null check, so a test must first assert that it is
  // open.
  std::wstring CountText() const { return Window()->GetControl(L"FRM_COUNT")->Text(); }
  bool IconGrey() const { return Window()->GetControl(L"ICN_BUFF")->GrayScale(); }
  lwUIWnd OkButton() const { return lwUIWnd(Window()->GetControl(L"BTN_OK")); }

  questtest::QuestUnit m_kPlayer;
  FakeActionActor m_kActor;
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  ChatModeLog m_kLog;
  PacketCapture m_kPackets;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
};

TEST_F(EventQuestEffectTest, TheWindowCountsTheCompletedEventQuestsAndKeepsItsGuid) {
  // 1958 and 1966 lie outside the seven.
  for (int32_t iQuestNo : {1958, 1966}) m_kPlayer.quests.AddEndQuest(iQuestNo, L"test");
  EventQuestEffectGlobals::Call_EventTaiwanQuestEffect(lwGUID(kNpc));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(CountText(), L"0 of 7");
  EXPECT_TRUE(IconGrey());
  // The window carries the NPC's GUID as its custom data, which is where the later request takes
  // it from.
  Kt::GUID kKept;
  ASSERT_TRUE(Window()->CopyCustomDataTo(&kKept, sizeof kKept));
  EXPECT_EQ(kKept, kNpc);

  // 1959 and 1965 are the direct neighbours of the two numbers that did not count, so both ends of
  // the range are covered. The count moves with the refresh from 0 to 3.
  for (int32_t iQuestNo : {1959, 1962, 1965}) m_kPlayer.quests.AddEndQuest(iQuestNo, L"test");
  // An item change (cause 6) fills the open window again.
  EventQuestEffectGlobals::RefreshEventQuestEffect();
  EXPECT_EQ(CountText(), L"3 of 7");
  EXPECT_FALSE(IconGrey());
}

// Breaks one condition at a time: first the GUID, then the actor, then the player's unit.
TEST_F(EventQuestEffectTest, NoWindowOpensWithoutAGuidAPlayerOrItsActor) {
  EventQuestEffectGlobals::Call_EventTaiwanQuestEffect(lwGUID());
  EXPECT_EQ(Window(), nullptr);
  m_kPilot.actor = nullptr;
  EventQuestEffectGlobals::Call_EventTaiwanQuestEffect(lwGUID(kNpc));
  EXPECT_EQ(Window(), nullptr);
  // The actor is put back so that the missing unit is the sole reason left for the window to stay
  // shut.
  m_kPilot.actor = &m_kActor;
  m_kPilot.unit = nullptr;
  EventQuestEffectGlobals::Call_EventTaiwanQuestEffect(lwGUID(kNpc));
  EXPECT_EQ(Window(), nullptr);
  EventQuestEffectGlobals::RefreshEventQuestEffect();
  EXPECT_EQ(Window(), nullptr) << "a refresh opens nothing";
}

// The steps build on one another: the window stays open throughout, and each refusal's cause is
// removed or satisfied before the next is tried.
TEST_F(EventQuestEffectTest, TheRequestGoesOnlyWithACompletionAndNeitherBlockNorBuff) {
  EventQuestEffectGlobals::Call_EventTaiwanQuestEffect(lwGUID(kNpc));
  ASSERT_NE(Window(), nullptr);
  EventQuestEffectGlobals::Send_EventTaiwanQuestEffect(lwUIWnd(Window()));
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"700503/11"}) << "nothing completed";

  m_kPlayer.quests.AddEndQuest(1960, L"test");
  // With a quest completed, a value of 1 for ability 1004 is what blocks the request. It goes back
  // to 0 below, or the buff's own refusal could not be told apart.
  m_kPlayer.SetAbil(1004, 1, false, false);
  m_kLog.lines.clear();
  EventQuestEffectGlobals::Send_EventTaiwanQuestEffect(lwUIWnd(Window()));
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"700508/11"});

  m_kPlayer.SetAbil(1004, 0, false, false);
  // The definitions belong to a program-wide singleton, so the single row built here exists just
  // long enough to create the effect.
  CEffectDefMgr& kEffects = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr();
  UnitEffectDefRows kRows;
  kRows.Add(EventQuestEffectGlobals::kBuffSkillNo, 1, {});
  ASSERT_TRUE(kEffects.Build(kRows.rows, kRows.abilRows));
  SEffectCreateInfo kInfo;
  kInfo.iType = 4;
  kInfo.iEffectNo = EventQuestEffectGlobals::kBuffSkillNo;
  uint8_t byResult = 0;
  CEffect* pkBuff = m_kPlayer.GetEffectMgr().AddEffect(kInfo, byResult);
  // Cleared before the assertion, which would leave the test on failure and keep the row for later
  // tests. The unit still holds the effect, as the refusal below shows.
  kEffects.Clear();
  ASSERT_NE(pkBuff, nullptr);
  m_kLog.lines.clear();
  EventQuestEffectGlobals::Send_EventTaiwanQuestEffect(lwUIWnd(Window()));
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"700504/11"}) << "the buff is held already";
  // Covers all three refusals so far, since the capture has not been emptied in between.
  EXPECT_TRUE(PacketCapture::Sent().empty());

  // Removing the buff takes away the last obstacle; the completed quest and the window's GUID
  // remain.
  m_kPlayer.GetEffectMgr().Clear();
  m_kLog.lines.clear();
  EventQuestEffectGlobals::Send_EventTaiwanQuestEffect(lwUIWnd(Window()));
  EXPECT_TRUE(m_kLog.lines.empty());
  // 19041 (0x4A61) and the window's GUID.
  EXPECT_EQ(PacketCapture::Sent(), std::vector<vtest::Bytes>{vtest::HexBytes(
                                       "61 4A 67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF")});
}

// The quest is completed and no block or buff is set, so the missing GUID alone causes the
// refusal. It shares its message with the case of no completion.
TEST_F(EventQuestEffectTest, AWindowWithoutAGuidAsksNothing) {
  m_kPlayer.quests.AddEndQuest(1960, L"test");
  // Opened through the manager and not through the event's own call, so no GUID is stored in the
  // window.
  ASSERT_NE(manager->Activate(L"SFRM_EVENT_TW_QUESTEFFECT", false, L""), nullptr);
  EventQuestEffectGlobals::Send_EventTaiwanQuestEffect(lwUIWnd(Window()));
  EXPECT_EQ(m_kLog.lines, std::vector<std::string>{"700503/11"});
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

}  // namespace
