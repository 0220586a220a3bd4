/*
 * Drives a Direct3D 9 device through resets, device loss, clears, presents and surface copies, and
 * checks return codes as well as the bytes left in its surfaces. The three fixture aliases share
 * one base, so each test starts on a reset machine with a new 64x32 windowed device and D24S8
 * depth. Tests steer outcomes through the D3D9Machine singleton (refused sizes, window sizes,
 * frame output) or through calls on the device, then read results back through the public calls,
 * the raw surface bits or a written PNG. A successful Reset needs outside references to default
 * pool objects released first, which sets the order of many releases here.
 */
#include <cstring>
#include <filesystem>

#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/D3D9PixelPacking.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DSwapChain9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/tests/D3D9PngCheck.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"
#include "testing/PngImage.h"
#include "testing/TempDir.h"

namespace {

using ResetTest = D3D9DeviceTest;

// Three blockers are tried one at a time: a default pool buffer, an extra swap chain and a
// reference to the back buffer. Each is released before the next is made, so a refusal can only
// come from the one still held.
TEST_F(ResetTest, RefusedWhileDefaultPoolResourcesOrSwapChainsLive) {
  IDirect3DVertexBuffer9* pkLeaked = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexBuffer(64, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &pkLeaked,
                                           nullptr),
            D3D_OK);
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3DERR_INVALIDCALL);
  // A refused Reset leaves the device in the not-reset state, and it stays there until a Reset
  // succeeds. The swap chain and back buffer calls below still work in that state.
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
  pkLeaked->Release();

  IDirect3DSwapChain9* pkChain = nullptr;
  D3DPRESENT_PARAMETERS kChainParams = DefaultParameters();
  ASSERT_EQ(m_pkDevice->CreateAdditionalSwapChain(&kChainParams, &pkChain), D3D_OK);
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3DERR_INVALIDCALL);
  pkChain->Release();

  IDirect3DSurface9* pkBackBuffer = nullptr;
  ASSERT_EQ(m_pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkBackBuffer), D3D_OK);
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3DERR_INVALIDCALL);
  pkBackBuffer->Release();

  // With the last outside reference gone the same parameters are accepted, so the earlier refusals
  // left nothing behind that blocks.
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3D_OK);
}

// Reset has to drop the device's own bindings itself. A default pool render target kept alive by
// nothing but its texture slot must not count as a blocker, and the slot must read null
// afterwards.
TEST_F(ResetTest, BoundResourcesDoNotBlockAndStatesReturnToDefaults) {
  IDirect3DTexture9* pkTexture = nullptr;
  ASSERT_EQ(m_pkDevice->CreateTexture(8, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &pkTexture,
                                      nullptr),
            D3D_OK);
  ASSERT_EQ(m_pkDevice->SetTexture(0, pkTexture), D3D_OK);
  pkTexture->Release();  // the device's binding is all that is left
  ASSERT_EQ(m_pkDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, 1), D3D_OK);
  // Stage 0, state 1 gets the value 1, which differs from the default 4 checked below; setting it
  // to 4 would prove nothing.
  ASSERT_EQ(m_pkDevice->SetTextureStageState(0, 1, 1), D3D_OK);

  ASSERT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  // Starts at 7 so that a GetRenderState which succeeds without writing fails the check for 0.
  uint32_t uiValue = 7;
  ASSERT_EQ(m_pkDevice->GetRenderState(D3DRS_ALPHABLENDENABLE, &uiValue), D3D_OK);
  EXPECT_EQ(uiValue, 0u);
  EXPECT_EQ(m_pkDevice->State().auiStageStates[0][1], 4u);  // modulate
  EXPECT_EQ(m_pkDevice->State().apkTextures[0], nullptr);
}

// Both buffers are still referenced during Reset. In the default pool that would have it refused;
// in these pools it must succeed.
TEST_F(ResetTest, ManagedAndSystemMemoryResourcesSurviveWithTheirContents) {
  IDirect3DVertexBuffer9* pkManaged = nullptr;
  IDirect3DIndexBuffer9* pkSystem = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexBuffer(16, D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_MANAGED, &pkManaged, nullptr),
            D3D_OK);
  ASSERT_EQ(m_pkDevice->CreateIndexBuffer(8, 0, D3DFMT_INDEX16, D3DPOOL_SYSTEMMEM, &pkSystem, nullptr), D3D_OK);
  void* pvData = nullptr;
  ASSERT_EQ(pkManaged->Lock(0, 0, &pvData, 0), D3D_OK);
  std::memset(pvData, 0x5A, 16);
  ASSERT_EQ(pkManaged->Unlock(), D3D_OK);

  ASSERT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  // Byte 15 is the last of the 16 filled with 0x5A, so a shortened or wiped copy shows here.
  EXPECT_EQ(pkManaged->Data()[15], 0x5A);
  pkManaged->Release();
  pkSystem->Release();
}

