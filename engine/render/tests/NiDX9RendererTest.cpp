/*
 * Creates renderers on a configurable Direct3D machine and checks what they choose and report:
 * device type, presentation settings, capability flags, texture formats, camera matrices, and how
 * objects tied to a renderer end. A test first sets up the machine or the creation parameters,
 * then calls Create and reads the renderer, the device or the last error text. Creation reads the
 * machine, so most settings must be in place before it.
 */
#include "engine/render/NiDX9Renderer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiViewport.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiTransform.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// Renderers on the stand-in machine, which each test may change first.
class RendererTest : public ::testing::Test {
 protected:
  // The machine and the Direct3D object are static, so both are put back before a test as well as
  // after it.
  void SetUp() override {
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    m_kParams.uiWidth = 64;
    m_kParams.uiHeight = 32;
  }
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // On failure the member ends up null and LastError holds the reason. The new renderer is created
  // before the assignment releases an old one, so tests that create several set the member to null
  // in between.
  bool Create() {
    m_spRenderer = NiDX9Renderer::Create(m_kParams);
    return m_spRenderer != nullptr;
  }
  // Needs a renderer that was created, whereas LastError also works after a failed creation.
  const D3DPRESENT_PARAMETERS& Present() const { return m_spRenderer->GetD3DDevice()->PresentParameters(); }
  std::string LastError() const { return NiDX9Renderer::GetLastErrorString(); }

  NiDX9Renderer::CreationParameters m_kParams;
  NiPointer<NiDX9Renderer> m_spRenderer;
};

TEST_F(RendererTest, CreatesAWindowedDeviceWithItsCompanions) {
  ASSERT_TRUE(Create());
  EXPECT_EQ(Present().BackBufferFormat, D3DFMT_X8R8G8B8);
  EXPECT_EQ(Present().AutoDepthStencilFormat, D3DFMT_D32);
  // The mask keeps the device kind and vertex processing bits: 0x10 for a pure device plus 0x40
  // for hardware processing. The driver description below names the same choice.
  EXPECT_EQ(m_spRenderer->GetBehaviourFlags() & 0xF0, 0x50u);
  EXPECT_EQ(m_spRenderer->GetDisplayFormat(), D3DFMT_X8R8G8B8);
  ASSERT_NE(m_spRenderer->GetDefaultBackBuffer(), nullptr);
  EXPECT_EQ(m_spRenderer->GetDefaultBackBuffer()->GetWidth(), 64u);
  ASSERT_NE(m_spRenderer->GetDefaultDepthStencilBuffer(), nullptr);
  ASSERT_NE(m_spRenderer->GetRenderState(), nullptr);
  // Culling of 2 is clockwise, not Direct3D's default of 3, so the renderer's own start state has
  // reached the device.
  EXPECT_EQ(m_spRenderer->GetD3DDevice()->State().auiRenderStates[D3DRS_CULLMODE], 2u);
  EXPECT_EQ(std::string(m_spRenderer->GetDriverDescription()), "Vaelorn headless adapter (HAL-PURE HWVP)");
  // Projected coordinates, 0x100, combined with a count of three, 0x3.
  EXPECT_EQ(m_spRenderer->GetProjectedTextureFlags(), 0x103u);
  EXPECT_EQ(NiRenderer::GetRenderer(), static_cast<NiRenderer*>(m_spRenderer));
}

