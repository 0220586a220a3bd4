#include <gtest/gtest.h>

#include "engine/scene/NiScreenElements.h"

#include <string>
#include <thread>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiMaterialSystemSettings.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/Thread.h"
#include "testing/TempDir.h"

namespace {

using scenetest::ReportCapture;
using scenetest::TestMaterial;
using scenetest::TestRenderer;

TEST(NiRenderer, ReportsEndInOneLineFeedAndFitTheirBuffer) {
  vtest::TempDir kDir;
  ASSERT_TRUE(win32::DebugOutput::SendToFile(kDir / "debugger.txt"));
  ReportCapture kCapture;
  NiRenderer::ReportWarning("lost %d buffers\n", 2);
  NiRenderer::ReportMessage("ready");
  NiRenderer::ReportError("%s", std::string(2000, 'x').c_str());
  ASSERT_EQ(kCapture.Get().size(), 3u);
  EXPECT_EQ(kCapture.Get()[0], "NiRenderer WARNING: lost 2 buffers\n");
  EXPECT_EQ(kCapture.Get()[1], "NiRenderer MESSAGE: ready\n");
  const std::string& kLong = kCapture.Get()[2];
  // Prefix, text and line feed fill the 1024-byte buffer with its terminator.
  EXPECT_EQ(kLong.size(), 1023u);
  EXPECT_EQ(kLong.rfind("NiRenderer ERROR: xxx", 0), 0u);
  EXPECT_EQ(kLong.back(), '\n');
  win32::DebugOutput::SendToStandardError();
  // The debugger received the same texts.
  EXPECT_EQ(vtest::ReadFile(kDir / "debugger.txt"), kCapture.Get()[0] + kCapture.Get()[1] + kLong);
}

TEST(NiRenderer, TheLastRendererMadeIsCurrentUntilItGoes) {
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
  {
    NiPointer<TestRenderer> spFirst = new TestRenderer;
    EXPECT_EQ(NiRenderer::GetRenderer(), spFirst);
    {
      NiPointer<TestRenderer> spSecond = new TestRenderer;
      EXPECT_EQ(NiRenderer::GetRenderer(), spSecond);
    }
    EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
  }
  // Without a renderer the release forwarders do nothing.
  EXPECT_FALSE(NiRenderer::ReleaseGeometryData(nullptr));
  EXPECT_FALSE(NiRenderer::ReleaseSkinInstance(nullptr));
}

TEST(NiRenderer, ShutDownForgetsTheCurrentRenderer) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiRenderer::ClearRenderer();
  EXPECT_EQ(NiRenderer::GetRenderer(), nullptr);
}

TEST(NiRenderer, RendererLockNestsAndRunsItsHooksAtTheOutermostTake) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiRendererLock& kLock = spRenderer->GetRendererLock();
  EXPECT_EQ(kLock.GetOwnerThread(), 0u);
  spRenderer->LockRenderer();
  spRenderer->LockRenderer();
  EXPECT_EQ(spRenderer->m_iLockHooks, 1);
  EXPECT_EQ(kLock.GetOwnerThread(), win32::Thread::CurrentId());
  EXPECT_EQ(kLock.GetLockCount(), 2u);
  // The precache lock is a lock of its own, taken inside the renderer lock.
  EXPECT_TRUE(spRenderer->GetPrecacheLock().Lock());
  EXPECT_TRUE(spRenderer->GetPrecacheLock().Unlock());
  spRenderer->UnlockRenderer();
  EXPECT_EQ(spRenderer->m_iLockHooks, 1);
  spRenderer->UnlockRenderer();
  EXPECT_EQ(spRenderer->m_iLockHooks, 0);
  EXPECT_EQ(kLock.GetOwnerThread(), 0u);
  EXPECT_EQ(kLock.GetLockCount(), 0u);
  // Releasing a free lock releases nothing and runs no hook.
  spRenderer->UnlockRenderer();
  EXPECT_EQ(spRenderer->m_iLockHooks, 0);
  EXPECT_FALSE(kLock.Unlock());
}