TEST_F(ResetTest, RefusedForAConfiguredSizeAndWindowedZeroSizeTakesTheWindow) {
  D3D9Machine::Get().m_kRefusedResetSizes.insert({800, 600});
  D3DPRESENT_PARAMETERS kParams = DefaultParameters();
  kParams.BackBufferWidth = 800;
  kParams.BackBufferHeight = 600;
  EXPECT_EQ(m_pkDevice->Reset(&kParams), D3DERR_INVALIDCALL);

  // The handle is no real window. It is just a key under which the machine looks up a client size.
  HWND hWindow = reinterpret_cast<HWND>(0x10);
  D3D9Machine::Get().m_kWindowSizes[hWindow] = {320, 200};
  // Starts over from the defaults, since kParams still holds the refused 800x600.
  kParams = DefaultParameters();
  kParams.BackBufferWidth = 0;
  kParams.BackBufferHeight = 0;
  kParams.hDeviceWindow = hWindow;
  ASSERT_EQ(m_pkDevice->Reset(&kParams), D3D_OK);
  // Reset writes the size it chose back into the caller's struct. Width is checked there and
  // height on the new back buffer, so both places are covered.
  EXPECT_EQ(kParams.BackBufferWidth, 320u);
  EXPECT_EQ(m_pkDevice->BackBufferRaw()->Desc().Height, 200u);
}

using LossTest = D3D9DeviceTest;

TEST_F(LossTest, LostThenNotResetThenResetRestores) {
  // The 2 counts TestCooperativeLevel calls that still answer lost; the third moves on to
  // not-reset. Present and Reset in between use up none of them, and Reset is refused until that
  // third answer has been given.
  m_pkDevice->LoseDevice(2);
  EXPECT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3DERR_DEVICELOST);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3DERR_DEVICELOST);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
  ASSERT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3D_OK);
  EXPECT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(LossTest, ScriptedAnswersComeFirst) {
  // Answers are used up in order, one per call, and then the device's real state is reported
  // again. The cast is needed because 0x88760827 does not fit a signed 32-bit HRESULT, and
  // narrowing inside braces does not compile.
  m_pkDevice->ScriptCooperativeLevel({E_FAIL, static_cast<HRESULT>(0x88760827)});
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), E_FAIL);
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), static_cast<HRESULT>(0x88760827));
  EXPECT_EQ(m_pkDevice->TestCooperativeLevel(), D3D_OK);
}

using FrameTest = D3D9DeviceTest;

TEST_F(FrameTest, ClearWritesTargetAndDepthWithinTheViewport) {
  // Position then size: columns 8 to 23 and rows 4 to 11. The pixel at (8, 4) is the first inside,
  // and (8, 3) lies one row above it.
  const D3DVIEWPORT9 kPort = {8, 4, 16, 8, 0.0f, 1.0f};
  ASSERT_EQ(m_pkDevice->SetViewport(&kPort), D3D_OK);
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF336699, 1.0f, 5),
            D3D_OK);
  const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
  uint32_t uiInside = 0, uiOutside = 0;
  // Rows are stepped by Pitch, not by width, and both surfaces read here use 4 bytes a pixel.
  std::memcpy(&uiInside, pkBack->Bits() + 4 * pkBack->Pitch() + 8 * 4, 4);
  std::memcpy(&uiOutside, pkBack->Bits() + 3 * pkBack->Pitch() + 8 * 4, 4);
  EXPECT_EQ(uiInside, 0xFF336699u);
  EXPECT_EQ(uiOutside, 0u);
  const IDirect3DSurface9* pkDepth = m_pkDevice->State().pkDepthStencil;
  uint32_t uiDepth = 0;
  std::memcpy(&uiDepth, pkDepth->Bits() + 4 * pkDepth->Pitch() + 8 * 4, 4);
  EXPECT_EQ(uiDepth, 0xFFFFFF05u);  // 24 bits of depth 1.0 above stencil 5
}

