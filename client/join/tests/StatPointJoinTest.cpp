// The program's installation joins the stat-point window: the server's
// answer to the sent points reaches the window's receiver through the
// dispatcher and tells its text, and a stat-reset item makes the open
// window start over from the player's free points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/join/ClientJoin.h"
#include "client/net/HandlePacket.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdActiveStatus.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

class StatPointJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texts.SetText(790651, L"no points");
    texts.SetText(790652, L"at maximum");
    texts.SetText(790653, L"stats raised");
    g_pkTT = &texts;
  }
  void TearDown() override {
    Ports().report = savedReport;
    g_pkTT = nullptr;
    if (QdPilotMan::Get().FindPilot(guid) != nullptr) {
      QdPilotMan::Get().ClearPlayer();
      QdPilotMan::Get().RemovePilot(guid);
    }
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    QdActiveStatus::Instance().InitUIData();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }

  QdTextLookup texts;
  IDispatchReport* savedReport = Ports().report;
  const Kt::GUID guid = Kt::GUID::Create();
};

// The hand-made packet, its type first, through the program's dispatcher.
bool DispatchStatPointPacket(const std::string& hex) {
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  uint16_t type = 0;
  return packet.Pop(type) && HandlePacket(type, packet);
}

TEST_F(StatPointJoinTest, TheAnswerToTheSentPointsTellsItsText) {
  JoinClientParts();
  if (QdPacketDispatcher::Instance().Router().Find(50020) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  nettest::ChatLineRecorder chat;
  Ports().report = &chat;
  // 50020 with the result: done, not enough points, at the maximum, and a
  // result the window does not answer.
  const struct {
    const char* packet;
    const wchar_t* line;
  } cases[] = {{"64 C3 00 00 00 00", L"14 stats raised"},
               {"64 C3 25 40 00 80", L"warn no points 1"},
               {"64 C3 29 40 00 80", L"warn at maximum 1"},
               {"64 C3 24 40 00 80", nullptr}};
  for (const auto& c : cases) {
    chat.lines.clear();
    EXPECT_TRUE(DispatchStatPointPacket(c.packet)) << c.packet;
    EXPECT_EQ(chat.lines, c.line ? std::vector<std::wstring>{c.line} : std::vector<std::wstring>{}) << c.packet;
  }
}

// The item-change handler's stat-reset event asks the window port to start
// over: the open window shows the player's free points again.
TEST_F(StatPointJoinTest, AStatResetStartsTheOpenWindowOver) {
  JoinClientParts();
  ASSERT_TRUE(xuitest::InitProgramManager());
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><FORM ID="SFRM_ACTIVE_STATUS" W="200" H="200">
           <FORM ID="FRM_ELEM0" W="50" H="20"><FORM ID="SFRM_BNS" W="10" H="10"/>
             <FORM ID="SFRM_ACC_BNS" W="10" H="10"/></FORM>
           <FORM ID="FRM_REMAIN_STAT_VALUE" W="10" H="10"/></FORM></XUI>)"));
  auto* pilot = new QdPilot;
  pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid));
  g_iUseAddUnitThread = 1;
  const bool inserted = QdPilotMan::Get().InsertPilot(guid, pilot);
  g_iUseAddUnitThread = 0;
  ASSERT_TRUE(inserted);
  ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(guid));
  CUnit* player = QdPilotMan::Get().GetPlayerUnit();
  ASSERT_NE(player, nullptr);
  player->SetAbil(21, 4, false, false);
  player->SetAbil(10, 7, false, false);
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_ACTIVE_STATUS", false, L"");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(QdActiveStatus::Instance().Remaining(), 0) << "nothing loaded yet";

  IStateWindowPort* windows = Ports().windows;
  ASSERT_NE(windows, nullptr);
  windows->ReloadActiveStatus();
  EXPECT_EQ(QdActiveStatus::Instance().Remaining(), 4);
  EXPECT_EQ(window->GetControl(L"FRM_REMAIN_STAT_VALUE")->Text(), L"4");
  EXPECT_EQ(window->GetControl(L"FRM_ELEM0")->GetControl(L"SFRM_ACC_BNS")->Text(), L"7");
}

}  // namespace
