// The program's installation joins the box answers to the network: OK on
// the disconnection question leaves the servers quietly, OK on the next
// map move question asks for the move (8244).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/app/tests/PacketCapture.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// Opens a fresh box of the given type and presses its OK through the script wrapper. The ASSERT
// leaves only this helper, so a missing box fails the test but does not stop the caller.
void AnswerOk(int32_t iType) {
  XUI::CXUI_MsgBox* pkBox = CallOkCancelBox(L"?", 96, 97, nullptr, true, iType, nullptr, true);
  ASSERT_NE(pkBox, nullptr) << iType;
  lwUIWnd(pkBox->GetControl(L"BTN_OK")).OnOk();
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
}

TEST(MsgBoxJoinTest, TheDisconnectAndNextMapMoveAnswersReachTheNetwork) {
  JoinClientParts();
  ASSERT_NE(FeaturePorts().maps, nullptr);
  ASSERT_TRUE(xuitest::InitProgramManager());
  // Must be parsed before the first AnswerOk, which looks up BTN_OK by its ID.
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="80"/>
         <BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/></MSG_BOX></XUI>)"));
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  {
    PacketCapture capture;
    AnswerOk(95);
    EXPECT_TRUE(PacketCapture::Sent().empty()) << "no world: no map to leave";
    // The same answer now has a current world, the only difference from the call above.
    auto spWorld = std::make_unique<QdWorld>();
    AnswerOk(95);
    // 8244 is 0x2034, low byte first 34 20: a bare packet type with no body. Comparing the whole
    // list also proves it went out just once.
    EXPECT_EQ(PacketCapture::Sent(), std::vector<std::vector<uint8_t>>{vtest::HexBytes("34 20")});
  }
  // Cleared first so that a true value can only come from the answer to type 4.
  g_bQuietDisconnect = false;
  AnswerOk(4);
  EXPECT_TRUE(g_bQuietDisconnect) << "the box told the player already";
  // The flag is global and would otherwise stay set for later tests in this process.
  g_bQuietDisconnect = false;
  QdScripting::Terminate();
}

}  // namespace
