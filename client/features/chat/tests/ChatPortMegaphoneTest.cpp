// The megaphone notice through the chat's packet port: a fire-love message
// (kind 3) reaches the fire-love window with its message and second name;
// the kinds still without a window show nothing.
#include <gtest/gtest.h>

#include "client/features/chat/ChatPort.h"
#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "client/net/records/SChatSender.h"
#include "client/net/records/SItemLinkList.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kFireLoveLayout = R"(<XUI><FORM ID="FRM_EVT_FIRELOVE_MSG" W="200" H="80">
  <FORM ID="FRM_BOY_NAME" W="90" H="20"/><FORM ID="FRM_GIRL_NAME" W="90" H="20"/></FORM></XUI>)";

SChatSender MegaphoneSender(uint32_t kind) {
  SChatSender sender;
  sender.dwFirst = 3;
  sender.dwSecond = kind;
  sender.kName = L"Herald";
  sender.kSecondText = L"Aed";
  sender.kThirdText = L"Bry";
  sender.dwLast = 0;
  return sender;
}

class ChatPortMegaphoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool loaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kFireLoveLayout);
    ASSERT_TRUE(loaded);
  }
  void TearDown() override {
    QdFireLoveSMSMgr::Instance().Clear();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_EVT_FIRELOVE_MSG"); }
};

TEST_F(ChatPortMegaphoneTest, AFireLoveNoticeShowsItsTwoNames) {
  ChatPort port;
  for (const uint32_t kind : {0u, 1u, 2u, 4u, 7u}) {
    port.ShowMegaphoneMessage(MegaphoneSender(kind), SItemLinkList());
    EXPECT_EQ(Window(), nullptr) << kind;
  }
  port.ShowMegaphoneMessage(MegaphoneSender(3), SItemLinkList());
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetControl(L"FRM_BOY_NAME")->Text(), L"Aed");
  EXPECT_EQ(Window()->GetControl(L"FRM_GIRL_NAME")->Text(), L"Bry");
}

}  // namespace
