// The minimap's letter alarm as the program shows it after the mail
// notices the dispatcher hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kMinimap = R"(<XUI><FORM ID="FRM_MINIMAP" W="100" H="100">
  <FORM ID="SFRM_SUB_MENU" W="50" H="20"><FORM ID="IMG_LETTER" W="10" H="10"/>
  <FORM ID="IMG_LETTER_ALARM" W="10" H="10"/></FORM></FORM></XUI>)";

// Letter 7: its GUID, key 7, sender "S", title "a", no text, no flags, no
// payment, no money, no expiry, no item.
constexpr const char* kNewLetter =
    "07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 00 00 00 00 00 00 00 "
    "01 00 00 00 53 00 01 00 00 00 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

class LetterAlarmPortTest : public xuitest::XuiTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kMinimap));
    ASSERT_TRUE(ProgramRouting());
    InstallDungeonEvents();
    // The mailbox's own receiver, as the trade's installer sets it.
    Ports().Install(EPacketReceiver::Mail,
                    [](uint16_t wType, Kt::Stream& kPacket) { QdMailMgr::Instance().ProcessPacket(wType, kPacket); });
    XUI::CXUI_Wnd* pkMenu = manager->Activate(L"FRM_MINIMAP", false, L"")->GetControl(L"SFRM_SUB_MENU");
    letter = pkMenu->GetControl(L"IMG_LETTER");
    alarm = pkMenu->GetControl(L"IMG_LETTER_ALARM");
  }
  void TearDown() override {
    QdMailMgr::Instance().Init();
    SetScriptRegistrations(scripts);
    Ports() = ports;
    XuiTest::TearDown();
  }
  static bool Dispatch(uint16_t wType, const std::string& kHex) {
    Kt::Stream kPacket;
    const vtest::Bytes kBytes = vtest::HexBytes(kHex);
    kPacket.Push(kBytes.data(), kBytes.size());
    return QdPacketDispatcher::Instance().Handle(wType, kPacket);
  }

  DispatchPorts ports = Ports();
  std::vector<ScriptRegistrationFn> scripts = ScriptRegistrationList();
  XUI::CXUI_Wnd* letter = nullptr;
  XUI::CXUI_Wnd* alarm = nullptr;
};

TEST_F(LetterAlarmPortTest, TheListANewLetterAndAFullMailboxMoveTheAlarm) {
  // Result 0, ten letters, none unread, none listed.
  ASSERT_TRUE(Dispatch(16009, "00 0A 00 00 00 00 00"));
  EXPECT_TRUE(letter->VIsVisible());
  EXPECT_FALSE(alarm->VIsVisible());
  ASSERT_TRUE(Dispatch(16033, kNewLetter));
  EXPECT_FALSE(letter->VIsVisible());
  EXPECT_TRUE(alarm->VIsVisible());
  EXPECT_EQ(alarm->ImgName(), L"../Data/6_ui/main/mnLT02.tga");
  // Eighty letters, one unread; then a hundred.
  ASSERT_TRUE(Dispatch(16009, "00 50 01 00 00 00 00"));
  EXPECT_EQ(alarm->ImgName(), L"../Data/6_ui/main/mnLT03.tga");
  ASSERT_TRUE(Dispatch(16009, "00 64 01 00 00 00 00"));
  EXPECT_EQ(alarm->ImgName(), L"../Data/6_ui/main/mnLT04.tga");
  EXPECT_FALSE(letter->VIsVisible());
}

}  // namespace