TEST(NiRenderer, LocksKeepThreadsApart) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiRendererLock& kLock = spRenderer->GetTextureLock();
  ASSERT_TRUE(kLock.Lock());
  bool bForeignRelease = true;
  std::thread([&] { bForeignRelease = kLock.Unlock(); }).join();
  EXPECT_FALSE(bForeignRelease);
  EXPECT_EQ(kLock.GetLockCount(), 1u);
  EXPECT_TRUE(kLock.Unlock());

  int iCounter = 0;
  auto kAdd = [&] {
    for (int i = 0; i < 20000; ++i) {
      kLock.Lock();
      ++iCounter;
      kLock.Unlock();
    }
  };
  std::thread kOther(kAdd);
  kAdd();
  kOther.join();
  EXPECT_EQ(iCounter, 40000);

  // A nested release leaves the lock held: what follows it stays apart.
  iCounter = 0;
  auto kAddNested = [&] {
    for (int i = 0; i < 20000; ++i) {
      kLock.Lock();
      kLock.Lock();
      kLock.Unlock();
      ++iCounter;
      kLock.Unlock();
    }
  };
  std::thread kNested(kAddNested);
  kAddNested();
  kNested.join();
  EXPECT_EQ(iCounter, 40000);
  EXPECT_EQ(kLock.GetOwnerThread(), 0u);
}

TEST(NiRenderer, TheMaterialSystemMakesTheInitialDefaultMaterial) {
  static TestMaterial* s_pkMade = nullptr;
  NiRenderer::SetDefaultMaterialFactory([]() -> NiMaterial* { return s_pkMade = new TestMaterial("Standard"); });
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiRenderer::SetDefaultMaterialFactory(nullptr);
  ASSERT_NE(s_pkMade, nullptr);
  EXPECT_EQ(spRenderer->GetInitialDefaultMaterial(), s_pkMade);
  EXPECT_EQ(spRenderer->GetDefaultMaterial(), nullptr);

  NiPointer<TestMaterial> spOther = new TestMaterial("Other");
  spRenderer->SetDefaultMaterial(spOther);
  EXPECT_EQ(spRenderer->GetDefaultMaterial(), spOther);
  spRenderer->SetDefaultMaterial(nullptr);
  EXPECT_EQ(spRenderer->GetDefaultMaterial(), s_pkMade);

  spRenderer->SetSecondMaterial(spOther);
  spRenderer->SetSecondMaterial(nullptr);
  EXPECT_EQ(spRenderer->GetSecondMaterial(), spOther);
}

TEST(NiRenderer, ConvenienceFormsUseTheDefaults) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  spRenderer->FindClosestDepthStencilFormat(nullptr);
  EXPECT_EQ(spRenderer->m_uiAskedDepthBits, 32u);
  EXPECT_EQ(spRenderer->m_uiAskedStencilBits, 8u);

  spRenderer->ConfigureMaterialSystem(nullptr);
  EXPECT_EQ(spRenderer->m_kConfigured, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(spRenderer->m_kConfiguredDirectory, "(null)");
  // The folder handed on is the materials' default working directory.
  NiMaterial::SetDefaultWorkingDirectory("\\data\\Generated");
  spRenderer->ConfigureMaterialSystem(nullptr);
  NiMaterial::SetDefaultWorkingDirectory(nullptr);
  EXPECT_EQ(spRenderer->m_kConfiguredDirectory, "\\data\\Generated");
  EXPECT_FALSE(spRenderer->PrecacheGeometry(nullptr, 0, 0));
}

struct PixelCase {
  float fX, fY;
  uint32_t uiWidth, uiHeight;
  NiRenderer::Corner eCorner;
  bool bSafeZone;
  int32_t iLeft, iTop;
};

class NormalizedToPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(NormalizedToPixels, PlacesTheRectangleInsideTheBuffer) {
  const PixelCase& k = GetParam();
  NiPointer<TestRenderer> spRenderer = new TestRenderer(1024, 768);
  spRenderer->SetSafeZone(0.01f, 0.99f, 0.01f, 0.99f);
  int32_t iLeft = -1, iTop = -1;
  spRenderer->NormalizedToPixels(k.fX, k.fY, k.uiWidth, k.uiHeight, iLeft, iTop, k.eCorner, k.bSafeZone);
  EXPECT_EQ(iLeft, k.iLeft);
  EXPECT_EQ(iTop, k.iTop);
}

INSTANTIATE_TEST_SUITE_P(
    NiRenderer, NormalizedToPixels,
    ::testing::Values(PixelCase{0.5f, 0.5f, 100, 50, NiRenderer::CORNER_BOTTOM_RIGHT, false, 512, 384},
                      // Moved in from 972 so that the rectangle ends at the edge.
                      PixelCase{0.95f, 0.0f, 100, 50, NiRenderer::CORNER_TOP_LEFT, false, 924, 0},
                      PixelCase{0.25f, 0.5f, 10, 10, NiRenderer::CORNER_TOP_RIGHT, false, 768, 384},
                      PixelCase{0.25f, 0.25f, 10, 10, NiRenderer::CORNER_BOTTOM_LEFT, false, 256, 576},
                      // The safe zone (10..1013 by 7..760) holds the point and the rectangle.
                      PixelCase{0.0f, 0.0f, 10, 10, NiRenderer::CORNER_TOP_LEFT, true, 10, 7},
                      PixelCase{1.0f, 1.0f, 100, 50, NiRenderer::CORNER_TOP_LEFT, true, 913, 710}));

