/*
 * Drives a whole renderer on a simulated Direct3D machine through frames, render target groups,
 * copies, screenshots, device loss and resets. A frame runs from BeginFrame through begin and end
 * of a target group to EndFrame and DisplayFrame, and the tests compare answers, pixels and logged
 * device calls along that path. The machine is shared by the whole process: tests arm faults or
 * refuse sizes and formats on it, and TearDown resets it. The reset tests add callbacks that
 * report through globals.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/NiDX92DBufferData.h"
#include "engine/render/NiDX9AdditionalDepthStencilBufferData.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/render/NiDX9DepthStencilBufferData.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/NiGeometryGroup.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "platform/d3d9/tests/D3D9PngCheck.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/system/NiColor.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "testing/TempDir.h"

namespace {

class RendererFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(64, 32, 1);  // lockable back buffer
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // the renderer and device without checking them.
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkDevice = m_spRenderer->GetD3DDevice();
  }
  // The renderer must release its device before Direct3D is shut down. The machine is reset last,
  // which clears the faults, refusals and window sizes a test left, since SetUp here does not do
  // it.
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(m_pkDevice->Backend()); }
  // Reads one 32-bit pixel as 0xAARRGGBB. Rows are Pitch bytes apart, which can be more than width
  // times 4. The position is not checked, so x and y must lie inside the back buffer.
  uint32_t BackPixel(uint32_t x, uint32_t y) {
    const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
    return uiPixel;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  IDirect3DDevice9* m_pkDevice = nullptr;
};

TEST_F(RendererFrameTest, FirstFrameClearsAndPresentsTheBackBufferOnce) {
  vtest::TempDir kDir;
  // While a folder is set, a presented frame is written there as a PNG file; it is cleared after
  // the one frame this test wants.
  D3D9Machine::Get().m_kFrameFolder = kDir.Path();
  m_spRenderer->SetBackgroundColor(NiColor(0.0f, 0.5f, 1.0f));
  NiRenderTargetGroup* pkDefault = m_spRenderer->GetDefaultRenderTargetGroup();
  ASSERT_TRUE(m_spRenderer->CheckRenderTargetGroup(pkDefault));
  // The group check may touch the device, so the log is emptied here to count only what the frame
  // sends.
  Log().Forget();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(pkDefault, NiDX9Renderer::CLEAR_BACKBUFFER |
                                                                           NiDX9Renderer::CLEAR_ZBUFFER));
    EXPECT_EQ(m_spRenderer->GetCurrentRenderTargetGroup(), pkDefault);
    ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  }
  ASSERT_TRUE(m_spRenderer->EndFrame());
  ASSERT_TRUE(m_spRenderer->DisplayFrame());
  D3D9Machine::Get().m_kFrameFolder.clear();
  EXPECT_EQ(Log().Presents(), 1u);
  EXPECT_EQ(Log().Count("SetRenderTarget"), 1u);  // the second use finds it bound
  // The clear colour 0, 0.5, 1 becomes 00, 7F, FF, as 0.5 times 255 is 127.5 and is cut to 127.
  // The last pixel of the 64 by 32 buffer shows that the clear reached the far corner.
  EXPECT_EQ(BackPixel(63, 31), 0xFF007FFFu);
  // The first frame since the machine was reset.
  EXPECT_TRUE(D3D9PngShowsSurface(kDir / "frame-00000.png", *m_pkDevice->BackBufferRaw()));
}

// Each frame step in the order a frame takes them, and the device calls
// and state it leaves; a step out of its turn answers false and changes
// nothing.
struct FrameStepCase {
  // Matched by text in RunFrameStep.
  const char* pcStep;
  bool bAnswer;
  // The state, and below it the counts, are those expected after the step has run, whether it was
  // accepted or refused.
  NiRenderer::FrameState eState;
  uint32_t uiFrames;
  // The three call counts are running totals since the log was emptied, not calls made by this
  // step alone, so a refused step repeats the numbers of the row before.
  size_t stBeginScenes;
  size_t stEndScenes;
  size_t stPresents;
};

// Any name other than BeginFrame or EndFrame runs DisplayFrame, so a misspelt step in the table
// would not be reported as such.
bool RunFrameStep(NiDX9Renderer& kRenderer, const std::string& kStep) {
  if (kStep == "BeginFrame") return kRenderer.BeginFrame();
  if (kStep == "EndFrame") return kRenderer.EndFrame();
  return kRenderer.DisplayFrame();
}

TEST_F(RendererFrameTest, FrameStepsActOnlyInTheirState) {
  using FS = NiRenderer::FrameState;
  // The rows form one walk on a single renderer, so their order matters and a new row shifts the
  // totals of the rows after it. The frame count rises with a successful DisplayFrame, not with
  // EndFrame: it stays 0 while the first frame waits and becomes 1 once that is shown.
  const FrameStepCase akWalk[] = {
      {"DisplayFrame", false, FS::FRAMESTATE_OUTSIDE_FRAME, 0, 0, 0, 0},
      {"EndFrame", false, FS::FRAMESTATE_OUTSIDE_FRAME, 0, 0, 0, 0},
      {"BeginFrame", true, FS::FRAMESTATE_INSIDE_FRAME, 0, 1, 0, 0},
      {"BeginFrame", false, FS::FRAMESTATE_INSIDE_FRAME, 0, 1, 0, 0},
      {"DisplayFrame", false, FS::FRAMESTATE_INSIDE_FRAME, 0, 1, 0, 0},
      {"EndFrame", true, FS::FRAMESTATE_WAITING_FOR_DISPLAY, 0, 1, 1, 0},
      {"EndFrame", false, FS::FRAMESTATE_WAITING_FOR_DISPLAY, 0, 1, 1, 0},
      {"BeginFrame", false, FS::FRAMESTATE_WAITING_FOR_DISPLAY, 0, 1, 1, 0},
      {"DisplayFrame", true, FS::FRAMESTATE_OUTSIDE_FRAME, 1, 1, 1, 1},
      {"DisplayFrame", false, FS::FRAMESTATE_OUTSIDE_FRAME, 1, 1, 1, 1},
      {"BeginFrame", true, FS::FRAMESTATE_INSIDE_FRAME, 1, 2, 1, 1},
      {"EndFrame", true, FS::FRAMESTATE_WAITING_FOR_DISPLAY, 1, 2, 2, 1},
      {"DisplayFrame", true, FS::FRAMESTATE_OUTSIDE_FRAME, 2, 2, 2, 2},
  };
  Log().Forget();
  for (size_t i = 0; i < sizeof(akWalk) / sizeof(akWalk[0]); ++i) {
    const FrameStepCase& kCase = akWalk[i];
    SCOPED_TRACE(::testing::Message() << "step " << i << ": " << kCase.pcStep);
    // A group is in use only while the frame is open.
    if (m_spRenderer->IsInsideFrame() && std::string(kCase.pcStep) == "EndFrame") {
      // Using a group inside the frame must not open or close a scene of its own: the BeginScene
      // and EndScene totals checked below still match the table.
      ASSERT_TRUE(m_spRenderer->BeginUsingDefaultRenderTargetGroup(NiDX9Renderer::CLEAR_BACKBUFFER));
      ASSERT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
    }
    EXPECT_EQ(RunFrameStep(*m_spRenderer, kCase.pcStep), kCase.bAnswer);
    EXPECT_EQ(m_spRenderer->GetFrameState(), kCase.eState);
    EXPECT_EQ(m_spRenderer->GetFrameCount(), kCase.uiFrames);
    EXPECT_EQ(Log().Count("BeginScene"), kCase.stBeginScenes);
    EXPECT_EQ(Log().Count("EndScene"), kCase.stEndScenes);
    EXPECT_EQ(Log().Presents(), kCase.stPresents);
  }
}

TEST_F(RendererFrameTest, AFailedFrameEndLeavesTheFrameSoTheNextCanBegin) {
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  // The armed fault makes the device refuse the EndScene call that EndFrame issues.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::EndScene);
  EXPECT_FALSE(m_spRenderer->EndFrame());
  // The renderer drops the frame instead of waiting for a display that would show an unfinished
  // picture. DisplayFrame is then out of turn and the frame count stays at 0.
  EXPECT_EQ(m_spRenderer->GetFrameState(), NiRenderer::FRAMESTATE_OUTSIDE_FRAME);
  EXPECT_FALSE(m_spRenderer->DisplayFrame());
  EXPECT_EQ(m_spRenderer->GetFrameCount(), 0u);
  // Direct3D refuses BeginScene while a scene is open, so without this call the next BeginFrame
  // would fail on the device.
  m_pkDevice->EndScene();  // the scene the failed end left open
  EXPECT_TRUE(m_spRenderer->BeginFrame());
}

TEST_F(RendererFrameTest, PartialClearsAndMissingDepth) {
  NiRenderTargetGroup* pkDefault = m_spRenderer->GetDefaultRenderTargetGroup();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  // With no clear flags the begin leaves the pixels alone, so whatever is filled afterwards comes
  // from ClearBuffer.
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(pkDefault, 0));
  m_spRenderer->SetBackgroundColor(NiColor(1.0f, 0.0f, 0.0f));
  // The values are left, right, top and bottom as fractions of the target, with the top at 1. On a
  // width of 64 the range 0 to 0.5 covers columns 0 to 31, so column 0 turns red and column 40
  // keeps its 0.
  const float afLeftHalf[4] = {0.0f, 0.5f, 1.0f, 0.0f};
  m_spRenderer->ClearBuffer(afLeftHalf, NiDX9Renderer::CLEAR_BACKBUFFER);
  EXPECT_EQ(BackPixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(BackPixel(40, 0), 0u);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();

  // A group without a depth buffer has nothing to clear for depth.
  NiPointer<NiRenderTargetGroup> spNoDepth = NiRenderTargetGroup::Create(1, m_spRenderer);
  spNoDepth->AttachBuffer(m_spRenderer->GetDefaultBackBuffer(), 0);
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  Log().Forget();
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(spNoDepth, NiDX9Renderer::CLEAR_ZBUFFER));
  // Direct3D fails a depth clear when no depth buffer is bound, so the renderer must drop the flag
  // instead of passing it on. Since depth was all that was asked for, no Clear call remains.
  EXPECT_EQ(Log().Count("Clear"), 0u);
  // The default group's depth buffer was bound in the frame before and must not stay bound for a
  // group that has none.
  EXPECT_EQ(m_pkDevice->State().pkDepthStencil, nullptr);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
}

// Depth-stencil data without a surface: the device cannot bind it.
class SurfacelessDepth : public NiDX9DepthStencilBufferData {};

// A refused begin leaves the default group bound, but no group in use: a
// caller that ended and began again the bound group would end one nobody
// began.
TEST_F(RendererFrameTest, ARefusedBeginLeavesNoGroupInUse) {
  NiPointer<Ni2DBuffer> spDepth = Ni2DBuffer::Create(64, 32);
  // Renderer data is attached on purpose: the group then looks complete, and the refusal comes
  // when the surface is bound, not from missing data.
  spDepth->SetRendererData(new SurfacelessDepth);
  NiPointer<NiRenderTargetGroup> spGroup = NiRenderTargetGroup::Create(1, m_spRenderer);
  spGroup->AttachBuffer(m_spRenderer->GetDefaultBackBuffer(), 0);
  spGroup->AttachDepthStencilBuffer(spDepth);
  ASSERT_NE(spGroup->GetDepthStencilRendererData(), nullptr);
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  EXPECT_FALSE(m_spRenderer->BeginUsingRenderTargetGroup(spGroup, 0));
  EXPECT_EQ(m_spRenderer->GetCurrentRenderTargetGroup(), m_spRenderer->GetDefaultRenderTargetGroup());
  EXPECT_FALSE(m_spRenderer->IsRenderTargetGroupActive());
  EXPECT_EQ(m_spRenderer->GetRenderTargetGroupInUse(), nullptr);
  // Beginning works at once, with no EndUsingRenderTargetGroup in between, because the refused
  // begin did not count as one.
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 0));
  EXPECT_EQ(m_spRenderer->GetRenderTargetGroupInUse(), m_spRenderer->GetDefaultRenderTargetGroup());
  EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  m_spRenderer->EndFrame();
}

TEST_F(RendererFrameTest, ScreenshotsClampTheRectangle) {
  m_spRenderer->SetBackgroundColor(NiColor(0.0f, 1.0f, 0.0f));
  m_spRenderer->BeginFrame();
  m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(),
                                            NiDX9Renderer::CLEAR_BACKBUFFER);
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  // The rectangle overhangs the 64 by 32 buffer on two sides. Columns 60 to 100 are cut to 60 to
  // 64, which leaves 4, and rows -5 to 2 are cut to 0 to 2, which leaves 2.
  NiRect kRect;
  kRect.m_iLeft = 60;
  kRect.m_iRight = 100;
  kRect.m_iTop = -5;
  kRect.m_iBottom = 2;
  NiPointer<NiPixelData> spShot = m_spRenderer->TakeScreenShot(0, &kRect, nullptr);
  ASSERT_NE(spShot, nullptr);
  EXPECT_EQ(spShot->GetWidth(), 4u);
  EXPECT_EQ(spShot->GetHeight(), 2u);
  uint32_t uiPixel = 0;
  std::memcpy(&uiPixel, spShot->GetPixels(), 4);
  // Pure green reads the same with red and blue exchanged, so this value checks the content but
  // not the channel order.
  EXPECT_EQ(uiPixel, 0xFF00FF00u);
  // A left edge of 64 is already past the last column, so nothing is left after clamping and the
  // answer is null, not an empty image.
  kRect.m_iLeft = 64;
  EXPECT_EQ(m_spRenderer->TakeScreenShot(0, &kRect, nullptr), nullptr);
}

TEST_F(RendererFrameTest, CopiesNeedSurfacesAndMatchingFormats) {
  Ni2DBuffer* pkBack = m_spRenderer->GetDefaultBackBuffer();
  // A buffer made without a renderer carries no surface, so both kinds of copy must refuse it as a
  // target.
  NiPointer<Ni2DBuffer> spBare = Ni2DBuffer::Create(64, 32);
  EXPECT_FALSE(m_spRenderer->Copy(pkBack, spBare, nullptr, nullptr, 0));
  EXPECT_FALSE(m_spRenderer->FastCopy(pkBack, spBare, nullptr, 0, 0));
  // The back buffer onto itself: same format.
  EXPECT_TRUE(m_spRenderer->FastCopy(pkBack, pkBack, nullptr, 0, 0));
  NiRect kRect;
  kRect.m_iRight = 80;
  kRect.m_iBottom = 10;
  // The right edge of 80 lies beyond the 64 columns of the source. Copy refuses such a rectangle,
  // whereas TakeScreenShot clamps it.
  EXPECT_FALSE(m_spRenderer->Copy(pkBack, pkBack, &kRect, nullptr, 1));
}

// While the device is lost each step still answers true, so a caller's frame loop runs on
// unchanged. The log shows that no scene was opened and nothing was presented.
TEST_F(RendererFrameTest, LostDevicesSkipTheFrame) {
  m_pkDevice->LoseDevice(3);
  Log().Forget();
  EXPECT_TRUE(m_spRenderer->BeginFrame());
  EXPECT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(), 1));
  EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  EXPECT_TRUE(m_spRenderer->EndFrame());
  EXPECT_TRUE(m_spRenderer->DisplayFrame());
  EXPECT_EQ(Log().Count("BeginScene"), 0u);
  EXPECT_EQ(Log().Presents(), 0u);
}


// The callbacks capture nothing, so they report through these two globals. SetUp must clear them,
// as they outlive each test.
uint32_t g_uiLostCalls = 0;
// One entry for each reset callback, in call order: true before the device reset and false after
// it.
std::vector<bool> g_kResetCalls;

class RendererResetTest : public RendererFrameTest {
 protected:
  void SetUp() override {
    RendererFrameTest::SetUp();
    g_uiLostCalls = 0;
    g_kResetCalls.clear();
    // The notification adds its data word to the counter. Registered with 1, the sum is the number
    // of calls.
    m_spRenderer->AddLostDeviceNotificationFunc(
        [](uint32_t uiData) {
          g_uiLostCalls += uiData;
          return true;
        },
        1);
    m_spRenderer->RegisterResetCallback(
        [](bool bBefore, uint32_t) {
          g_kResetCalls.push_back(bBefore);
          return true;
        },
        0);
  }
};

TEST_F(RendererResetTest, LossNotifiesOnceAndTheResetRebuildsTheFrame) {
  // The device reports itself lost for two checks. Both calls below therefore answer false, yet
  // the notification goes out only on the first. The third check finds the device ready for a
  // reset and carries it out.
  m_pkDevice->LoseDevice(2);
  EXPECT_FALSE(m_spRenderer->LostDeviceRestore());
  EXPECT_FALSE(m_spRenderer->LostDeviceRestore());
  EXPECT_EQ(g_uiLostCalls, 1u);
  EXPECT_TRUE(m_spRenderer->IsDeviceLost());
  // Not reset yet: the next check resets the device.
  ASSERT_TRUE(m_spRenderer->LostDeviceRestore());
  EXPECT_FALSE(m_spRenderer->IsDeviceLost());
  EXPECT_EQ(m_spRenderer->GetResetCount(), 1u);
  EXPECT_EQ(g_kResetCalls, (std::vector<bool>{true, false}));
  // A device reset returns render states to Direct3D's defaults, where culling is 3. Finding 2
  // shows that the renderer applied its own initial state again.
  EXPECT_EQ(m_pkDevice->State().auiRenderStates[D3DRS_CULLMODE], 2u);

  m_spRenderer->SetBackgroundColor(NiColor(1.0f, 1.0f, 1.0f));
  // A full frame is drawn because the reset replaced the back buffer: the renderer must hold the
  // new surface, or the white clear would not show up in it.
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(),
                                                        NiDX9Renderer::CLEAR_BACKBUFFER));
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  EXPECT_TRUE(m_spRenderer->DisplayFrame());
  EXPECT_EQ(BackPixel(0, 0), 0xFFFFFFFFu);
}

// Records true only for a call before the reset under data 7. A call under other data still adds
// an entry, so an unwanted callback makes the list longer and the comparison fails.
bool CountResetOnSecondCallback(bool bBefore, uint32_t uiData) {
  g_kResetCalls.push_back(bBefore && uiData == 7);
  return true;
}

TEST_F(RendererResetTest, AnUnregisteredCallbackIsNoLongerCalled) {
  // One function under two data words: each pair is its own registration.
  m_spRenderer->RegisterResetCallback(&CountResetOnSecondCallback, 7);
  m_spRenderer->RegisterResetCallback(&CountResetOnSecondCallback, 8);
  // Removal needs both the function and its data word to match. The word 9 was never registered,
  // and a second removal of 8 finds nothing.
  EXPECT_FALSE(m_spRenderer->UnregisterResetCallback(&CountResetOnSecondCallback, 9));
  EXPECT_TRUE(m_spRenderer->UnregisterResetCallback(&CountResetOnSecondCallback, 8));
  EXPECT_FALSE(m_spRenderer->UnregisterResetCallback(&CountResetOnSecondCallback, 8));
  m_pkDevice->LoseDevice(1);
  EXPECT_FALSE(m_spRenderer->LostDeviceRestore());
  ASSERT_TRUE(m_spRenderer->LostDeviceRestore());
  // The fixture's callback, then the pair of data 7, before and after.
  EXPECT_EQ(g_kResetCalls, (std::vector<bool>{true, true, false, false}));
}

TEST_F(RendererResetTest, UnknownAnswersCountAsLost) {
  // The scripted code is a failure, but neither of the two Direct3D uses for a lost device and for
  // one ready to be reset. It must not lead to a reset attempt, and the notification is sent as
  // for a plain loss.
  m_pkDevice->ScriptCooperativeLevel({static_cast<HRESULT>(0x88760827)});
  EXPECT_FALSE(m_spRenderer->LostDeviceRestore());
  EXPECT_EQ(g_uiLostCalls, 1u);
}

TEST_F(RendererResetTest, ResizesFallBackToThePreviousSize) {
  EXPECT_EQ(m_spRenderer->Recreate(128, 64), NiDX9Renderer::RECREATESTATUS_OK);
  EXPECT_EQ(m_spRenderer->GetDefaultBackBuffer()->GetWidth(), 128u);
  D3D9Machine::Get().m_kRefusedResetSizes.insert({300, 200});
  // The machine refuses 300 by 200, so the renderer resets again to the last size that worked, 128
  // by 64, and says so with its own status. Buffer object and device parameters must agree on that
  // size.
  EXPECT_EQ(m_spRenderer->Recreate(300, 200), NiDX9Renderer::RECREATESTATUS_RESTORED);
  EXPECT_EQ(m_spRenderer->GetDefaultBackBuffer()->GetWidth(), 128u);
  EXPECT_EQ(m_pkDevice->PresentParameters().BackBufferWidth, 128u);
  D3D9Machine::Get().m_kRefusedResetSizes.insert({128, 64});
  // Now the previous size is refused as well, so there is nothing to fall back to.
  EXPECT_EQ(m_spRenderer->Recreate(300, 200), NiDX9Renderer::RECREATESTATUS_FAILED);

  D3D9Machine::Get().m_kRefusedResetSizes.clear();
  // Starting from the current parameters keeps the other settings as they are. The success below
  // also shows that a failed resize does not leave the renderer stuck.
  NiDX9Renderer::CreationParameters kParams = m_spRenderer->GetCreationParameters();
  kParams.uiWidth = 32;
  kParams.uiHeight = 16;
  EXPECT_EQ(m_spRenderer->Recreate(kParams), NiDX9Renderer::RECREATESTATUS_OK);
  EXPECT_EQ(m_spRenderer->GetDefaultBackBuffer()->GetHeight(), 16u);
}

// Direct3D refuses to reset a device while default-pool resources exist, so the reset succeeds
// only if the ring buffer was released.
TEST_F(RendererResetTest, ResetsNeedTheRingBuffersGone) {
  // A ring region holds a default-pool buffer; the reset purges it first.
  NiGeometryGroup* pkRing = m_spRenderer->GetGeometryGroupManager()->CreateGroup(NiGeometryGroupManager::RING_GROUP);
  NiPointer<NiTriShapeData> spData = new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  m_spRenderer->GetGeometryGroupManager()->AddObjectToGroup(pkRing, spData);
  NiGeometryBufferData& kBuffer = *static_cast<NiGeometryBufferData*>(spData->GetRendererData());
  // The region is sized from this description, so it has to be complete before CreateRegion. A
  // position is three floats, 12 bytes, and three vertices need 36 bytes.
  kBuffer.UseVertexFormat(D3DFVF_XYZ);
  kBuffer.SetVertexCount(3);
  kBuffer.ResizeStreams(1);
  kBuffer.SetStride(0, 12);
  ASSERT_TRUE(pkRing->CreateRegion(kBuffer, 0));
  EXPECT_TRUE(m_spRenderer->Recreate());
  // The data leaves its group while the renderer, and with it the group manager, still exists.
  m_spRenderer->GetGeometryGroupManager()->RemoveObjectFromGroup(spData);
}


using WindowTest = RendererFrameTest;

TEST_F(RendererResetTest, AdditionalDepthBuffersAreListedAndRebuiltAfterAReset) {
  // The list is shared by the whole process, so the test compares with this starting count rather
  // than with zero.
  const uint32_t uiBefore = NiDX9AdditionalDepthStencilBufferData::GetListedCount();
  D3D9Machine::Get().m_kRefusedDepthFormats.insert(D3DFMT_D16);
  EXPECT_EQ(NiDepthStencilBuffer::Create(32, 16, m_spRenderer, NiPixelFormatDesc::FMT_D16, 0), nullptr);
  // A creation that the device refused must not leave an entry behind.
  EXPECT_EQ(NiDX9AdditionalDepthStencilBufferData::GetListedCount(), uiBefore);

  NiPointer<NiDepthStencilBuffer> spDepth =
      NiDepthStencilBuffer::Create(32, 16, m_spRenderer, NiPixelFormatDesc::FMT_D24S8, 0);
  ASSERT_NE(spDepth, nullptr);
  EXPECT_EQ(NiDX9AdditionalDepthStencilBufferData::GetListedCount(), uiBefore + 1);
  // This raw pointer is valid only while spDepth holds the buffer, since the data belongs to it.
  auto* pkData = static_cast<NiDX9AdditionalDepthStencilBufferData*>(spDepth->GetRendererData());
  ASSERT_NE(pkData->GetSurface(), nullptr);
  EXPECT_EQ(pkData->GetSurface()->Desc().Width, 32u);
  EXPECT_TRUE(pkData->HasValidStencilBuffer());

  // A live surface would block the reset: it goes first and comes back.
  ASSERT_TRUE(m_spRenderer->Recreate());
  // The data object is the same as before; only the surface inside it was released and made again.
  ASSERT_NE(pkData->GetSurface(), nullptr);
  // Dropping the last reference takes the entry off the list, so the list does not keep buffers
  // alive.
  spDepth = nullptr;
  EXPECT_EQ(NiDX9AdditionalDepthStencilBufferData::GetListedCount(), uiBefore);
}

TEST_F(WindowTest, ExtraWindowsDrawThroughTheirOwnSwapChains) {
  HWND hWindow = reinterpret_cast<HWND>(0x20);
  // The handle is only a key into the machine's table of windows. The creation parameters give no
  // size, so the width of 40 found below comes from this entry.
  D3D9Machine::Get().m_kWindowSizes[hWindow] = {40, 20};
  NiDX9Renderer::CreationParameters kParams;
  kParams.hDeviceWindow = hWindow;
  ASSERT_TRUE(m_spRenderer->CreateWindowedFramebuffer(kParams));
  NiRenderTargetGroup* pkGroup = m_spRenderer->GetWindowedFramebuffer(hWindow);
  ASSERT_NE(pkGroup, nullptr);
  EXPECT_EQ(pkGroup->GetWidth(0), 40u);
  ASSERT_NE(pkGroup->GetDepthStencilBuffer(), nullptr);
  EXPECT_TRUE(m_spRenderer->CheckRenderTargetGroup(pkGroup));

  Log().Forget();
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(pkGroup, NiDX9Renderer::CLEAR_BACKBUFFER));
  // In use: it cannot go.
  m_spRenderer->DestroyWindowedFramebuffer(hWindow);
  // Destroying the framebuffer of a group in use is ignored, since the device is still drawing
  // into it. The same call works further down, once the group has been ended.
  EXPECT_EQ(m_spRenderer->GetWindowedFramebuffer(hWindow), pkGroup);
  m_spRenderer->EndUsingRenderTargetGroup();
  // The default group is used in this frame too, so the display presents both swap chains, which
  // gives the count of 2.
  ASSERT_TRUE(m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderer->GetDefaultRenderTargetGroup(),
                                                        NiDX9Renderer::CLEAR_BACKBUFFER));
  m_spRenderer->EndUsingRenderTargetGroup();
  m_spRenderer->EndFrame();
  m_spRenderer->DisplayFrame();
  EXPECT_EQ(Log().Presents(), 2u);

  // The reset releases the chain first (a live chain blocks it) and makes it again.
  ASSERT_TRUE(m_spRenderer->Recreate());
  // The group is looked up again by its window handle, so the test does not depend on the old
  // pointer surviving the reset.
  EXPECT_EQ(m_spRenderer->GetWindowedFramebuffer(hWindow)->GetWidth(0), 40u);
  m_spRenderer->DestroyWindowedFramebuffer(hWindow);
  EXPECT_EQ(m_spRenderer->GetWindowedFramebuffer(hWindow), nullptr);
  EXPECT_TRUE(m_spRenderer->CreateWindowedFramebuffer(NiDX9Renderer::CreationParameters()));
}

}  // namespace