TEST_F(RendererTest, DeviceTypeFallbacks) {
  // Each refusal names a device type and the behaviour bits the machine turns down. With code 0
  // the renderer tries 0x50, 0x40, 0x80 and then 0x20, so refusing the first three ends in
  // software processing. Code 5 does the same on the reference device, going from 0x40 to 0x80.
  // When both fail, the error is the same as for the unknown code 7.
  struct Case {
    uint32_t uiCode;
    std::vector<D3D9DeviceRefusal> kRefusals;
    bool bCreated;
    const char* pcLastError;
    // Read only where creation succeeds; in the failing rows it is a filler.
    uint32_t uiProcessing;
  } const akCases[] = {
      {0, {{D3DDEVTYPE_HAL, 0x50}}, true, "", 0x40},
      {0, {{D3DDEVTYPE_HAL, 0x50}, {D3DDEVTYPE_HAL, 0x40}, {D3DDEVTYPE_HAL, 0x80}}, true, "", 0x20},
      // A hardware request never falls back to the reference device.
      {3, {{D3DDEVTYPE_HAL, 0}}, false, "Creation failed: Can't create REF device", 0},
      {4, {{D3DDEVTYPE_REF, 0x20}}, false, "Creation failed: Could not create reference device", 0},
      {5, {{D3DDEVTYPE_REF, 0x40}}, true, "", 0x80},
      {5, {{D3DDEVTYPE_REF, 0x40}, {D3DDEVTYPE_REF, 0x80}}, false, "Creation failed: Invalid 3D device type", 0},
      {7, {}, false, "Creation failed: Invalid 3D device type", 0},
  };
  for (const Case& kCase : akCases) {
    // The refusals are replaced, not added to, so no case inherits those of the one before.
    D3D9Machine::Get().m_kDeviceRefusals = kCase.kRefusals;
    m_kParams.uiDeviceTypeCode = kCase.uiCode;
    ASSERT_EQ(Create(), kCase.bCreated) << kCase.uiCode;
    if (kCase.bCreated) {
      EXPECT_EQ(m_spRenderer->GetBehaviourFlags() & 0xF0, kCase.uiProcessing) << kCase.uiCode;
    } else {
      EXPECT_EQ(LastError(), kCase.pcLastError) << kCase.uiCode;
    }
    m_spRenderer = nullptr;
  }
}

TEST_F(RendererTest, BackBufferCountsAreClampedAndLoweredOnce) {
  struct Case {
    // Zero is raised to one and five is cut to three, the most Direct3D 9 allows. Three passes
    // that limit, but this machine supports only two, so the request is lowered to 2 and creation
    // still succeeds.
    uint32_t uiRequested, uiMachineMax, uiExpected;
  } const akCases[] = {{0, 3, 1}, {5, 3, 3}, {3, 2, 2}};
  for (const Case& kCase : akCases) {
    D3D9Machine::Get().m_uiMaxBackBuffers = kCase.uiMachineMax;
    m_kParams.uiBackBufferCount = kCase.uiRequested;
    ASSERT_TRUE(Create()) << kCase.uiRequested;
    EXPECT_EQ(Present().BackBufferCount, kCase.uiExpected);
    m_spRenderer = nullptr;
  }
}

TEST_F(RendererTest, MultisampleCodes) {
  m_kParams.uiMultisample = 1;
  ASSERT_TRUE(Create());
  EXPECT_EQ(Present().MultiSampleType, D3DMULTISAMPLE_NONE);
  // A lockable back buffer is possible here because multisampling is off; Direct3D does not allow
  // the two together.
  EXPECT_EQ(Present().Flags, D3DPRESENTFLAG_LOCKABLE_BACKBUFFER);
  m_spRenderer = nullptr;

  m_kParams.uiMultisample = 0x80000003;
  // Direct3D accepts quality values from 0 to one less than the number of levels, so two levels
  // make 1 the highest valid quality. Multisampling also demands the discard swap effect.
  D3D9Machine::Get().m_uiNonMaskableLevels = 2;
  ASSERT_TRUE(Create());
  EXPECT_EQ(Present().MultiSampleType, D3DMULTISAMPLE_NONMASKABLE);
  EXPECT_EQ(Present().MultiSampleQuality, 1u);
  EXPECT_EQ(Present().SwapEffect, D3DSWAPEFFECT_DISCARD);
  m_spRenderer = nullptr;

  // An unsupported type is switched off.
  m_kParams.uiMultisample = 3;
  // Creation must succeed all the same: a missing multisample type lowers the picture quality but
  // is no reason to fail.
  ASSERT_TRUE(Create());
  EXPECT_EQ(Present().MultiSampleType, D3DMULTISAMPLE_NONE);
}

