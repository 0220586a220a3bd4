// The event quest's script functions as the program installs them: the
// NPC's talk texts of the record, and the completion request at the NPC.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/eventquest/EventQuestInstall.h"
#include "client/features/eventquest/tests/EventQuestInstallScope.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/eventquest/tests/EventQuestPackets.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "testing/Fixture.h"

namespace eventquest {
namespace {

class EventQuestScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdScripting::Configure(QdScriptSettings());
    InstallEventQuest();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdScripting::Terminate();
    QdEventQuestMan::Instance().ClearEventQuest();
  }
  EventQuestInstallScope m_kInstall;
  // The text the script leaves in the global "out".
  static std::string Run(const std::string& kText) {
    QdScripting::DoString(kText.c_str(), EScriptSource::Literal);
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, "out");
    const char* pcOut = lua_tostring(L, -1);
    const std::string kOut = pcOut != nullptr ? pcOut : "";
    lua_pop(L, 1);
    return kOut;
  }
};

TEST_F(EventQuestScriptsTest, TheTalkTextsComeFromTheRecord) {
  EXPECT_EQ(Run("out = tostring(IsNowEventQuest())"), "false");
  // No state; title "A", prologue and information empty; talks "P", "N",
  // "E"; no items; no money.
  Kt::Stream kPacket = EventQuestPacket(
      17401, "00 01 00 00 00 41 00 00 00 00 00 00 00 00 00 01 00 00 00 50 00 01 00 00 00 4E 00 01 00 00 00 45 00 "
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  ASSERT_TRUE(QdEventQuestMan::Instance().ReadEventQuestNotify(kPacket));
  EXPECT_EQ(Run("out = tostring(IsNowEventQuest())"), "true");
  EXPECT_EQ(Run("out = GetEventQuest_NpcTalkPrologue():GetStr() .. GetEventQuest_NpcTalkNotEnd():GetStr() .. "
                "GetEventQuest_NpcTalkEnd():GetStr()"),
            "PNE");
}

TEST_F(EventQuestScriptsTest, CompletingAtTheNpcSendsItsGuid) {
  PacketCapture kCapture;
  Run("CheckEventQuestEnd(GUID('00112233-4455-6677-8899-AABBCCDDEEFF'))");
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  EXPECT_EQ(PacketCapture::Sent()[0],
            vtest::HexBytes("FA 43 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"));
}

}  // namespace
}  // namespace eventquest
