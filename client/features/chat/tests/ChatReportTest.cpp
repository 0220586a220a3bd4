/*
 * Runs the installed chat from the outside: packet handlers, the dispatcher, the shutdown and
 * reset registries and the script registrations are called, and the lines in the two output
 * windows are read back. The cases share the program's one chat manager, so what one of them
 * leaves there is seen by the next. SetUp therefore installs the chat, opens both windows, flushes
 * what is pending and empties the lists, in that order, and the cases can then count lines from
 * zero. TearDown puts the dispatcher's report port back.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/features/chat/ChatInstall.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/net/WarnMessages.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The program's chat installation with both output windows open: the
// packet cases' warnings reach them through the dispatcher's report port.
class ChatReportTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    // Read before InstallChat, so that TearDown puts back the port that was there before the
    // installation.
    saved = Ports().report;
    InstallChat();
    QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
    QdChatMgrUtil::ChatFilterAdd(1, 2, L"LST_ALL");
    Open(L"ChatOut");
    Open(L"SysChatOut");
    // Lines an earlier test left pending in the program's manager go first.
    QdChatMgrClient::Instance().FlushPendingLines();
    // Emptied after the flush: flushed lines may land in these very lists and would be counted by
    // the case.
    for (const wchar_t* window : {L"ChatOut", L"SysChatOut"})
      dynamic_cast<XUI::CXUI_List*>(manager->FindActive(window)->GetControl(L"LST_ALL"))->ClearList();
  }
  void TearDown() override {
    Ports().report = saved;
    ChatTest::TearDown();
  }

  IDispatchReport* saved = nullptr;
};

TEST_F(ChatReportTest, ServerWarningReachesTheSystemOutput) {
  // Text "hi" (count 2, UTF-16), warning level 0.
  Kt::Stream packet;
  const vtest::Bytes bytes = vtest::HexBytes("02 00 00 00 68 00 69 00 00");
  packet.Push(bytes.data(), bytes.size());
  Recv_WarnMessageText(packet);
  const auto lines = ListTexts(L"SysChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 1u);
  // The case sets no text 400161, so the label is expected as the letter M and the number. Label
  // and text each carry their own colour tag.
  EXPECT_EQ(lines[0], L"{C=0xffffffff/}[M400161]{C=0xffffffff/}hi");
  EXPECT_EQ(ListTexts(L"ChatOut", L"LST_ALL"), lines);
}

TEST_F(ChatReportTest, ReceivedChatReachesTheChatOutput) {
  // Mode 2 from GUID 22..22, name "Ab", text "yo", white, no links.
  Kt::Stream packet;
  const vtest::Bytes bytes = vtest::HexBytes(
      "02 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 02 00 00 00 41 00 62 00 02 00 00 00 79 00 6F 00 "
      "FF FF FF FF 00 00 00 00");
  packet.Push(bytes.data(), bytes.size());
  // Goes through the dispatcher instead of calling the manager, so the case also fails when the
  // installation did not register a chat receiver.
  ASSERT_TRUE(ForwardPacket(EPacketReceiver::Chat, 50004, packet));
  const auto lines = ListTexts(L"ChatOut", L"LST_ALL");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(L"Ab{END=0/}{O=0/} : yo"), std::wstring::npos);
  // Unlike the warning above, which both windows show, a normal chat line stays out of the system
  // output.
  EXPECT_TRUE(ListTexts(L"SysChatOut", L"LST_ALL").empty());
}

TEST_F(ChatReportTest, TheShutDownStopsTheLogBeforeTheWindowsGo) {
  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::CHAT_LOG);
  EXPECT_FALSE(QdChatMgrClient::Instance().IsLogEnabled());
  QdChatMgrClient::Instance().AddWarnData(L"late", 0, 0);
  // Noted first and checked later, because the log has to be switched on again for the cases that
  // follow.
  const bool logged = !ListTexts(L"SysChatOut", L"LST_ALL").empty();
  QdChatMgrClient::Instance().SetLogEnabled(true);
  EXPECT_FALSE(logged);
  QdChatMgrClient::Instance().AddWarnData(L"again", 0, 0);
  // One line, not two: the warning given while the log was off was dropped, not held back until
  // the log came on.
  EXPECT_EQ(ListTexts(L"SysChatOut", L"LST_ALL").size(), 1u);
}

TEST_F(ChatReportTest, ALostConnectionForgetsTheSessionsChatPartners) {
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  const Kt::GUID bob(L"11111111-1111-1111-1111-111111111111");
  chat.AddUserInfo(2, L"bob", bob);
  chat.AddWhisperList(L"bob", false);
  QdResetRegistry::Instance().Run(QdResetRegistry::CHAT);
  std::wstring name;
  EXPECT_FALSE(chat.GuidToName(bob, name));
  // Just the last entry is compared, as the shared manager may still hold partners from other
  // cases.
  EXPECT_EQ(chat.WhisperHistory().back(), L"bob") << "the whisper partners stay";
}

TEST_F(ChatReportTest, DefinitionStringWarningIsAScriptGlobalAndNeedsItsString) {
  lua_State* L = luaL_newstate();
  RunScriptRegistrations(L);
  lua_getglobal(L, "AddWarnData");
  EXPECT_TRUE(lua_isfunction(L, -1));
  lua_close(L);
  // No definition string 987654 is set up here; the call must add no line at all, not an empty
  // one.
  QdChatMgrClient::Instance().AddWarnDataByDefString(987654, 1);
  EXPECT_TRUE(ListTexts(L"SysChatOut", L"LST_ALL").empty());
}

// The full-bag warning sounds from where the player stands, in both its
// forms; without a player actor it makes no sound.
TEST_F(ChatReportTest, TheFullBagWarningSoundsAtThePlayer) {
  texts.SetText(400715, L"bag full %d");
  NiPointer<QdActor> actor = new QdActor;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  registry.pilot = &pilot;
  IPilotRegistry::SetCurrent(&registry);
  std::vector<std::string> sounds;
  // Writes each sound down as one string, marked "player" when it is placed at the actor. The hook
  // refers to locals of this case, so it has to be cleared before they go.
  worldobject::Seams().playSound = [&sounds, &actor](int32_t kind, const std::string& id, float volume, float near,
                                                    float far, NiAVObject* at) {
    std::ostringstream line;
    line << kind << " " << id << " " << volume << " " << near << " " << far << (at == actor ? " player" : "");
    sounds.push_back(line.str());
    return true;
  };
  // Text 400715 (0x61D4B), level 1: once without an actor, once with it;
  // then through the numbered form (number 3).
  const auto warn = [](const char* hex, void (*handler)(Kt::Stream&)) {
    Kt::Stream packet;
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    packet.Push(bytes.data(), bytes.size());
    handler(packet);
  };
  // The pilot has no actor yet, so this call must leave no entry; three warnings give two sounds.
  warn("4B 1D 06 00 01", &Recv_WarnMessage);
  pilot.actor = actor;
  warn("4B 1D 06 00 01", &Recv_WarnMessage);
  // The numbered form carries the number 3 between the text number and the level byte.
  warn("4B 1D 06 00 03 00 00 00 01", &Recv_WarnMessageNum);
  worldobject::Seams().playSound = nullptr;
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_EQ(sounds, (std::vector<std::string>{"0 Full_Inven 0 80 180 player", "0 Full_Inven 0 80 180 player"}));
}

}  // namespace