// A depth-only clear keeps each pixel's stencil, also where a row's stencil
// differs from the row above; every clear reaches the area's last row and
// column and nothing past them.
TEST_F(FrameTest, ClearsReachTheAreaEdgesAndKeepWhatTheyDoNotClear) {
  const D3DVIEWPORT9 kPort = {8, 4, 16, 8, 0.0f, 1.0f};
  ASSERT_EQ(m_pkDevice->SetViewport(&kPort), D3D_OK);
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF336699, 1.0f, 5),
            D3D_OK);
  // Unlike the viewport, a D3DRECT gives its edges, with right and bottom left out. This one
  // covers just columns 10 and 11 of row 7, giving them stencil 9 between rows that hold 5.
  const D3DRECT kMarked = {10, 7, 12, 8};
  ASSERT_EQ(m_pkDevice->Clear(1, &kMarked, D3DCLEAR_STENCIL, 0, 0.0f, 9), D3D_OK);
  const D3DRECT kPart = {10, 6, 14, 9};
  // Covers columns 10 to 13 of rows 6 to 8. The stencil argument 0 must be ignored because its
  // flag is not set: (11, 7) goes from 0xFFFFFF09 to 0x00000009, and (12, 7) from 0xFFFFFF05 to
  // 0x00000005.
  ASSERT_EQ(m_pkDevice->Clear(1, &kPart, D3DCLEAR_ZBUFFER, 0, 0.0f, 0), D3D_OK);
  const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
  const IDirect3DSurface9* pkDepth = m_pkDevice->State().pkDepthStencil;
  auto At = [](const IDirect3DSurface9* pkSurface, uint32_t x, uint32_t y) {
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkSurface->Bits() + y * pkSurface->Pitch() + x * 4, 4);
    return uiPixel;
  };
  struct Spot {
    uint32_t x, y, colour, depth;
  };
  const Spot kSpots[] = {
      {8, 4, 0xFF336699, 0xFFFFFF05},   {23, 11, 0xFF336699, 0xFFFFFF05},  // the viewport's corners
      {24, 11, 0, 0},                   {23, 12, 0, 0},                    // past them
      {10, 6, 0xFF336699, 0x00000005},  {13, 8, 0xFF336699, 0x00000005},   // the depth-only part
      {14, 8, 0xFF336699, 0xFFFFFF05},  {13, 9, 0xFF336699, 0xFFFFFF05},   // past it
      {11, 7, 0xFF336699, 0x00000009},  {12, 7, 0xFF336699, 0x00000005},   // the marked stencil kept
      {9, 7, 0xFF336699, 0xFFFFFF05},   {11, 8, 0xFF336699, 0x00000005},
  };
  for (const Spot& kSpot : kSpots) {
    // Names the spot in a failure, since all of them are checked by the same two lines.
    SCOPED_TRACE(::testing::Message() << kSpot.x << "," << kSpot.y);
    EXPECT_EQ(At(pkBack, kSpot.x, kSpot.y), kSpot.colour);
    EXPECT_EQ(At(pkDepth, kSpot.x, kSpot.y), kSpot.depth);
  }
}

// D16 has no stencil bits. The depth clear that follows succeeds on the same surface, so the
// stencil flag alone causes the refusal.
TEST_F(FrameTest, ClearOfStencilWithoutStencilBitsIsRefused) {
  D3DPRESENT_PARAMETERS kParams = DefaultParameters();
  kParams.AutoDepthStencilFormat = D3DFMT_D16;
  ASSERT_EQ(m_pkDevice->Reset(&kParams), D3D_OK);
  EXPECT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 0.5f, 0), D3D_OK);
}