TEST_F(RendererTest, PresentationIntervalsAndFullScreenModes) {
  m_kParams.uiPresentationInterval = 2;
  ASSERT_TRUE(Create());
  // In a window the requested interval of two is not passed on and the device presents
  // immediately. The same request is still set for the full-screen creation below.
  EXPECT_EQ(Present().PresentationInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
  m_spRenderer = nullptr;

  m_kParams.uiFlags = NiDX9Renderer::USE_FULLSCREEN;
  m_kParams.uiWidth = 800;
  m_kParams.uiHeight = 600;
  m_kParams.uiRefreshRate = 70;
  ASSERT_TRUE(Create());
  // Direct3D takes only listed modes in full screen, so the requested 70 Hz becomes the 75 Hz of a
  // mode with this size.
  EXPECT_EQ(Present().FullScreen_RefreshRateInHz, 75u);
  EXPECT_EQ(Present().PresentationInterval, D3DPRESENT_INTERVAL_ONE);  // two is not listed
  m_spRenderer = nullptr;

  m_kParams.uiWidth = 333;
  m_kParams.uiHeight = 444;
  m_kParams.uiRefreshRate = 60;
  EXPECT_FALSE(Create());
  // No mode has this size, and unlike the refresh rate the size is not adjusted. The message gives
  // the format, where 22 is X8R8G8B8, then width, height and rate.
  EXPECT_EQ(LastError(), "Creation failed: Could not match desired fullscreen mode(22,333,444,60)");
}

TEST_F(RendererTest, CapabilitiesDecideVersionsAndFlags) {
  // This is a reference into the machine, so later changes through it are seen by the next
  // creation.
  D3DCAPS9& kHal = D3D9Machine::Get().m_kAdapters[0].kHalCaps;
  kHal = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x200, 0x300);
  kHal.TextureCaps |= D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL;
  ASSERT_TRUE(Create());
  EXPECT_EQ(m_spRenderer->GetPixelShaderVersion(), D3DPS_VERSION(2, 0));
  EXPECT_EQ(m_spRenderer->GetShaderVersionBlock()[0], D3DPS_VERSION(2, 0));
  // The whole value is compared, so the conditional flag must stand without the one for
  // unrestricted texture sizes.
  EXPECT_EQ(m_spRenderer->GetFlags(), NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT | NiRenderer::CAPS_HARDWARESKINNING);
  m_spRenderer = nullptr;

  kHal.MaxSimultaneousTextures = 1;
  // Direct3D is shut down so that the next creation starts from the changed capabilities.
  NiDX9Renderer::ShutdownDirect3D();
  EXPECT_FALSE(Create());
  EXPECT_EQ(LastError(), "Creation failed: Device does not support single-pass multi-texture");
}

// The creation function is known once loaded; shutting Direct3D down
// forgets it, and the next creation loads it again.
TEST_F(RendererTest, DirectXIsLoadedAgainAfterItsShutDown) {
  EXPECT_TRUE(NiDX9Renderer::LoadDirect3DLibrary());
  EXPECT_TRUE(NiDX9Renderer::LoadDirect3DLibrary());
  // Zero means success here, while LoadDirect3DLibrary answers true for it.
  EXPECT_EQ(NiDX9Renderer::CreateDirect3D(), 0);
  NiDX9Renderer::ShutdownDirect3D();
  EXPECT_EQ(NiDX9Renderer::CreateDirect3D(), 0);
  EXPECT_NE(NiDX9Renderer::GetSystemDescription(), nullptr);
  ASSERT_TRUE(Create());
}

TEST_F(RendererTest, DirectXMissing) {
  // The fault works because SetUp shut Direct3D down: creation has to call the creation function
  // again and meets the failure.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::Direct3DCreate);
  EXPECT_FALSE(Create());
  EXPECT_EQ(LastError(), "Creation failed: Could not initialize DirectX9");
}