TEST(NiRenderer, AScreenQuadCoversThePlacedRectangle) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer(1024, 768);
  // Moved in to 924 so that the 100 pixels end at the right edge.
  NiPointer<NiScreenElements> spQuad =
      spRenderer->CreateScreenQuad(0.95f, 0.25f, 100, 48, NiRenderer::CORNER_TOP_LEFT, false);
  ASSERT_NE(spQuad, nullptr);
  auto* pkData = NiDynamicCast<NiScreenElementsData>(spQuad->GetModelData());
  ASSERT_NE(pkData, nullptr);
  ASSERT_EQ(pkData->GetNumPolygons(), 1u);
  EXPECT_EQ(pkData->GetNumVertices(0), 4u);
  EXPECT_EQ(pkData->GetTriangleCount(), 2u);
  float fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
  ASSERT_TRUE(pkData->GetRectangle(0, fLeft, fTop, fWidth, fHeight));
  EXPECT_FLOAT_EQ(fLeft, 924.0f / 1024.0f);
  EXPECT_FLOAT_EQ(fTop, 192.0f / 768.0f);
  EXPECT_FLOAT_EQ(fWidth, 100.0f / 1024.0f);
  EXPECT_FLOAT_EQ(fHeight, 48.0f / 768.0f);
  EXPECT_FLOAT_EQ(fLeft + fWidth, 1.0f);
  NiPoint2 kUpperLeft, kLowerLeft, kLowerRight, kUpperRight;
  ASSERT_TRUE(pkData->GetTextures(0, 0, kUpperLeft, kLowerLeft, kLowerRight, kUpperRight));
  EXPECT_EQ(kUpperLeft, NiPoint2(0, 0));
  EXPECT_EQ(kLowerLeft, NiPoint2(0, 1));
  EXPECT_EQ(kLowerRight, NiPoint2(1, 1));
  EXPECT_EQ(kUpperRight, NiPoint2(1, 0));
  // The bound is the quad's, not the empty one of new data.
  EXPECT_FALSE(pkData->BoundNeedsUpdate());
  EXPECT_NEAR(pkData->GetBound().m_kCenter.x, fLeft + 0.5f * fWidth, 1e-6f);
  EXPECT_NEAR(pkData->GetBound().m_kCenter.y, fTop + 0.5f * fHeight, 1e-6f);
  EXPECT_GT(pkData->GetBound().m_fRadius, 0.0f);
}

TEST(NiRenderer, PixelsBecomeTextureCoordinatesOfTheFirstBuffer) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer(800, 600);
  float fU = -1.0f, fV = -1.0f;
  ASSERT_TRUE(spRenderer->PixelsToTextureCoordinates(0, 0, fU, fV));
  EXPECT_EQ(fU, 0.0f);
  EXPECT_EQ(fV, 1.0f);
  ASSERT_TRUE(spRenderer->PixelsToTextureCoordinates(400, 450, fU, fV));
  EXPECT_EQ(fU, 0.5f);
  EXPECT_EQ(fV, 0.25f);

  NiPointer<NiRenderTargetGroup> spEmpty = NiRenderTargetGroup::Create(1, spRenderer);
  spEmpty->AttachBuffer(Ni2DBuffer::Create(0, 600), 0);
  EXPECT_FALSE(spRenderer->PixelsToTextureCoordinates(0, 0, fU, fV, spEmpty));
  EXPECT_EQ(NiRenderTargetGroup::Create(5, spRenderer), nullptr);
}

TEST(NiRenderer, CameraDataPassOnlyInsideAFrame) {
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(NiPoint3(1, 2, 3));
  spCamera->Update(0.0f);
  spRenderer->SetCameraData(*spCamera);
  EXPECT_EQ(spRenderer->m_iCameraHandOvers, 0);
  spRenderer->BeginFrame();
  spRenderer->SetCameraData(*spCamera);
  EXPECT_EQ(spRenderer->m_iCameraHandOvers, 1);
  EXPECT_EQ(spRenderer->m_kCameraLocation, NiPoint3(1, 2, 3));
  EXPECT_EQ(spRenderer->m_kCameraDirection, NiPoint3(1, 0, 0));
  EXPECT_EQ(spRenderer->m_kCameraFrustum.m_fFar, 2.0f);
}

}  // namespace