TEST_F(FrameTest, SceneBracketsAndPresentOutsideTheScene) {
  EXPECT_EQ(m_pkDevice->EndScene(), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  EXPECT_EQ(m_pkDevice->BeginScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
  EXPECT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  // Two presents were called, but the one refused inside the scene is not recorded.
  EXPECT_EQ(Log().Presents(), 1u);
}

TEST_F(FrameTest, PresentSavesTheBackBufferAsPng) {
  vtest::TempDir kDir;
  D3D9Machine::Get().m_kFrameFolder = kDir.Path();
  // A corner in another colour, with every channel different, shows a
  // channel swap or a flip.
  const D3DRECT kCorner = {0, 0, 8, 4};
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), D3D_OK);
  // The corner ends at column 8 and row 4, both left out, so (7, 3) is its last pixel and (8, 3)
  // the first beside it.
  ASSERT_EQ(m_pkDevice->Clear(1, &kCorner, D3DCLEAR_TARGET, 0xFFF08020, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  D3D9Machine::Get().m_kFrameFolder.clear();
  // The first frame since the machine was reset.
  const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
  // Relies on the back buffer keeping its contents after Present. This compares file and surface;
  // the two fixed pixels below also tie the file to the colours passed to Clear.
  EXPECT_TRUE(D3D9PngShowsSurface(kDir / "frame-00000.png", *pkBack));
  vtest::PngImage kImage;
  std::string kError;
  ASSERT_TRUE(vtest::ReadPng(kDir / "frame-00000.png", kImage, kError)) << kError;
  EXPECT_EQ(kImage.At(7, 3), 0xFFF08020u);
  EXPECT_EQ(kImage.At(8, 3), 0xFF0000FFu);
}

// Kept in memory, only the last presented frame is written, and only once
// asked; before any frame there is nothing to write.
TEST_F(FrameTest, KeptFramesSaveOnlyTheLastPresented) {
  vtest::TempDir kDir;
  D3D9Machine& kMachine = D3D9Machine::Get();
  kMachine.m_bKeepLastFrame = true;
  // Must return false and also create no file, which is checked at the end.
  EXPECT_FALSE(kMachine.SaveLastFrame(kDir / "none.png"));
  const D3DRECT kCorner = {0, 0, 8, 4};
  // The first frame is green, so saving it in place of the second would fail both pixel checks.
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->Clear(1, &kCorner, D3DCLEAR_TARGET, 0xFFF08020, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  // Drawn over after the present: the kept copy stays the presented frame.
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFFFFFF, 1.0f, 0), D3D_OK);
  ASSERT_TRUE(kMachine.SaveLastFrame(kDir / "last.png"));
  kMachine.m_bKeepLastFrame = false;
  vtest::PngImage kImage;
  std::string kError;
  ASSERT_TRUE(vtest::ReadPng(kDir / "last.png", kImage, kError)) << kError;
  EXPECT_EQ(kImage.At(7, 3), 0xFFF08020u);
  EXPECT_EQ(kImage.At(8, 3), 0xFF0000FFu);
  EXPECT_FALSE(std::filesystem::exists(kDir / "none.png"));
  EXPECT_FALSE(std::filesystem::exists(kDir / "frame-00000.png")) << "no frame folder: no frame of its own";
}

TEST_F(FrameTest, BackBufferLocksOnlyWhenLockable) {
  IDirect3DSurface9* pkBack = nullptr;
  ASSERT_EQ(m_pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkBack), D3D_OK);
  D3DLOCKED_RECT kLocked = {};
  EXPECT_EQ(pkBack->LockRect(&kLocked, nullptr, D3DLOCK_READONLY), D3DERR_INVALIDCALL);
  // Has to come before the Reset below, which is refused while a back buffer reference is held.
  pkBack->Release();

  D3DPRESENT_PARAMETERS kParams = DefaultParameters();
  kParams.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  ASSERT_EQ(m_pkDevice->Reset(&kParams), D3D_OK);
  ASSERT_EQ(m_pkDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pkBack), D3D_OK);
  ASSERT_EQ(pkBack->LockRect(&kLocked, nullptr, D3DLOCK_READONLY), D3D_OK);
  EXPECT_EQ(kLocked.Pitch, 64 * 4);
  EXPECT_EQ(pkBack->UnlockRect(), D3D_OK);
  pkBack->Release();
}

// Shrinks 64x32 to 32x16 and turns 4-byte pixels into 2-byte ones in one call.
TEST_F(FrameTest, StretchRectScalesAndConverts) {
  IDirect3DTexture9* pkTarget = nullptr;
  ASSERT_EQ(m_pkDevice->CreateTexture(32, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_R5G6B5, D3DPOOL_DEFAULT, &pkTarget,
                                      nullptr),
            D3D_OK);
  IDirect3DSurface9* pkSurface = nullptr;
  ASSERT_EQ(pkTarget->GetSurfaceLevel(0, &pkSurface), D3D_OK);
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->StretchRect(m_pkDevice->BackBufferRaw(), nullptr, pkSurface, nullptr, D3DTEXF_POINT), D3D_OK);
  D3DCOLOR uiColour = 0;
  // Reads the last pixel, (31, 15), so a copy that stops short is caught. Pure red survives the
  // 5-bit channel exactly (255 to 31 and back to 255), while 0x33 would come back changed. The
  // format stores no alpha, and unpacking gives 0xFF.
  ASSERT_TRUE(D3D9UnpackColour(D3DFMT_R5G6B5, pkSurface->Bits() + 15 * pkSurface->Pitch() + 31 * 2, uiColour));
  EXPECT_EQ(uiColour, 0xFFFF0000u);
  // One column wider than the 64-pixel source: the rectangle is refused, not clipped.
  const RECT kOutside = {0, 0, 65, 32};
  EXPECT_EQ(m_pkDevice->StretchRect(m_pkDevice->BackBufferRaw(), &kOutside, pkSurface, nullptr, D3DTEXF_POINT),
            D3DERR_INVALIDCALL);
  pkSurface->Release();
  pkTarget->Release();
}

}  // namespace