TEST_F(RendererTest, ClearValuesAndCamera) {
  ASSERT_TRUE(Create());
  m_spRenderer->SetBackgroundColor(NiColor(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(m_spRenderer->GetBackgroundColorValue(), 0xFFFF7F00u);
  m_spRenderer->SetBackgroundColor(NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
  NiColorA kColor;
  m_spRenderer->GetBackgroundColor(kColor);
  // The colour is read back from its stored 8-bit value. 0.5 is kept as 127, and 127 / 255 is
  // 0.49804, so the original 0.5 does not return.
  EXPECT_NEAR(kColor.r, 0.49804f, 1e-5f);

  // Near is 1 and far is 11. The depth scale is far / (far - near) = 11 / 10 = 1.1, and the depth
  // offset is that times minus the near distance, -1.1.
  const NiViewFrustum kFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 11.0f, false);
  const NiViewport kPort(0.0f, 0.5f, 1.0f, 0.0f);
  ASSERT_TRUE(m_spRenderer->SetDeviceCameraData(NiPoint3(0, 0, 5), NiPoint3(0, 0, 1), NiPoint3(0, 1, 0),
                                                NiPoint3(1, 0, 0), kFrustum, kPort));
  // The camera stands at z = 5 and looks along z, so the view matrix moves the world back by 5.
  EXPECT_FLOAT_EQ(m_spRenderer->GetViewMatrix().m[3][2], -5.0f);
  EXPECT_FLOAT_EQ(m_spRenderer->GetProjectionMatrix().m[2][2], 1.1f);
  EXPECT_FLOAT_EQ(m_spRenderer->GetProjectionMatrix().m[3][2], -1.1f);
  EXPECT_EQ(m_spRenderer->GetViewport().Width, 32u);
  // The port covers the left half, 32 of 64 columns. Both the renderer's record and the device
  // must have it.
  EXPECT_EQ(m_spRenderer->GetD3DDevice()->State().kViewport.Width, 32u);
  m_spRenderer->GetRenderState()->SetLeftRightSwap(true);
  m_spRenderer->SetDeviceCameraData(NiPoint3(0, 0, 5), NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0),
                                    kFrustum, kPort);
  // Swapping left and right mirrors the picture by turning the sign of the horizontal scale.
  EXPECT_LT(m_spRenderer->GetProjectionMatrix().m[0][0], 0.0f);

  // A frustum without depth keeps the projection as it was.
  const D3DMATRIX kBefore = m_spRenderer->GetProjectionMatrix();
  // Near and far are both 2, so the depth scale would divide by zero. The matrix saved above is a
  // copy, and the comparison requires every byte to be unchanged.
  m_spRenderer->SetDeviceCameraData(NiPoint3(0, 0, 5), NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0),
                                    NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 2.0f, 2.0f, false), kPort);
  EXPECT_EQ(std::memcmp(&kBefore, &m_spRenderer->GetProjectionMatrix(), sizeof(D3DMATRIX)), 0);
}

TEST_F(RendererTest, ModelAndScreenSpaceTransforms) {
  ASSERT_TRUE(Create());
  NiTransform kTransform;
  // A quarter turn, a translation and a scale of 2 together make the expected entries easy to tell
  // apart.
  kTransform.m_Rotate.SetRotationAboutZ(1.5707964f);
  kTransform.m_Translate = NiPoint3(1, 2, 3);
  kTransform.m_fScale = 2.0f;
  m_spRenderer->SetModelTransform(kTransform, true);
  const D3DMATRIX& kWorld = m_spRenderer->GetD3DDevice()->State().kTransforms.at(D3DTS_WORLD);
  // Direct3D multiplies row vectors, so the translation sits in the fourth row and this entry is
  // its y of 2.
  EXPECT_FLOAT_EQ(kWorld.m[3][1], 2.0f);
  // After a quarter turn the x axis lies along y with length 2, the scale. The sign depends on the
  // direction of turning, so only the size is compared.
  EXPECT_NEAR(std::abs(kWorld.m[0][1]), 2.0f, 1e-5f);
  // The camera's right vector (0, 0, 1) is unchanged by a turn about z.
  EXPECT_NEAR(m_spRenderer->GetModelCameraRight()[2], 2.0f, 1e-5f);

  // The screen-space camera is set only inside a frame with a group in use.
  const float fFarMinusNear = m_spRenderer->GetCameraFarMinusNear();
  EXPECT_FALSE(m_spRenderer->SetScreenSpaceCameraData(nullptr));
  EXPECT_FLOAT_EQ(m_spRenderer->GetCameraFarMinusNear(), fFarMinusNear);
  ASSERT_TRUE(m_spRenderer->BeginFrame());
  // An open frame is not enough: without a group in use there is no target size to build the
  // projection from.
  EXPECT_FALSE(m_spRenderer->SetScreenSpaceCameraData(nullptr));
  ASSERT_TRUE(m_spRenderer->BeginUsingDefaultRenderTargetGroup(0));
  ASSERT_TRUE(m_spRenderer->SetScreenSpaceCameraData(nullptr));
  // Half a pixel shift lines texels up with pixels in Direct3D 9. Clip space is 2 wide, so half of
  // one pixel in 64 is 1 / 64.
  EXPECT_FLOAT_EQ(m_spRenderer->GetProjectionMatrix().m[3][0], -1.0f / 64.0f);
  EXPECT_FLOAT_EQ(m_spRenderer->GetCameraFarMinusNear(), 9999.0f);
  EXPECT_EQ(m_spRenderer->GetViewport().Height, 32u);
  EXPECT_TRUE(m_spRenderer->IsFormatBlendable(D3DFMT_A8R8G8B8));
  D3D9Machine::Get().m_kRefusedTextureFormats.insert(D3DFMT_A32B32G32R32F);
  // The format was refused after the renderer was created and the answer still follows it, so
  // blendability is not settled at creation.
  EXPECT_FALSE(m_spRenderer->IsFormatBlendable(D3DFMT_A32B32G32R32F));
  EXPECT_TRUE(m_spRenderer->EndUsingRenderTargetGroup());
  EXPECT_TRUE(m_spRenderer->EndFrame());
}

