// A map move hides the notices: those up for a second or more close, the
// younger ones and any put up during the move wait, and come back once the
// player has arrived.
#include <gtest/gtest.h>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/script/feature/ManagerGlobals.h"

namespace {

class ChatMapMoveTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFF112233, 0xFF445566, 1);
    QdChatMgrClient::Instance().ClearNotice();
  }
  void TearDown() override {
    ManagerGlobals::CallMapMove(false);
    QdChatMgrClient::Instance().ClearNotice();
    ChatTest::TearDown();
  }
  std::wstring NoticeText(const wchar_t* id) {
    XUI::CXUI_Wnd* pkForm = manager->FindActive(id);
    return pkForm != nullptr && !pkForm->IsClosed() ? pkForm->Text() : L"(none)";
  }
};

TEST_F(ChatMapMoveTest, NoticesWaitWhileThePlayerMovesToAnotherMap) {
  QdChatMgrClient& chat = QdChatMgrClient::Instance();
  clock.SetTick(10000);
  chat.AddNotice(L"old", 0, 1, 0);
  clock.SetTick(11500);
  chat.AddNotice(L"new", 0, 1, 0);
  ASSERT_EQ(NoticeText(L"WarnOut_1"), L"old");

  clock.SetTick(11800);  // "old" up 1800 ms, "new" 300 ms
  ManagerGlobals::CallMapMove(true);
  EXPECT_FALSE(chat.IsShowNotice());
  EXPECT_EQ(NoticeText(L"WarnOut_0"), L"new") << "kept on screen and for later";
  EXPECT_EQ(NoticeText(L"WarnOut_1"), L"(none)");
  EXPECT_EQ(chat.PendingNoticeCount(), 1u);
  manager->VDisplay();  // a frame of the move: closed forms go
  chat.AddNotice(L"during", 0, 1, 0);
  EXPECT_EQ(chat.PendingNoticeCount(), 2u) << "not shown during the move";
  EXPECT_EQ(NoticeText(L"WarnOut_0"), L"new");

  ManagerGlobals::CallMapMove(false);
  EXPECT_TRUE(chat.IsShowNotice());
  EXPECT_EQ(chat.PendingNoticeCount(), 0u);
  EXPECT_EQ(NoticeText(L"WarnOut_0"), L"during");
  EXPECT_EQ(NoticeText(L"WarnOut_1"), L"new") << "shown once, not twice";
  EXPECT_EQ(NoticeText(L"WarnOut_2"), L"(none)");
}

}  // namespace
