/*
 * Checks the frame rate display on two levels. The plain tests drive it by hand: Init sets it up,
 * TakeSampleAt feeds clock times in seconds, Update refreshes what is shown, and the getters
 * expose rate, digits and histogram. The fixture tests run the client for one frame and switch the
 * display with ToggleFrameRate, then look at the recorded draw calls or at the debug text from
 * QdClientUIServices. The debug switches touched here are process-wide, so the tests that change
 * them put them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/app/NiFrameRateDisplay.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/script/DebugGlobals.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiScreenElements.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// The first sample only sets a starting time, so twenty samples still give rate 0 and blank
// digits, and the twenty-first brings the number. The step is 1/32 s, which a float holds exactly;
// that is why the shortest frame can be compared with ==.
TEST(FrameRateDisplayTest, TheRateComesOnceTwentySamplesFollowTheFirst) {
  NiFrameRateDisplay kDisplay;
  kDisplay.Init(true, 0, nullptr);
  float fTime = 1.0f;
  for (int i = 0; i < 20; ++i) {
    kDisplay.TakeSampleAt(fTime);
    fTime += 0.03125f;
    kDisplay.Update();
    EXPECT_EQ(kDisplay.GetFrameRate(), 0u) << i;
  }
  EXPECT_EQ(kDisplay.GetGlyph(0), NiFrameRateDisplay::GLYPH_BLANK);
  kDisplay.TakeSampleAt(fTime);
  kDisplay.Update();
  // 19 frames in 19 x 1/32 s.
  EXPECT_EQ(kDisplay.GetFrameRate(), 32u);
  // A rate of 32 leaves the leading place blank rather than showing a zero: blank, 3, 2.
  EXPECT_EQ(kDisplay.GetGlyph(0), NiFrameRateDisplay::GLYPH_BLANK);
  EXPECT_EQ(kDisplay.GetGlyph(1), 3u);
  EXPECT_EQ(kDisplay.GetGlyph(2), 2u);
  EXPECT_EQ(kDisplay.GetShortestFrame(), 0.03125f);
}

// GetFrameRate keeps the full 1250 while the three digit places hold 1250 modulo 1000, so the
// glyphs read 2, 5, 0. The trailing zero is drawn as a digit, not as a blank.
TEST(FrameRateDisplayTest, ARateAboveNineHundredNinetyNineShowsItsLastThreeDigits) {
  NiFrameRateDisplay kDisplay;
  kDisplay.Init(true, 0, nullptr);
  float fTime = 0.0f;
  for (int i = 0; i < 21; ++i) {
    kDisplay.TakeSampleAt(fTime);
    fTime += 0.0008f;  // 1250 frames a second
  }
  kDisplay.Update();
  EXPECT_EQ(kDisplay.GetFrameRate(), 1250u);
  EXPECT_EQ(kDisplay.GetGlyph(0), 2u);
  EXPECT_EQ(kDisplay.GetGlyph(1), 5u);
  EXPECT_EQ(kDisplay.GetGlyph(2), 0u);
}

// The second argument of Init gives ten histogram slots here, 0 to 9. Twenty-one samples 0.25 s
// apart make twenty intervals, and each lands in slot 4, matching the rate of 4.
TEST(FrameRateDisplayTest, FramesTooShortToMeasureCountInTheLastSlotAndKeepTheRate) {
  NiFrameRateDisplay kDisplay;
  kDisplay.Init(false, 10, nullptr);
  float fTime = 0.0f;
  for (int i = 0; i < 21; ++i) {
    kDisplay.TakeSampleAt(fTime);
    fTime += 0.25f;
  }
  EXPECT_EQ(kDisplay.GetFrameRate(), 4u);
  EXPECT_EQ(kDisplay.GetHistogram()[4], 20u);
  // The loop leaves fTime one step past the last sample (5.25 against 5.0), so taking 0.25 off
  // repeats that sample's time. The zero-length frame goes to slot 9 and the rate stays 4.
  kDisplay.TakeSampleAt(fTime - 0.25f);  // the clock did not move
  EXPECT_EQ(kDisplay.GetHistogram()[9], 1u);
  EXPECT_EQ(kDisplay.GetFrameRate(), 4u);
  // Twenty samples at one time: no span to divide by, the rate stays.
  NiFrameRateDisplay kStill;
  kStill.Init(false, 10, nullptr);
  // Twenty-two equal times make twenty-one zero-length frames, all counted in slot 9.
  for (int i = 0; i < 22; ++i) kStill.TakeSampleAt(2.0f);
  EXPECT_EQ(kStill.GetFrameRate(), 0u);
  EXPECT_EQ(kStill.GetHistogram()[9], 21u);
}

TEST(FrameRateDisplayTest, TheFontTextureHoldsTheGlyphsAndTheDigitsPointIntoIt) {
  NiFrameRateDisplay kDisplay;
  kDisplay.Init(true, 0, nullptr);
  ASSERT_NE(kDisplay.GetElements(), nullptr);
  const uint8_t* pucRows = NiFrameRateDisplay::FontRows();
  EXPECT_EQ(pucRows[0], 60);
  EXPECT_EQ(pucRows[15], 60);
  for (int i = 160; i < 176; ++i) EXPECT_EQ(pucRows[i], 0) << i;
  // Re-initialising while shown makes new geometry.
  NiScreenElements* pkFirst = kDisplay.GetElements();
  // Holds a reference to the old elements. Without it they could be freed and the new ones
  // allocated at the same address, which would make the pointer comparison below fail by chance.
  NiPointer<NiScreenElements> spKeep = pkFirst;
  kDisplay.Init(true, 0, nullptr);
  EXPECT_NE(kDisplay.GetElements(), pkFirst);
  kDisplay.Init(false, 0, nullptr);
}

}  // namespace

namespace {

class FrameRateDrawTest : public apptest::ClientRunTest {
 protected:
  void SetUp() override {
    ClientRunTest::SetUp();
    JoinRenderManager();
  }
};

// The UI scene draws the display through the program's UI services, only
// while the application shows it.
TEST_F(FrameRateDrawTest, TheUIServicesDrawTheDisplayOnlyWhileItIsShown) {
  uint32_t auiDraws[2] = {};
  // Shows that the frame callback ran. Without it a run that never reached frame 1 would leave the
  // second draw count at 0 and satisfy that check for nothing.
  bool bFrame = false;
  RunFrames(
      [&](QdOskavel& kApp, uint32_t uiFrame) {
        if (uiFrame != 1) return;
        bFrame = true;
        NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(QdRenderer::Instance());
        ASSERT_NE(pkEngine, nullptr);
        // The cast is unchecked: the run's device must sit on the recording backend.
        auto& kLog = static_cast<D3D9RecordingBackend&>(pkEngine->GetD3DDevice()->Backend());
        QdClientUIServices kServices;
        // The first pass toggles the display on and the second toggles it off, so the two counts
        // come from the same frame and the same renderer state.
        for (int i = 0; i < 2; ++i) {
          kApp.ToggleFrameRate();
          ASSERT_TRUE(pkEngine->BeginFrame());
          ASSERT_TRUE(pkEngine->BeginUsingRenderTargetGroup(pkEngine->GetDefaultRenderTargetGroup(), 0));
          // Drops what opening the frame and the render target recorded, so the count covers
          // DrawFrameRate alone.
          kLog.Forget();
          kServices.DrawFrameRate(QdRenderer::Instance());
          auiDraws[i] = static_cast<uint32_t>(kLog.Draws().size());
          ASSERT_TRUE(pkEngine->EndUsingRenderTargetGroup());
          ASSERT_TRUE(pkEngine->EndFrame());
          ASSERT_TRUE(pkEngine->DisplayFrame());
        }
      },
      1);
  ASSERT_TRUE(bFrame);
  EXPECT_GT(auiDraws[0], 0u) << "shown";
  EXPECT_EQ(auiDraws[1], 0u) << "hidden again";
}

}  // namespace

namespace {

// While the frame rate shows, the debug lines count the live engine objects.
TEST_F(FrameRateDrawTest, TheDebugTextCountsLiveObjectsWhileTheRateShows) {
  std::wstring akTexts[2];
  std::wstring kExpected;
  RunFrames(
      [&](QdOskavel& kApp, uint32_t uiFrame) {
        if (uiFrame != 1) return;
        QdClientUIServices kServices;
        kApp.ToggleFrameRate();
        // Built after the toggle and right before DebugText, because switching the display can
        // create or release counted objects and the two numbers must agree.
        kExpected = L"RefCount : " + std::to_wstring(NiRefObject::GetLiveObjectCount()) +
                    (QdAlphaAccumulator::GetUseAlphaGroup() ? L" Using AlphaGroup\n" : L"\n");
        akTexts[0] = kServices.DebugText();
        kApp.ToggleFrameRate();
        akTexts[1] = kServices.DebugText();
      },
      1);
  EXPECT_EQ(akTexts[0], kExpected);
  EXPECT_EQ(akTexts[1], L"") << "hidden again";
}

}  // namespace

namespace {

// The scripts' triangle display has the world count what it draws and the
// debug lines show the last frame's count, without a world too.
TEST(DebugTextTest, TheTriangleLineFollowsTheScriptsSwitch) {
  // The switch is process-wide; the destructor turns it off again however the test ends, so later
  // tests start with no triangle line.
  struct CleanUp {
    ~CleanUp() { DebugGlobals::SetShowTriangle(false); }
  } kCleanUp;
  QdClientUIServices kServices;
  EXPECT_EQ(kServices.DebugText(), L"");
  DebugGlobals::SetShowTriangle(true);
  EXPECT_EQ(kServices.DebugText(), L"Triangle : 0\n") << "no world";
  {
    // The world is created while the switch is already on and picks it up. Turning the switch off
    // later reaches this living world too, and the services, made before it, still find its total
    // of 36.
    QdWorld kWorld;
    EXPECT_TRUE(kWorld.IsTriangleDisplayOn());
    kWorld.SetTriangleTotal(36);
    EXPECT_EQ(kServices.DebugText(), L"Triangle : 36\n");
    DebugGlobals::SetShowTriangle(false);
    EXPECT_FALSE(kWorld.IsTriangleDisplayOn());
    EXPECT_EQ(kServices.DebugText(), L"");
  }
}

// The live-object line says when the alpha groups sort the scene.
TEST_F(FrameRateDrawTest, TheLiveObjectLineNamesTheAlphaGroups) {
  const bool bWasGrouped = QdAlphaAccumulator::GetUseAlphaGroup();
  std::wstring akTexts[2];
  std::wstring kCount;
  RunFrames(
      [&](QdOskavel& kApp, uint32_t uiFrame) {
        if (uiFrame != 1) return;
        QdClientUIServices kServices;
        kApp.ToggleFrameRate();
        // One count serves both expected texts, so nothing may create or release an engine object
        // between the two DebugText calls; only the ending of the line differs.
        kCount = L"RefCount : " + std::to_wstring(NiRefObject::GetLiveObjectCount());
        QdAlphaAccumulator::SetUseAlphaGroup(true);
        akTexts[0] = kServices.DebugText();
        QdAlphaAccumulator::SetUseAlphaGroup(false);
        akTexts[1] = kServices.DebugText();
        kApp.ToggleFrameRate();
      },
      1);
  // Puts the process-wide setting back to what it was before the run, whichever value the callback
  // left.
  QdAlphaAccumulator::SetUseAlphaGroup(bWasGrouped);
  EXPECT_EQ(akTexts[0], kCount + L" Using AlphaGroup\n");
  EXPECT_EQ(akTexts[1], kCount + L"\n");
}

}  // namespace