TEST_F(RendererTest, TextureFormatRowsFollowTheDevice) {
  D3D9Machine& kMachine = D3D9Machine::Get();
  // Refusals for plain and for cube textures are separate sets. DXT1, slot 8, is therefore present
  // in row 0 and missing from the cube row 2.
  kMachine.m_kRefusedTextureFormats = {D3DFMT_R5G6B5, D3DFMT_X1R5G5B5, D3DFMT_DXT5};
  kMachine.m_kRefusedCubeFormats = {D3DFMT_DXT1};
  ASSERT_TRUE(Create());
  EXPECT_EQ(m_spRenderer->GetTextureFormat(0, 1), nullptr);
  EXPECT_EQ(m_spRenderer->GetTextureFormat(0, 10), nullptr);
  EXPECT_EQ(m_spRenderer->GetTextureFormat(0, 6), nullptr);
  ASSERT_NE(m_spRenderer->GetTextureFormat(0, 8), nullptr);
  EXPECT_EQ(m_spRenderer->GetTextureFormat(2, 8), nullptr);
  const NiPixelFormatDesc* pkIntensity = m_spRenderer->GetTextureFormat(1, 14);
  ASSERT_NE(pkIntensity, nullptr);
  EXPECT_EQ(pkIntensity->GetRendererFormat(), D3DFMT_L8);
  // The extra value carries the slot number, which tells apart entries that share a Direct3D
  // format such as L8.
  EXPECT_EQ(pkIntensity->GetRendererExtra(), 14u);
  // R5G6B5 and X1R5G5B5 are refused: X8R8G8B8 is the default.
  EXPECT_EQ(m_spRenderer->GetDefaultTextureSlot(), 2u);
  EXPECT_EQ(m_spRenderer->GetDefaultTextureFormat(0)->GetRendererFormat(), D3DFMT_X8R8G8B8);
  // Cube textures keep R5G6B5, because only the plain set refuses it.
  EXPECT_EQ(m_spRenderer->GetDefaultTextureFormat(2)->GetRendererFormat(), D3DFMT_R5G6B5);
  NiPixelData* pkImage = m_spRenderer->GetDefaultTextureData(0);
  ASSERT_NE(pkImage, nullptr);
  EXPECT_EQ(pkImage->GetWidth(), 4u);
  // A 4 by 4 image with four bytes a pixel has 64 bytes, so index 63 is its last.
  EXPECT_EQ(pkImage->GetPixels()[63], 0xFF);
}

// The render-target rows (1 and 3) ask with no usage as the plain rows do:
// a format the device refuses only as a render target is still listed.
TEST_F(RendererTest, RenderTargetRowsListAFormatRefusedOnlyAsARenderTarget) {
  D3D9Machine& kMachine = D3D9Machine::Get();
  kMachine.m_kRefusedRenderTargetFormats = {D3DFMT_A8R8G8B8, D3DFMT_DXT1};
  ASSERT_TRUE(Create());
  // Slot 5 is A8R8G8B8 and slot 8 is DXT1, the two formats refused above.
  for (uint32_t uiRow : {1u, 3u}) {
    for (uint32_t uiSlot : {5u, 8u}) {
      const NiPixelFormatDesc* pkFormat = m_spRenderer->GetTextureFormat(uiRow, uiSlot);
      ASSERT_NE(pkFormat, nullptr) << "row " << uiRow << " slot " << uiSlot;
      EXPECT_EQ(pkFormat->GetRendererFormat(), uiSlot == 5 ? D3DFMT_A8R8G8B8 : D3DFMT_DXT1);
    }
  }
}

