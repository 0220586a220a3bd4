/*
 * Balloons are tested on their own, for their numbered text slots, and through the two global
 * managers, one for screen balloons and one for those standing in the world. Draw calls are
 * checked through a counter in a small test balloon or through the vertices recorded by the
 * renderer. The managers outlive each test, so they are emptied and made visible again before the
 * scene is taken down.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/QdBalloonMan.h"
#include "client/ui/QdBoardBalloon.h"
#include "client/ui/UIVertex.h"
#include "client/ui/tests/UISceneFixture.h"
#include "engine/scene/NiCamera.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// A screen balloon that draws its lines at the origin.
class PlainBalloon : public QdBalloon {
 public:
  PlainBalloon() { SetShown(true); }
  int32_t GetKind() const override { return 9; }
  void Draw(QdRenderer* renderer, NiCamera* camera, float) override {
    // Counted before any text is drawn, so the managers' tests need no text to see that they were
    // called.
    ++draws;
    DrawTexts(renderer, camera, NiPoint3(0, 0, 0));
  }
  // This answer decides which manager accepts the balloon; the screen manager takes it because it
  // is false.
  bool IsWorldSpace() const override { return false; }
  int draws = 0;
};

class BalloonTest : public uitest::UISceneTest {
 protected:
  Qd2DString* Line(const std::wstring& text) {
    return new Qd2DString(XUI::tagTextStyle{0, 0xFFFFFFFF, XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text")},
                          text);
  }
  // Writes an image of one uniform byte value, four bytes to a pixel. The name is fixed, so a
  // second call in one test replaces the first image.
  std::string Sign(uint16_t width, uint16_t height) {
    const std::string path = dir_ / "sign.tga";
    vtest::WriteFile(path, vtest::TgaBytes(width, height, std::string(4u * width * height, '\x7F')));
    return path;
  }
  void TearDown() override {
    g_kBalloonMan2D.Clear();
    g_kBalloonMan3D.Clear();
    g_kBalloonMan2D.SetVisible(true);
    QdBoardBalloon::ReleaseSharedProperties();
    UISceneTest::TearDown();
  }
};

TEST_F(BalloonTest, TextSlotsAreAddedReplacedAndDrawnInAscendingOrder) {
  PlainBalloon balloon;
  // A null text is refused. Otherwise the result tells a new slot, 0, from a replaced one, 1.
  EXPECT_EQ(balloon.AddText(1, nullptr, NiPoint3(), NiColorA(), NiColorA(), false, 1.0f), QdBalloon::E_FAIL_RESULT);
  const NiColorA white(1, 1, 1, 1);
  // Slot 5 is filled before slot 1, so the order of drawing checked below must come from the
  // numbers and not from the order of adding.
  EXPECT_EQ(balloon.AddText(5, Line(L"five"), NiPoint3(60, 10, 0), white, white, false, 1.0f), 0);
  EXPECT_EQ(balloon.AddText(1, Line(L"one"), NiPoint3(20, 10, 0), white, white, false, 1.0f), 0);
  Qd2DString* replacement = Line(L"ONE");
  EXPECT_EQ(balloon.AddText(1, replacement, NiPoint3(20, 30, 0), white, white, false, 1.0f), 1);
  EXPECT_EQ(balloon.GetText(1), replacement);
  EXPECT_EQ(balloon.RemoveText(7), QdBalloon::E_FAIL_RESULT);
  ASSERT_NE(balloon.GetText(5), nullptr);

  BeginFrame();
  // Drops what was recorded up to here, leaving only the balloon's own draws in the log.
  renderer_.Log().Forget();
  balloon.Draw(&renderer_.Wrapper(), nullptr, 0);
  EndFrame();
  std::vector<float> firstX;
  for (const D3D9RecordingBackend::Draw& draw : renderer_.Log().Draws()) {
    QdUIVertex vertex;
    std::memcpy(&vertex, draw.kVertices.data(), sizeof(vertex));
    firstX.push_back(vertex.x);
  }
  ASSERT_GE(firstX.size(), 2u);
  // The text at x 20 starts at 19.5, the half pixel by which Direct3D 9 puts texels onto pixel
  // centres.
  EXPECT_EQ(firstX.front(), 19.5f) << "slot 1 first";
  EXPECT_EQ(firstX.back(), 59.5f);
  EXPECT_EQ(balloon.RemoveText(5), 0);
  EXPECT_EQ(balloon.GetText(5), nullptr);
}

TEST_F(BalloonTest, ManagersKeepOnlyTheirKindAndDrawWhileVisible) {
  QdBoardBalloon* board = nullptr;
  // A board stands in the world, so the screen manager refuses it, leaves the pointer null and
  // stores nothing.
  EXPECT_FALSE(g_kBalloonMan2D.CreateNode(board));
  EXPECT_EQ(board, nullptr);
  EXPECT_EQ(g_kBalloonMan2D.Count(), 0u);
  ASSERT_TRUE(g_kBalloonMan3D.CreateNode(board));
  EXPECT_EQ(g_kBalloonMan3D.FindBoard(board->GetGuid()), board);
  PlainBalloon* plain = nullptr;
  ASSERT_TRUE(g_kBalloonMan2D.CreateNode(plain));
  // The balloon is in the manager, but it is no board, so the search by its id gives null.
  EXPECT_EQ(g_kBalloonMan2D.FindBoard(plain->GetGuid()), nullptr);

  NiPointer<NiCamera> camera = new NiCamera;
  g_kBalloonMan2D.Draw(&renderer_.Wrapper(), nullptr, 0);
  EXPECT_EQ(plain->draws, 0) << "no camera, no drawing";
  g_kBalloonMan2D.SetVisible(false);
  g_kBalloonMan2D.Draw(&renderer_.Wrapper(), camera, 0);
  EXPECT_EQ(plain->draws, 0);
  g_kBalloonMan2D.SetVisible(true);
  g_kBalloonMan2D.Draw(&renderer_.Wrapper(), camera, 0);
  EXPECT_EQ(plain->draws, 1);

  // Destroying also sets the caller's pointer to null, which is why the second call finds nothing
  // to do and returns false.
  EXPECT_TRUE(g_kBalloonMan2D.DestroyNode(plain));
  EXPECT_EQ(plain, nullptr);
  EXPECT_FALSE(g_kBalloonMan2D.DestroyNode(plain));
  // Cleared at shut-down before the actor that shows it goes: the actor's
  // pointer is forgotten, the freed balloon never read.
  ASSERT_TRUE(g_kBalloonMan2D.CreateNode(plain));
  g_kBalloonMan2D.Clear();
  EXPECT_FALSE(g_kBalloonMan2D.DestroyNode(plain));
  EXPECT_EQ(plain, nullptr);
  // Copied out first, because the board must not be read after it has been removed.
  const Kt::GUID guid = board->GetGuid();
  EXPECT_TRUE(g_kBalloonMan3D.Remove(guid));
  EXPECT_FALSE(g_kBalloonMan3D.Remove(guid));
}

TEST_F(BalloonTest, BoardsStandAtTheirAdjustPointAndExpiringDisablesThem) {
  QdBoardBalloon* board = nullptr;
  ASSERT_TRUE(g_kBalloonMan3D.CreateNode(board));
  // An empty image path makes Init fail, and the board stays undrawable until a later Init
  // succeeds.
  EXPECT_FALSE(board->Init("", NiPoint3(1, 2, 3), 1.0f));
  EXPECT_FALSE(board->IsDrawable());
  ASSERT_TRUE(board->Init(Sign(64, 32), NiPoint3(100, 200, 30), 0.001f));
  // The scale has a lower limit: 0.001 is raised to 0.01.
  EXPECT_EQ(board->GetScale(), 0.01f);
  EXPECT_TRUE(board->IsDrawable());
  ASSERT_NE(board->GetBillboard(), nullptr);
  EXPECT_EQ(board->GetBillboard()->GetArrayCount(), 1u);

  NiPointer<NiCamera> camera = new NiCamera;
  BeginFrame();
  g_kBalloonMan3D.Draw(&renderer_.Wrapper(), camera, 0);
  EndFrame();
  // Read after drawing, when the billboard stands at the point given to Init.
  EXPECT_EQ(board->GetBillboard()->GetTranslate(), NiPoint3(100, 200, 30));

  // Expiring switches the board off but does not destroy it, so the same pointer can be enabled
  // and becomes drawable again.
  g_kBalloonMan3D.ExpireAll();
  EXPECT_FALSE(board->IsEnabled());
  EXPECT_FALSE(board->IsDrawable());
  board->SetEnabled(true);
  EXPECT_TRUE(board->IsDrawable());
}

}  // namespace
