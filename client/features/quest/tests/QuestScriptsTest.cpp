// The quest windows' script functions over the quest manager: the quest
// talk and realm quest requests in their byte forms, and the in-progress
// list's test of a quest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/tests/PacketCapture.h"
#include "client/actor/NpcServices.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/script/tests/ScriptFixture.h"
#include "testing/Fixture.h"

namespace {

// Runs script text against the quest functions and checks two things: what the script answers,
// through Is, and which bytes leave for the server, through PacketCapture::Sent. SetUp installs
// the quest feature before the script fixture starts, then loads quest 921 with type 12 and quest
// 922 with type 3. No test here opens a dialog or provides a player, so several calls show what
// the functions do when there is nothing to act on.
class QuestScriptsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallQuest();
    ScriptFixture::SetUp();
    questtest::LoadTestQuests({{921, 12}, {922, 3}});
  }
  // The quest table, the script system, the NPC services and the ports are program-wide, so each
  // is put back to its empty state here; otherwise the next test would start with this one's
  // installation. The base fixture is taken down last.
  void TearDown() override {
    questtest::ClearTestQuestTable();
    QdIEventScriptSystem::Set(nullptr);
    NpcServices::Get() = NpcServices();
    Ports() = DispatchPorts();
    ScriptFixture::TearDown();
  }

  questtest::EventFolder m_kFolder;
  PacketCapture m_kPackets;
};

TEST_F(QuestScriptsTest, TheConversationsClickAndCloseReachTheManagerWithNoDialogOpen) {
  EXPECT_TRUE(Is("type(OnItemSelected_From_QuestInfo) == 'function'"));
  for (const char* pcName : {"NextQuestDialog", "ClearRecentQuestInfo", "UpdateQuestOut"}) {
    // Both halves matter: the bare name must be nil and the same name must be a function on
    // GetQuestMan(), so a script that calls it without the manager fails.
    EXPECT_TRUE(Is(std::string("type(") + pcName + ") == 'nil' and type(GetQuestMan()." + pcName + ") == 'function'"))
        << pcName << " is a method of the quest manager only";
  }
  Run("SendReqCloseDialog()");
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "no dialog: nothing to answer";
  EXPECT_EQ(Alerts(), "");
}

TEST_F(QuestScriptsTest, TheQuestListAndMiniListNamesReachTheManager) {
  for (const char* pcName : {"Show_IngQuestInterface", "OnQuestItemSelected_From_MyQuestList",
                             "OnCheckBoxClick_From_MyQuestList", "OnShowMiniQuestList", "SaveMiniIngQuestSnapInfo",
                             "LoadMiniIngQuestSnapInfo", "CallQuestMiniIngToolTip", "CallLevelUpMsg"}) {
    EXPECT_TRUE(Is(std::string("type(") + pcName + ") == 'function'")) << pcName;
  }
  EXPECT_TRUE(Is("Get_MiniQuestList_ShowCount() == 0"));
  // Lua needs no separator between statements, so one chunk holds all three calls. The nil stands
  // where a selected item would be.
  Run("OnShowMiniQuestList() OnQuestItemSelected_From_MyQuestList(nil) Show_IngQuestInterface(0)");
  EXPECT_TRUE(Is("Get_MiniQuestList_ShowCount() == 0")) << "nothing followed, nothing open";
}

TEST_F(QuestScriptsTest, TheQuestTalkRequestOfASelectiveList) {
  // The packet is the type 0x3093, the quest number, the GUID and the flag as one byte, with the
  // numbers low byte first: 905 is 0x389 and gives 89 03 00 00. The GUID's first three groups are
  // turned round as numbers (01234567 gives 67 45 23 01), while its last eight bytes keep their
  // written order.
  Run("OnQuestItemSelected_From_SelectiveQuestList(905, GUID('01234567-89AB-CDEF-0123-456789ABCDEF'), true)");
  // A zero GUID is sent as it stands and not refused, and false still takes its byte at the end.
  Run("OnQuestItemSelected_From_SelectiveQuestList(7, GUID('00000000-0000-0000-0000-000000000000'), false)");
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{
                vtest::HexBytes("93 30 89 03 00 00 67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF 01"),
                vtest::HexBytes("93 30 07 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}));
}

TEST_F(QuestScriptsTest, TheRealmQuestRequestCarriesItsEventAsWideText) {
  // After the type 0x4C30 comes the length in characters, not bytes: 3 for EV1. Each character
  // then takes two bytes, low byte first, and no terminator follows.
  Run("SendReqRealmQuestInfo('EV1')");
  // A nil event sends nothing, which is why the list below holds a single packet.
  Run("SendReqRealmQuestInfo(nil)");
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("30 4C 03 00 00 00 45 00 56 00 31 00")}));
}

TEST_F(QuestScriptsTest, OnlyKnownQuestsOfListedTypesShowInTheInProgressList) {
  // 921 and 922 are both loaded and differ in type, so the first two answers test the type; 0 is
  // in no table and tests the unknown number.
  EXPECT_TRUE(Is("IsCanShowIngQuestList(922)"));
  EXPECT_TRUE(Is("IsCanShowIngQuestList(921) == false")) << "type 12";
  EXPECT_TRUE(Is("IsCanShowIngQuestList(0) == false"));
}

TEST_F(QuestScriptsTest, TheRewardTooltipShareRemoteAndEventWindowNamesAreRegistered) {
  // The loop looks up the type of each name without calling it; of these functions just
  // Call_EventTaiwanQuestEffect is run, below.
  for (const char* pcName : {"OnCallQuestRewardItemToolTip", "ReqQuestShareToParty", "ReqQuestRemoteComplete",
                             "Call_EventTaiwanQuestEffect", "Send_EventTaiwanQuestEffect",
                             "ToolTip_EventTaiwanQuestEffect"}) {
    EXPECT_TRUE(Is(std::string("type(") + pcName + ") == 'function'")) << pcName;
  }
  Run("Call_EventTaiwanQuestEffect(GUID('01234567-89AB-CDEF-0123-456789ABCDEF'))");
  EXPECT_EQ(Alerts(), "") << "without a player the window stays shut";
}

}  // namespace
