#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/QdBalloon.h"
#include "client/ui/tests/UISceneFixture.h"
#include "platform/ime/EditControl.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/InputSystem.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

struct BalloonPlacement {
  int32_t balloon;
  int32_t x, y;
  std::wstring text;
};

std::vector<BalloonPlacement>& Placements() {
  static std::vector<BalloonPlacement> placements;
  return placements;
}

// Records where the overlay puts it and what it shows; 100 x 20 pixels.
class PlacedBalloon : public QdBalloon {
 public:
  explicit PlacedBalloon(int32_t number) : number_(number) {}
  int32_t GetKind() const override { return 1; }
  void Draw(QdRenderer*, NiCamera*, float) override { Placements().push_back({number_, x_, y_, text_}); }
  bool IsWorldSpace() const override { return false; }
  void SetText(int32_t, const std::wstring& text, int32_t, bool) override { text_ = text; }
  void SetScreenPos(int32_t x, int32_t y) override {
    x_ = x;
    y_ = y;
  }
  POINT2 GetTotalSize() const override { return POINT2(100, 20); }

 private:
  int32_t number_;
  int32_t x_ = 0, y_ = 0;
  std::wstring text_;
};

class ImeOverlayTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_CHAT" X="20" Y="40" W="200" H="30">
                                     <EDIT ID="EDT" X="0" Y="0" W="200" H="20" EDIT_FONT="Font_Text"/></FORM></XUI>)");
    ASSERT_TRUE(ParseUI("<UI/>"));
    ASSERT_NE(XUI::CXUI_FontManager::Instance().CreateFont(L"ImeToolTip", uitest::kDejaVuSansFont, 12), nullptr);
    int32_t number = 0;
    scene_->SetImeBalloons([&number]() -> QdBalloon* { return new PlacedBalloon(number++); });
    Placements().clear();
    static int window;
    ASSERT_TRUE(ime().Create(reinterpret_cast<ime::HWND>(&window), &window, 512, 0, nullptr));
  }
  void TearDown() override {
    ime().Destroy();
    UISceneTest::TearDown();
  }
  static CS::CCSIME& ime() { return CS::CCSIME::SingleLine(); }
  bool Route(uint32_t message, uintptr_t wparam, intptr_t lparam = 0) {
    bool swallow = false;
    return ime().FilterMessage(nullptr, message, wparam, lparam, false, swallow);
  }
  // The edit of the chat window at (20, y), focused, with candidates open
  // in a Korean input method.
  void FocusEditWithCandidates(int32_t y) {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"FRM_CHAT", false, L"");
    ASSERT_NE(window, nullptr);
    window->VSetLocation3(20, y, 0, true);
    XUI::Globals().editingEdit = dynamic_cast<XUI::CXUI_Edit*>(window->GetControl(L"EDT"));
    ASSERT_NE(XUI::Globals().editingEdit, nullptr);
    window->VTick(0);
    ime::InputSystem::Instance().SetKeyboardLanguage(1042, true, L"Korean");
    Route(ime::WM_IME_SETCONTEXT, 1, 1);
    ime::InputContext* context = ime::InputSystem::Instance().ContextOf(ime().Control()->Handle());
    ASSERT_NE(context, nullptr);
    context->candidates = {L"a", L"b", L"c"};
    context->candidateSelection = 1;
    Route(ime::WM_IME_NOTIFY, ime::IMN_OPENCANDIDATE);
    ASSERT_EQ(ime().Candidates().size(), 3u);
  }
};

TEST_F(ImeOverlayTest, KoreanCandidatesSitBelowAnEditNearTheTopAndAboveOtherwise) {
  struct Case {
    int32_t editY, balloonY;
  };
  for (const Case& c : {Case{40, 50}, Case{70, 5}}) {
    SCOPED_TRACE(c.editY);
    FocusEditWithCandidates(c.editY);
    Placements().clear();
    BeginFrame();
    scene_->DrawImeOverlay(&renderer_.Wrapper(), 0);
    EndFrame();
    ASSERT_EQ(Placements().size(), 1u);
    EXPECT_EQ(Placements()[0].balloon, 1) << "the candidate balloon";
    EXPECT_EQ(Placements()[0].y, c.balloonY);
    EXPECT_EQ(Placements()[0].text, L" [1]a{C=0xFF50FF2E/} [2]b{C=0xFFFFFFFF/} [3]c");
  }
}

TEST_F(ImeOverlayTest, ChineseBlocksStackUpwardsFromTheEdit) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"FRM_CHAT", false, L"");
  ASSERT_NE(window, nullptr);
  window->VSetLocation3(20, 90, 0, true);
  window->VTick(0);
  XUI::Globals().editingEdit = dynamic_cast<XUI::CXUI_Edit*>(window->GetControl(L"EDT"));
  ime::InputSystem::Instance().SetKeyboardLanguage(2052, true, L"Pinyin");
  Route(ime::WM_IME_SETCONTEXT, 1, 1);
  Route(ime::WM_INPUTLANGCHANGE, 0);
  ime::InputContext* context = ime::InputSystem::Instance().ContextOf(ime().Control()->Handle());
  ASSERT_NE(context, nullptr);
  context->composition = L"\u4E2D\u6587";
  context->reading = L"zhong";
  Route(ime::WM_IME_STARTCOMPOSITION, 0);
  Route(ime::WM_IME_COMPOSITION, 0, ime::GCS_COMPSTR | ime::GCS_COMPREADSTR);
  ASSERT_FALSE(ime().ImeName().empty());
  Placements().clear();
  BeginFrame();
  scene_->DrawImeOverlay(&renderer_.Wrapper(), 0);
  EndFrame();
  // Name, composition and reading at y - 30, y - 50 and y - 70.
  ASSERT_EQ(Placements().size(), 3u);
  EXPECT_EQ(Placements()[0].balloon, 0);
  EXPECT_EQ(Placements()[0].y, 60);
  EXPECT_EQ(Placements()[1].balloon, 3);
  EXPECT_EQ(Placements()[1].y, 40);
  EXPECT_EQ(Placements()[1].text, L"\u4E2D\u6587");
  EXPECT_EQ(Placements()[2].balloon, 2);
  EXPECT_EQ(Placements()[2].y, 20);
}

TEST_F(ImeOverlayTest, TheCandidateLineStaysInsideTheScreen) {
  FocusEditWithCandidates(90);
  Placements().clear();
  BeginFrame();
  scene_->DrawCandidateLine(&renderer_.Wrapper(), 100, 90);
  EndFrame();
  ASSERT_EQ(Placements().size(), 1u);
  // A 128 x 96 screen: 100 + 100 > 128 and 90 + 20 > 96.
  EXPECT_EQ(Placements()[0].x, 128 - 100 - 10);
  EXPECT_EQ(Placements()[0].y, 96 - 20 - 10);
}

TEST_F(ImeOverlayTest, NothingIsDrawnWithoutAFocusedEdit) {
  XUI::Globals().editingEdit = nullptr;
  BeginFrame();
  scene_->DrawImeOverlay(&renderer_.Wrapper(), 0);
  EndFrame();
  EXPECT_TRUE(Placements().empty());
}

}  // namespace
