/*
 * Draws whole frames of the UI scene and checks what they leave behind: the offscreen targets, the
 * draw list, the camera given to the overlays, the state of the cursor and the tiles of a filled
 * area. Each test sets up windows, script functions or the fake time, then calls DrawFrame, Update
 * or FillRect and reads the scene or the renderer's log. The draw level and the list of message
 * boxes are shared beyond one test, so the tests set or clear them themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/ui/QdUIInputEvent.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/stUIOffscreen.h"
#include "client/ui/tests/UISceneFixture.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "engine/scene/NiRenderedTexture.h"
#include "platform/win32/MessageBox.h"
#include "xui/base/STextDrawRecord.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

class FrameTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    // FRM_BIG needs rounding up in both directions, FRM_FLAT asks for a target but has no width,
    // and Cursor stays closed until a test activates it.
    WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_BIG" X="40" Y="30" W="300" H="100" USE_OFFSCREEN="1"/>
                                     <FORM ID="FRM_FLAT" W="0" H="20" USE_OFFSCREEN="1"/>
                                     <FORM ID="Cursor" W="8" H="8"/></XUI>)");
    ASSERT_TRUE(ParseUI("<UI/>"));
  }
  uint32_t Draws() const { return static_cast<uint32_t>(renderer_.Log().Draws().size()); }
  // Puts a text straight into the scene's draw list, so that a frame has something to draw without
  // any window being open.
  void QueueText() {
    XUI::STextDrawRecord record;
    record.text = L"x";
    record.fontName = L"Font_Text";
    scene_->VRenderText(record);
  }
};

TEST_F(FrameTest, OffscreenWindowsGetPowerOfTwoTargetsRemadeOnlyForANewSize) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* big = manager.Activate(L"FRM_BIG", false, L"");
  XUI::CXUI_Wnd* flat = manager.Activate(L"FRM_FLAT", false, L"");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(flat, nullptr);
  scene_->SetUseOffscreen(true);
  DrawFrame();
  stUIOffscreen* record = scene_->FindOffscreen(big->ID());
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record->renderTexture, nullptr);
  // Each side goes up to the next power of two by itself: 300 becomes 512 and 100 becomes 128.
  EXPECT_EQ(record->renderTexture->GetWidth(), 512u);
  EXPECT_EQ(record->renderTexture->GetHeight(), 128u);
  EXPECT_EQ(record->x, 40);
  EXPECT_EQ(big->Location().x, 40) << "moved back after its rendering";
  EXPECT_FALSE(flat->OffscreenFormEnabled()) << "a window of width 0 is drawn directly";
  NiRenderedTexture* first = record->renderTexture;
  DrawFrame();
  EXPECT_EQ(record->renderTexture, first);
  // A width of 250 fits into 256, so the target is remade smaller. The flag and the script
  // function both ask for the window to be rendered again.
  big->SetSize(250, 100, true);
  big->SetInvalidateFlag(true);
  RunScript("function InvalidateUI() return true end");
  DrawFrame();
  EXPECT_EQ(record->renderTexture->GetWidth(), 256u);
  EXPECT_EQ(record->renderTexture->GetHeight(), 128u);

  scene_->OnDeviceReset();
  // The reset drops every record, so the pointer taken above must not be used any more and the
  // window is looked up again.
  EXPECT_EQ(scene_->OffscreenCount(), 0u);
  DrawFrame();
  EXPECT_NE(scene_->FindOffscreen(big->ID()), nullptr) << "rendered afresh";
}

TEST_F(FrameTest, DrawLevelsHideTheWindowsButNotTheFrame) {
  struct Case {
    int32_t level;
    bool drawn;
  };
  for (const Case& c : {Case{3, true}, Case{2, false}, Case{0, false}}) {
    SCOPED_TRACE(c.level);
    QdUIScene::DrawLevel() = c.level;
    QueueText();
    renderer_.Log().Forget();
    DrawFrame();
    EXPECT_EQ(Draws() > 0, c.drawn);
    // The list has to be emptied even when nothing is drawn; otherwise texts queued during hidden
    // frames would pile up and appear later.
    EXPECT_TRUE(scene_->GetDrawList().Empty());
  }
  // DrawLevel is shared state and the loop leaves it at 0. It goes back to 3 so that the script's
  // refusal alone can explain the missing draws, and so that later tests see the windows.
  QdUIScene::DrawLevel() = 3;
  RunScript("function DrawUI() return false end");
  QueueText();
  renderer_.Log().Forget();
  DrawFrame();
  EXPECT_EQ(Draws(), 0u);
}

// The overlays under the windows (the text balloons draw with it) see the
// loaded world's camera, and none without a world, whatever camera the
// renderer drew with last.
TEST_F(FrameTest, TheOverlaysDrawWithTheWorldsCameraOrWithNone) {
  std::vector<NiCamera*> seen;
  scene_->Overlays().SetDraw(QdUIOverlays::DRAW_TEXT_BALLOONS,
                             [&seen](QdRenderer*, NiCamera* camera, float) { seen.push_back(camera); });
  NiPointer<NiCamera> last = new NiCamera;
  // The renderer gets a camera of its own first, so a scene that fell back on it would not pass
  // null in the first frame.
  renderer_.Wrapper().SetCameraData(last);
  DrawFrame();
  {
    FakeWorld world;
    world.camera = new NiCamera;
    DrawFrame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], world.camera);
  }
  EXPECT_EQ(seen[0], nullptr);
}

TEST_F(FrameTest, TheCursorHidesAfterFifteenSecondsWithoutTheMouse) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  scene_->Update(0, 0);  // no mouse yet: the clock starts
  // After 20 s the hiding is due but fails, and the next try has to wait until more than 15 s
  // after it. 30000 is only 10 s later, 35001 is just past the limit.
  services_.now = 20000;
  scene_->Update(0, 0);
  EXPECT_FALSE(scene_->Cursor().IsHidden()) << "no cursor window open";
  manager.Activate(L"Cursor", false, L"");
  services_.now = 30000;
  scene_->Update(0, 0);
  EXPECT_FALSE(scene_->Cursor().IsHidden()) << "tried again only 15 s after the failed try";
  services_.now = 35001;
  scene_->Update(0, 0);
  EXPECT_TRUE(scene_->Cursor().IsHidden());
  EXPECT_FALSE(manager.FindActive(L"Cursor")->VIsVisible());
}

// Without a cursor object every try says so in a box of its own (boxes never
// block here), and a failed hiding is tried again 15 s later, no sooner.
TEST_F(FrameTest, WithoutACursorObjectEachTryShowsABoxAndTheHidingComesBackFifteenSecondsLater) {
  // The record of boxes is shared, so it is emptied for the counts below to start at zero.
  win32::MessageBox::ClearShown();
  scene_->Cursor().SetCursorSource([]() -> XUI::CXUI_Cursor* { return nullptr; });
  struct Case {
    uint32_t now;
    size_t boxes;  // shown since the start
  };
  // The clock starts at 0: a try only after more than 15000 ms, then 15000
  // ms after the failed one.
  const Case cases[] = {{15000, 0}, {15001, 1}, {20000, 1}, {30001, 1}, {30002, 2}, {45003, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    services_.now = c.now;
    scene_->Update(0, 0);
    const std::vector<win32::ShownMessageBox> shown = win32::MessageBox::Shown();
    ASSERT_EQ(shown.size(), c.boxes);
    if (!shown.empty()) {
      EXPECT_EQ(shown.back().caption, L"QdCursour::HideCursor()");
      EXPECT_EQ(shown.back().text, L"CXUI_Cursor::GetInstance() is NULL");
    }
  }
  EXPECT_FALSE(scene_->Cursor().IsHidden());

  // The mouse moving shows the cursor: that try fails with its own box.
  QdUIInputEvent move;
  move.deviceCode = QdUIInputEvent::MOUSE_X;
  move.value = 5;
  scene_->ProcessInput(move);
  // This is only 997 ms after the last failed hiding, so showing the cursor does not wait out the
  // 15 s.
  services_.now = 46000;
  scene_->Update(0, 0);
  std::vector<win32::ShownMessageBox> shown = win32::MessageBox::Shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown.back().caption, L"QdCursour::ShowCursor()");
  EXPECT_EQ(shown.back().text, L"CXUI_Cursor::GetInstance() is NULL");
  EXPECT_FALSE(scene_->Cursor().ShowCursor(0));
  EXPECT_FALSE(scene_->Cursor().HideCursor(0));
  // The two direct calls above add one box each to the four already shown.
  EXPECT_EQ(win32::MessageBox::Shown().size(), 6u);
}

TEST_F(FrameTest, FillRectCoversTheAreaWithTilesOfSixtyFour) {
  ASSERT_NE(scene_->FillTexture(), nullptr);
  BeginFrame();
  scene_->FillRect(&renderer_.Wrapper(), 10, 20, 150, 70, NiColorA(0, 0, 0, 0.5f));
  EndFrame();
  const NiScreenTexture& fill = *scene_->FillTexture();
  // 150 is 64 + 64 + 22 and 70 is 64 + 6, which makes three columns and two rows. The tiles go row
  // by row from the left, and the last ones are narrowed to end exactly at 160 and 90.
  ASSERT_EQ(fill.GetNumScreenRects(), 6u);
  const int32_t expected[6][4] = {{10, 20, 64, 64}, {74, 20, 64, 64}, {138, 20, 22, 64},
                                  {10, 84, 64, 6},  {74, 84, 64, 6},  {138, 84, 22, 6}};
  for (uint32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const NiScreenTexture::ScreenRect& rect = fill.GetScreenRect(i);
    EXPECT_EQ(rect.m_sPixLeft, expected[i][0]);
    EXPECT_EQ(rect.m_sPixTop, expected[i][1]);
    EXPECT_EQ(rect.m_usPixWidth, expected[i][2]);
    EXPECT_EQ(rect.m_usPixHeight, expected[i][3]);
  }
}

}  // namespace