// Geometry grouped by a renderer that went ends under the next one.
TEST_F(RendererTest, GeometryEndsAfterTheRendererThatGroupedItWent) {
  // Declared before either renderer exists, because the data has to outlive the first one.
  NiPointer<NiTriShapeData> spData =
      new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  ASSERT_TRUE(Create());
  NiDX9GeometryGroupManager* pkGroups = m_spRenderer->GetGeometryGroupManager();
  ASSERT_TRUE(pkGroups->AddObjectToGroup(pkGroups->CreateGroup(NiGeometryGroupManager::BLOCK_GROUP), spData));
  m_spRenderer = nullptr;
  ASSERT_TRUE(Create());
  // The data was grouped by a manager that is gone, so its end must not reach into that one or
  // disturb the new one. The count of 2 is the new manager's own; the group created above is not
  // carried over.
  spData = nullptr;
  EXPECT_EQ(m_spRenderer->GetGeometryGroupManager()->GetGroupCount(), 2u);
}

// The program lets go of objects on a worker while it draws: a material
// the draw may be using leaves the renderer's records only once the draw
// (which holds the renderer lock) is done, and then it is gone from them.
TEST_F(RendererTest, AMaterialLetGoOnAnotherThreadWaitsForTheDrawInProgress) {
  ASSERT_TRUE(Create());
  NiPointer<NiMaterialProperty> spMaterial = new NiMaterialProperty;
  NiDX9MaterialState& kMaterials = m_spRenderer->GetRenderState()->GetMaterialState();
  // Setting the material creates its record and makes it current, so there is something for the
  // release to remove.
  kMaterials.SetMaterial(*spMaterial);
  ASSERT_NE(kMaterials.GetCurrent(), nullptr);
  std::atomic<bool> bReleased{false};
  m_spRenderer->LockRenderer();
  // The worker drops the last reference, so the material's end runs on that thread and has to wait
  // for the renderer lock.
  std::thread kWorker([&spMaterial, &bReleased] {
    spMaterial = nullptr;
    bReleased = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // This must not be a fatal check: returning here would destroy a thread that is still joinable,
  // which ends the program.
  EXPECT_FALSE(bReleased) << "released while the draw held the renderer";
  // Unlocking has to come before the join, or both threads would wait for each other for ever.
  m_spRenderer->UnlockRenderer();
  kWorker.join();
  EXPECT_TRUE(bReleased);
  EXPECT_EQ(kMaterials.GetCurrent(), nullptr) << "its record went with it";
}

TEST_F(RendererTest, ClosestDepthStencilFormatIsCached) {
  ASSERT_TRUE(Create());
  const NiPixelFormatDesc* pkFormat =
      m_spRenderer->FindClosestDepthStencilFormat(&NiPixelFormatDesc::FMT_X8R8G8B8, 24, 8);
  ASSERT_NE(pkFormat, nullptr);
  EXPECT_EQ(pkFormat->GetRendererFormat(), D3DFMT_D24S8);
  // The same pointer, not merely an equal format, shows that the second request was answered from
  // the stored result.
  EXPECT_EQ(m_spRenderer->FindClosestDepthStencilFormat(&NiPixelFormatDesc::FMT_X8R8G8B8, 24, 8), pkFormat);
}


TEST_F(RendererTest, StateCacheHoldsOneReferenceOnTheDeviceItIsAttachedTo) {
  ASSERT_TRUE(Create());
  IDirect3DDevice9* pkDevice = m_spRenderer->GetD3DDevice();
  NiDX9StateCache& kCache = *m_spRenderer->GetRenderState();
  pkDevice->AddRef();
  // Release returns the count that remains, so an AddRef and Release pair reads the count without
  // changing it.
  const auto uiHeld = pkDevice->Release();
  kCache.AttachRenderer(m_spRenderer);  // the same device again: one reference still
  pkDevice->AddRef();
  EXPECT_EQ(pkDevice->Release(), uiHeld);
  // Attaching null detaches the cache and gives back its one reference, hence one less than
  // before.
  kCache.AttachRenderer(nullptr);
  pkDevice->AddRef();
  EXPECT_EQ(pkDevice->Release(), uiHeld - 1);
  // The cache is attached again so that the renderer is torn down in the state it was created in.
  kCache.AttachRenderer(m_spRenderer);
}

}  // namespace
