/*
 * Runs the renderer on a Direct3D machine whose caps and faults the tests set themselves, and
 * checks what it builds for cube, dynamic, source, volume and wrapped textures: pools, formats,
 * byte sizes, surface identity and reference counts. A test first calls CreateRenderer, which
 * decides whether the device makes dynamic textures, then creates a texture and reads its renderer
 * data back through a cast. Refusals are provoked by arming a fault for one device call, and the
 * engine's messages gather in a shared string that SetUp empties. After a reset or a replacement
 * the data pointers are fetched again, because the renderer puts new records in place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/NiDX9Direct3DBufferData.h"
#include "engine/render/NiDX9Direct3DDepthStencilBufferData.h"
#include "engine/render/NiDX9Direct3DTexture.h"
#include "engine/render/NiDX9DynamicTextureData.h"
#include "engine/render/NiDX9PersistentSrcTextureRendererData.h"
#include "engine/render/NiDX9RenderedCubeMapData.h"
#include "engine/render/NiDX9SourceTextureData.h"
#include "engine/render/NiDX9SourceCubeMapData.h"
#include "engine/render/NiDX9TextureBufferData.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiDynamicTexture.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiPersistentSrcTextureRendererData.h"
#include "engine/scene/NiRenderedCubeMap.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVolume9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Global because the message callback is a plain function pointer and carries no fixture pointer.
// It grows during a test, so the checks search it for a substring instead of comparing the whole
// text.
std::string g_kTextureKindMessages;
// The object's reference count.
uint32_t TextureKindRefs(D3D9Object* pkObject) {
  // Release returns the count left after its own decrement, so the pair gives the current count
  // and leaves it unchanged. The caller must hold a reference, since the object has to be alive
  // for the AddRef.
  pkObject->AddRef();
  return pkObject->Release();
}
void CollectTextureKindMessage(const char* pcText) { g_kTextureKindMessages += pcText; }

// Holds the renderer under test and its device. SetUp makes no renderer, because the tests differ
// in the caps they need and the caps must be in place before creation.
class TextureKindsTest : public ::testing::Test {
 protected:
  // The callback is installed before a test creates its renderer, so messages from creation are
  // gathered too. Clearing the string first keeps one test's messages from satisfying another's
  // search.
  void SetUp() override {
    g_kTextureKindMessages.clear();
    NiSetMessageCallback(&CollectTextureKindMessage);
  }
  // Runs after the test body has returned, so the smart pointers local to a test have already let
  // go of their textures. The renderer goes before Direct3D is shut down, and the machine is reset
  // last, when nothing here uses it any more.
  void TearDown() override {
    NiSetMessageCallback(nullptr);
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // A renderer whose device does (or does not) make dynamic textures.
  void CreateRenderer(bool bDynamicTextures) {
    // The machine is reset before the caps are edited, and the caps are edited before the renderer
    // is created, so the renderer sees the requested value when it chooses how to make dynamic
    // textures.
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    uint32_t& uiCaps2 = D3D9Machine::Get().m_kAdapters[0].kHalCaps.Caps2;
    // Changes the one caps bit and keeps the others: it is or-ed in for true and masked out for
    // false.
    uiCaps2 = bDynamicTextures ? (uiCaps2 | D3DCAPS2_DYNAMICTEXTURES) : (uiCaps2 & ~D3DCAPS2_DYNAMICTEXTURES);
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = 32;
    kParams.uiHeight = 32;
    m_spRenderer = NiDX9Renderer::Create(kParams);
    // If creation fails the assertion returns here, before the device is read through a null
    // renderer.
    ASSERT_NE(m_spRenderer, nullptr);
    m_pkDevice = m_spRenderer->GetD3DDevice();
  }
  // Shared by the tests so that their format checks agree. On the test device these preferences
  // give a dynamic texture the format D3DFMT_X8R8G8B8, four bytes a pixel.
  static NiTexture::FormatPrefs OpaqueTruePrefs() {
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = 2;
    kPrefs.m_eAlphaFmt = 0;
    kPrefs.m_eMipMapped = 0;
    return kPrefs;
  }
  // The caller owns the one reference of the returned texture and must release it. EXPECT_EQ is
  // used because a fatal assertion cannot stand in a function that returns a value; after a failed
  // creation the result stays null.
  IDirect3DTexture9* ManagedTexture(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLevels, D3DFORMAT eFormat) {
    IDirect3DTexture9* pkTexture = nullptr;
    EXPECT_EQ(m_pkDevice->CreateTexture(uiWidth, uiHeight, uiLevels, 0, eFormat, D3DPOOL_MANAGED, &pkTexture, nullptr),
              D3D_OK);
    return pkTexture;
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  // Taken from m_spRenderer and not released by the fixture, so it is to be used only while that
  // renderer lives.
  IDirect3DDevice9* m_pkDevice = nullptr;
};

// Follows one cube map through creation, a device reset and a purge, comparing the engine's face
// buffers with the cube's own surfaces at the first two stages.
TEST_F(TextureKindsTest, RenderedCubeMapFacesAreTheCubeTexturesFacesAndSurviveAReset) {
  CreateRenderer(true);
  NiPointer<NiRenderedCubeMap> spCube = NiRenderedCubeMap::Create(16, m_spRenderer, OpaqueTruePrefs());
  ASSERT_NE(spCube, nullptr);
  auto* pkData = dynamic_cast<NiDX9RenderedCubeMapData*>(spCube->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetKind(), NiDX9TextureData::KIND_RENDERED);
  // The cast itself checks nothing, so the resource type is asserted on the next line before the
  // cube's faces are used.
  auto* pkCube = static_cast<IDirect3DCubeTexture9*>(pkData->GetD3DTexture());
  ASSERT_EQ(pkCube->GetType(), uint32_t(D3DRTYPE_CUBETEXTURE));
  EXPECT_EQ(pkCube->GetPool(), uint32_t(D3DPOOL_DEFAULT));
  EXPECT_EQ(pkCube->GetUsage(), uint32_t(D3DUSAGE_RENDERTARGET));
  EXPECT_EQ(pkCube->GetLevelCount(), 1u);
  // The six face records share one cube texture but each has its own surface. Comparing with
  // Surface(uiFace, 0) catches faces attached in the wrong order, which a null check would miss.
  for (uint32_t uiFace = 0; uiFace < NiRenderedCubeMap::FACE_COUNT; ++uiFace) {
    auto* pkRecord = dynamic_cast<NiDX9TextureBufferData*>(spCube->GetFaceBuffer(uiFace)->GetRendererData());
    ASSERT_NE(pkRecord, nullptr) << uiFace;
    EXPECT_EQ(pkRecord->GetTexture(), pkCube);
    EXPECT_EQ(pkRecord->GetSurface(), pkCube->Surface(uiFace, 0)) << uiFace;
  }

  // The default-pool cube goes before the reset (else the device refuses
  // it) and comes back with six face records.
  ASSERT_TRUE(m_spRenderer->Recreate());
  // Both pointers are read again, since the ones from before the reset belong to the record and
  // cube that were dropped. Face 5 is the last one, so finding it right shows that the remaking
  // reached the end of the faces.
  pkData = dynamic_cast<NiDX9RenderedCubeMapData*>(spCube->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  pkCube = static_cast<IDirect3DCubeTexture9*>(pkData->GetD3DTexture());
  auto* pkFace5 = dynamic_cast<NiDX9TextureBufferData*>(spCube->GetFaceBuffer(5)->GetRendererData());
  ASSERT_NE(pkFace5, nullptr);
  EXPECT_EQ(pkFace5->GetSurface(), pkCube->Surface(5, 0));

  // Purged: the face buffers lose their records too; the reset no longer
  // remakes it.
  ASSERT_TRUE(m_spRenderer->PurgeTextureRendererData(spCube));
  EXPECT_EQ(spCube->GetRendererData(), nullptr);
  EXPECT_EQ(spCube->GetFaceBuffer(0)->GetRendererData(), nullptr);
  ASSERT_TRUE(m_spRenderer->Recreate());
  EXPECT_EQ(spCube->GetRendererData(), nullptr);
}

// A refused cube makes the whole creation fail with null, and the message names the step that
// failed.
TEST_F(TextureKindsTest, RenderedCubeMapFailsWhenTheDeviceRefusesTheCube) {
  CreateRenderer(true);
  // Armed after the renderer exists, so that the refusal falls on the cube map's own call.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateCubeTexture);
  EXPECT_EQ(NiRenderedCubeMap::Create(16, m_spRenderer, OpaqueTruePrefs()), nullptr);
  EXPECT_NE(g_kTextureKindMessages.find("NiDX9RenderedCubeMapData::CreateSurf> Failed CreateImageSurface"),
            std::string::npos)
      << g_kTextureKindMessages;
}

// Covers the path where the device makes dynamic textures: the caller writes straight into the
// default-pool texture, and no system memory copy is kept.
TEST_F(TextureKindsTest, DynamicTextureLocksTheDeviceTextureWithDiscard) {
  CreateRenderer(true);
  NiPointer<NiDynamicTexture> spTexture = NiDynamicTexture::Create(8, 4, m_spRenderer, OpaqueTruePrefs());
  ASSERT_NE(spTexture, nullptr);
  auto* pkData = dynamic_cast<NiDX9DynamicTextureData*>(spTexture->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetSystemMemoryTexture(), nullptr);
  auto* pkTexture = static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture());
  EXPECT_EQ(pkTexture->GetUsage(), uint32_t(D3DUSAGE_DYNAMIC));
  EXPECT_EQ(pkTexture->GetPool(), uint32_t(D3DPOOL_DEFAULT));
  EXPECT_EQ(pkData->GetD3DFormat(), uint32_t(D3DFMT_X8R8G8B8));
  // A second request succeeds without making anything: the data pointer compared on the next line
  // is still the first one.
  EXPECT_TRUE(m_spRenderer->CreateDynamicTextureRendererData(spTexture));  // has it already
  EXPECT_EQ(spTexture->GetRendererData(), pkData);

  // Starts at -1 so that the 32 and the 0 checked below must have been written by Lock.
  int32_t iPitch = -1;
  auto* pucPixels = static_cast<uint8_t*>(spTexture->Lock(iPitch));
  ASSERT_NE(pucPixels, nullptr);
  // 8 pixels of 4 bytes make a row of 32 bytes.
  EXPECT_EQ(iPitch, 32);
  EXPECT_TRUE(pkData->IsLocked());
  iPitch = -1;
  // The refused second lock sets the pitch to 0 but does not end the first lock, so pucPixels can
  // still be written and the first UnLock succeeds. The second UnLock finds nothing locked and
  // answers false.
  EXPECT_EQ(spTexture->Lock(iPitch), nullptr);  // locked already
  EXPECT_EQ(iPitch, 0);
  pucPixels[0] = 0x5A;
  EXPECT_TRUE(spTexture->UnLock());
  EXPECT_FALSE(spTexture->UnLock());
  EXPECT_EQ(pkTexture->Surface(0, 0)->Bits()[0], 0x5A);

  // Other data is not dynamic.
  NiPointer<NiDX9Direct3DTexture> spOther = NiDX9Direct3DTexture::Create(m_spRenderer);
  // The renderer's own entry points are called directly here, because the data belongs to a
  // texture that has no Lock of its own kind. Both foreign data and null are refused.
  EXPECT_EQ(m_spRenderer->LockDynamicTexture(spOther->GetRendererData(), iPitch), nullptr);
  EXPECT_FALSE(m_spRenderer->UnLockDynamicTexture(nullptr));

  // Dropped before a reset, made again after it.
  ASSERT_TRUE(m_spRenderer->Recreate());
  EXPECT_NE(dynamic_cast<NiDX9DynamicTextureData*>(spTexture->GetRendererData()), nullptr);
}

// Covers the other path: without the caps bit the caller writes into a system memory texture, and
// UnLock carries the pixels to the default-pool texture with UpdateTexture.
TEST_F(TextureKindsTest, DynamicTextureWithoutDeviceSupportWritesASystemMemoryTwin) {
  CreateRenderer(false);
  NiPointer<NiDynamicTexture> spTexture = NiDynamicTexture::Create(4, 4, m_spRenderer, OpaqueTruePrefs());
  ASSERT_NE(spTexture, nullptr);
  auto* pkData = dynamic_cast<NiDX9DynamicTextureData*>(spTexture->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  IDirect3DTexture9* pkTwin = pkData->GetSystemMemoryTexture();
  ASSERT_NE(pkTwin, nullptr);
  EXPECT_EQ(pkTwin->GetPool(), uint32_t(D3DPOOL_SYSTEMMEM));
  auto* pkTexture = static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture());
  EXPECT_EQ(pkTexture->GetPool(), uint32_t(D3DPOOL_DEFAULT));
  EXPECT_EQ(pkTexture->GetUsage(), 0u);

  // Written into the twin; the device texture gets it on UnLock.
  int32_t iPitch = 0;
  auto* pucPixels = static_cast<uint8_t*>(spTexture->Lock(iPitch));
  ASSERT_NE(pucPixels, nullptr);
  const uint8_t aucPixel[4] = {0x11, 0x22, 0x33, 0xFF};
  // Writing one row down puts the pitch to use: a wrong pitch would place the pixel elsewhere,
  // which a write to pixel (0, 0) could not show.
  std::memcpy(pucPixels + iPitch, aucPixel, 4);  // pixel (0, 1)
  EXPECT_EQ(pkTwin->Surface(0, 0)->Bits()[iPitch], 0x11);
  // Before UnLock the device texture must still lack the pixel, which proves that Lock handed out
  // the twin's memory.
  EXPECT_NE(pkTexture->Surface(0, 0)->Bits()[iPitch], 0x11);
  ASSERT_TRUE(spTexture->UnLock());
  // Row 1 is found with the device texture's own pitch, since the two textures need not pad their
  // rows alike.
  EXPECT_EQ(std::memcmp(pkTexture->Surface(0, 0)->Bits() + pkTexture->Surface(0, 0)->Pitch(), aucPixel, 4), 0);

  // A failed transfer answers false but leaves the texture unlocked, so it
  // can be locked again.
  ASSERT_NE(spTexture->Lock(iPitch), nullptr);
  // Armed once the lock is held, so it meets the transfer in UnLock. It is spent on that one call:
  // the last UnLock below succeeds without anything being disarmed.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::UpdateTexture);
  EXPECT_FALSE(spTexture->UnLock());
  EXPECT_NE(g_kTextureKindMessages.find("NiDX9Renderer::UnLockDynamicTexture Failed> UpdateTexture"),
            std::string::npos);
  EXPECT_FALSE(pkData->IsLocked());
  EXPECT_NE(spTexture->Lock(iPitch), nullptr);
  EXPECT_TRUE(spTexture->UnLock());
}

// Goes through the ways creation and locking can fail. A refused creation answers null, and a
// refused lock must leave the texture as if it had not been tried.
TEST_F(TextureKindsTest, DynamicTextureRefusals) {
  CreateRenderer(true);
  // The last argument asks for a tiled texture, which is refused even though the size and the
  // preferences are good.
  EXPECT_EQ(NiDynamicTexture::Create(8, 8, m_spRenderer, OpaqueTruePrefs(), true), nullptr);
  EXPECT_NE(g_kTextureKindMessages.find("Can not create a tiled dynamic texture"), std::string::npos);
  EXPECT_EQ(NiDynamicTexture::Create(0, 8, m_spRenderer, OpaqueTruePrefs()), nullptr);
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateTexture);
  EXPECT_EQ(NiDynamicTexture::Create(8, 8, m_spRenderer, OpaqueTruePrefs()), nullptr);
  EXPECT_NE(g_kTextureKindMessages.find("NiDX9DynamicTextureData::CreateSurf> Failed CreateImageSurface"),
            std::string::npos);
  // A failed lock leaves the pitch 0 and the texture unlocked.
  NiPointer<NiDynamicTexture> spTexture = NiDynamicTexture::Create(8, 8, m_spRenderer, OpaqueTruePrefs());
  ASSERT_NE(spTexture, nullptr);
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::Lock);
  int32_t iPitch = -1;
  EXPECT_EQ(spTexture->Lock(iPitch), nullptr);
  EXPECT_EQ(iPitch, 0);
  EXPECT_NE(g_kTextureKindMessages.find("NiDX9Renderer::LockDynamicTexture Failed> LockRect"), std::string::npos);
  // False here shows that the failed Lock did not mark the texture as locked.
  EXPECT_FALSE(spTexture->UnLock());
}

// Checks that size, levels, format and byte count are read from the Direct3D texture itself, and
// that references balance when the wrapped texture is replaced or dropped.
TEST_F(TextureKindsTest, TexturesAroundDirect3DTexturesAreDescribedFromTheirLevels) {
  CreateRenderer(true);
  IDirect3DTexture9* pkTexture = ManagedTexture(8, 4, 3, D3DFMT_A8R8G8B8);
  NiPointer<NiTexture> spTexture = m_spRenderer->CreateNiTextureFromD3DTexture(pkTexture);
  ASSERT_NE(spTexture, nullptr);
  EXPECT_EQ(spTexture->GetWidth(), 8u);
  EXPECT_EQ(spTexture->GetHeight(), 4u);
  auto* pkData = dynamic_cast<NiDX9TextureData*>(spTexture->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetD3DTexture(), pkTexture);
  EXPECT_EQ(pkData->GetLevels(), 3u);
  EXPECT_EQ(pkData->GetD3DFormat(), uint32_t(D3DFMT_A8R8G8B8));
  // The levels are 8x4, 4x2 and 2x1, so 32 + 8 + 2 = 42 pixels of 4 bytes, 168 bytes in all.
  EXPECT_EQ(pkData->GetByteSize(), (8u * 4 + 4 * 2 + 2 * 1) * 4);
  EXPECT_EQ(TextureKindRefs(pkTexture), 2u);  // ours and the data's

  // A cube: six faces in the byte size.
  IDirect3DCubeTexture9* pkCube = nullptr;
  ASSERT_EQ(m_pkDevice->CreateCubeTexture(4, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &pkCube, nullptr), D3D_OK);
  // The NiTexture stays the same object while its renderer data is replaced, so pkData must be
  // read again before its next use.
  ASSERT_TRUE(m_spRenderer->RecreateDirect3DTexture(spTexture, pkCube));
  pkData = dynamic_cast<NiDX9TextureData*>(spTexture->GetRendererData());
  EXPECT_EQ(pkData->GetD3DTexture(), pkCube);
  // 16 pixels of 4 bytes are 64 bytes a face, 384 for the six.
  EXPECT_EQ(pkData->GetByteSize(), 4u * 4 * 4 * 6);
  EXPECT_EQ(spTexture->GetWidth(), 4u);
  EXPECT_EQ(TextureKindRefs(pkTexture), 1u);  // the old data let go

  // Refusals: null, another kind of texture, a palettised texture (the old
  // data stays).
  EXPECT_EQ(m_spRenderer->CreateNiTextureFromD3DTexture(nullptr), nullptr);
  EXPECT_FALSE(m_spRenderer->RecreateDirect3DTexture(spTexture, nullptr));
  EXPECT_FALSE(m_spRenderer->RecreateDirect3DTexture(nullptr, pkTexture));
  NiPointer<NiDynamicTexture> spDynamic = NiDynamicTexture::Create(4, 4, m_spRenderer, OpaqueTruePrefs());
  // A dynamic texture has renderer data of its own kind, so it cannot be turned into a wrapper
  // around a foreign texture.
  EXPECT_FALSE(m_spRenderer->RecreateDirect3DTexture(spDynamic, pkTexture));
  IDirect3DTexture9* pkPalettised = nullptr;
  // A device may refuse palettised textures, so these checks run only when it makes one.
  if (m_pkDevice->CreateTexture(4, 4, 1, 0, D3DFMT_P8, D3DPOOL_MANAGED, &pkPalettised, nullptr) == D3D_OK) {
    EXPECT_EQ(m_spRenderer->CreateNiTextureFromD3DTexture(pkPalettised), nullptr);
    EXPECT_FALSE(m_spRenderer->RecreateDirect3DTexture(spTexture, pkPalettised));
    EXPECT_EQ(dynamic_cast<NiDX9TextureData*>(spTexture->GetRendererData())->GetD3DTexture(), pkCube);
    // A count of 1 shows that neither refused call kept a reference.
    EXPECT_EQ(TextureKindRefs(pkPalettised), 1u);
    pkPalettised->Release();
  }
  // The wrapper is dropped first, so the final Release calls can reach 0. A higher result would
  // mean the renderer data still held a reference to the cube or the first texture.
  spTexture = nullptr;
  EXPECT_EQ(pkCube->Release(), 0u);
  EXPECT_EQ(pkTexture->Release(), 0u);
}

// Follows who owns the surface references as a record is created, given another surface and
// emptied, then does the basic checks for a depth stencil record.
TEST_F(TextureKindsTest, Direct3DBufferRecordsWrapAndReplaceSurfaces) {
  CreateRenderer(true);
  IDirect3DTexture9* pkTexture = ManagedTexture(16, 8, 2, D3DFMT_R5G6B5);
  IDirect3DSurface9* pkLevel0 = nullptr;
  IDirect3DSurface9* pkLevel1 = nullptr;
  // GetSurfaceLevel hands out a reference, and the test releases neither of the two itself: the
  // record takes them over. A surface of a texture shares its reference count, so a leak would
  // show in the texture's last Release.
  ASSERT_EQ(pkTexture->GetSurfaceLevel(0, &pkLevel0), D3D_OK);
  ASSERT_EQ(pkTexture->GetSurfaceLevel(1, &pkLevel1), D3D_OK);
  Ni2DBuffer* pkBuffer = nullptr;
  // Create returns the record and passes the new buffer out through its second argument.
  NiDX9Direct3DBufferData* pkRecord = NiDX9Direct3DBufferData::Create(pkLevel0, pkBuffer);
  ASSERT_NE(pkRecord, nullptr);
  // Holding the buffer keeps the record alive as well, since the buffer owns its renderer data.
  // pkRecord must not be used after spBuffer is cleared.
  NiPointer<Ni2DBuffer> spBuffer = pkBuffer;
  EXPECT_EQ(pkBuffer->GetWidth(), 16u);
  EXPECT_EQ(pkBuffer->GetHeight(), 8u);
  EXPECT_EQ(pkRecord->GetSurface(), pkLevel0);
  // The record describes its surface with an engine pixel format, and turning that back into a
  // Direct3D format must give the surface's own.
  EXPECT_EQ(NiDX92DBufferData::GetD3DFormat(*pkRecord->GetPixelFormat()), D3DFMT_R5G6B5);
  ASSERT_TRUE(pkRecord->SetSurface(pkLevel1));
  EXPECT_EQ(pkRecord->GetSurface(), pkLevel1);
  // Null answers false and still takes effect: the old surface is let go and the pixel format
  // cleared, as the next two checks show.
  EXPECT_FALSE(pkRecord->SetSurface(nullptr));
  EXPECT_EQ(pkRecord->GetSurface(), nullptr);
  EXPECT_EQ(pkRecord->GetPixelFormat(), nullptr);
  spBuffer = nullptr;
  EXPECT_EQ(pkTexture->Release(), 0u);  // both surface references were let go

  IDirect3DSurface9* pkDepth = nullptr;
  ASSERT_EQ(m_pkDevice->CreateDepthStencilSurface(8, 8, D3DFMT_D24S8, 0, 0, 1, &pkDepth, nullptr), D3D_OK);
  Ni2DBuffer* pkDepthBuffer = nullptr;
  NiDX9Direct3DDepthStencilBufferData* pkDepthRecord =
      NiDX9Direct3DDepthStencilBufferData::Create(pkDepth, pkDepthBuffer);
  ASSERT_NE(pkDepthRecord, nullptr);
  NiPointer<Ni2DBuffer> spDepthBuffer = pkDepthBuffer;
  // D24S8 has both depth and stencil bits, so both questions are answered with true.
  EXPECT_TRUE(pkDepthRecord->HasValidDepthBuffer());
  EXPECT_TRUE(pkDepthRecord->HasValidStencilBuffer());
  EXPECT_TRUE(pkDepthRecord->SetDepthTarget(m_pkDevice));
  // Read from the device's own state, so the check does not rest on the return value of
  // SetDepthTarget alone.
  EXPECT_EQ(m_pkDevice->State().pkDepthStencil, pkDepth);
  EXPECT_EQ(NiDX9Direct3DBufferData::Create(nullptr, pkBuffer), nullptr);
}

// Gives the faces distinct bytes so that a swapped face, row or pixel shows up, then checks how a
// cube with wrong dimensions is reported.
TEST_F(TextureKindsTest, PersistentCubeMapFacesAreCopiedAsTheyAre) {
  CreateRenderer(true);
  NiPointer<NiSourceCubeMap> spCube = new NiSourceCubeMap;
  auto* pkPersistent = new NiPersistentSrcTextureRendererData(spCube, 2, 2, 6, 1, 4, NiPixelFormatDesc::FMT_A8R8G8B8,
                                                              nullptr, NiPersistentSrcTextureRendererData::NI_DX9);
  // Face f: four pixels B, G, R, A = (f, 0x40, 0x80, 0xFF), (0x10 + f, ...).
  for (uint32_t uiFace = 0; uiFace < 6; ++uiFace) {
    const uint8_t aucFace[16] = {uint8_t(uiFace),        0x40, 0x80, 0xFF, uint8_t(0x10 + uiFace), 0x41, 0x81, 0xFF,
                                 uint8_t(0x20 + uiFace), 0x42, 0x82, 0xFF, uint8_t(0x30 + uiFace), 0x43, 0x83, 0xFF};
    std::memcpy(pkPersistent->GetPixels(0, uiFace), aucFace, sizeof(aucFace));
  }
  spCube->SetPersistentSourceRendererData(pkPersistent);
  ASSERT_TRUE(m_spRenderer->CreateSourceCubeMapRendererData(spCube));
  auto* pkData = dynamic_cast<NiDX9SourceCubeMapData*>(spCube->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_FALSE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetD3DFormat(), uint32_t(D3DFMT_A8R8G8B8));
  // A face is 2x2 pixels of 4 bytes, 16 bytes, and there are six.
  EXPECT_EQ(pkData->GetByteSize(), 16u * 6);
  auto* pkCube = static_cast<IDirect3DCubeTexture9*>(pkData->GetD3DTexture());
  const IDirect3DSurface9* pkFace4 = pkCube->Surface(4, 0);
  // Row 1 holds the third and fourth pixels of face 4, so their first bytes are 0x20 + 4 = 0x24
  // and 0x30 + 4 = 0x34.
  const uint8_t aucRow1[8] = {0x24, 0x42, 0x82, 0xFF, 0x34, 0x43, 0x83, 0xFF};
  EXPECT_EQ(std::memcmp(pkFace4->Bits() + pkFace4->Pitch(), aucRow1, 8), 0);

  // Faces that are not square show the error cube.
  NiPointer<NiSourceCubeMap> spWide = new NiSourceCubeMap;
  spWide->SetPersistentSourceRendererData(new NiPersistentSrcTextureRendererData(
      spWide, 4, 2, 6, 1, 4, NiPixelFormatDesc::FMT_A8R8G8B8, nullptr, NiPersistentSrcTextureRendererData::NI_DX9));
  // The call succeeds even for a bad cube, because the error cube is valid renderer data. The
  // fault is told by the error code, not by the return value.
  ASSERT_TRUE(m_spRenderer->CreateSourceCubeMapRendererData(spWide));
  EXPECT_EQ(static_cast<NiDX9SourceCubeMapData*>(spWide->GetRendererData())->GetErrorCode(),
            NiTexture::ERROR_CUBEMAP_BAD_DIMENSIONS);
}

// Creating the block by its name gives the renderer's subclass while a renderer runs and the plain
// class once it is gone.
TEST_F(TextureKindsTest, PersistentDataBlocksBecomeTheRenderersClassWhileItRuns) {
  CreateRenderer(true);
  NiPointer<NiObject> spRead = NiNIFStream::CreateObjectByName("NiPersistentSrcTextureRendererData");
  auto* pkData = NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(spRead.operator NiObject*());
  ASSERT_NE(pkData, nullptr);
  // The subclass reports the base's type record as its stream type, although its own class is a
  // different one.
  EXPECT_EQ(pkData->GetStreamType(), &NiPersistentSrcTextureRendererData::ms_kTypeRecord);
  NiPointer<NiObject> spSame = NiDX9PersistentSrcTextureRendererData::CreateObject();
  NiPointer<NiObject> spBase = new NiPersistentSrcTextureRendererData;
  EXPECT_TRUE(pkData->IsEqual(spSame));
  EXPECT_FALSE(pkData->IsEqual(spBase));  // equal as the base, another class

  // Dropping the last reference ends the renderer, and the same name must then give the plain
  // class again.
  m_spRenderer = nullptr;
  spRead = NiNIFStream::CreateObjectByName("NiPersistentSrcTextureRendererData");
  EXPECT_EQ(spRead->GetTypeRecord(), &NiPersistentSrcTextureRendererData::ms_kTypeRecord);
}

// A DDS file of two levels: "DDS ", the 124-byte header (flags with the mip
// count, height 2, width 2, pitch, depth, 2 levels, 11 reserved words, the
// pixel format: 32, flags, four-character code, bits, red, green, blue,
// alpha masks; caps 1-4, reserved), then 4 + 1 pixels of the format.
vtest::Bytes DirectLoadDds(uint32_t uiPixelFlags, uint32_t uiBits, uint32_t uiRed, uint32_t uiAlpha) {
  vtest::Bytes kOut = vtest::TextBytes("DDS ");
  for (uint32_t uiWord : {124u, 0x21007u, 2u, 2u, 0u, 0u, 2u}) vtest::PutU32(kOut, uiWord);
  for (int i = 0; i < 11; ++i) vtest::PutU32(kOut, 0);
  // The green and blue masks are the red one shifted down: 0xFF0000 gives 0xFF00 and 0xFF. A red
  // mask of 0 makes all three 0, as the bump file needs.
  for (uint32_t uiWord : {32u, uiPixelFlags, 0u, uiBits, uiRed, uiRed >> 8, uiRed >> 16, uiAlpha, 0x401008u, 0u, 0u,
                          0u, 0u})
    vtest::PutU32(kOut, uiWord);
  // Level 0 has 2x2 pixels and level 1 has one, five in all: 20 bytes at 32 bits, 10 at 16.
  const uint32_t uiBytes = uiBits / 8 * 5;
  // The bytes count up from 0x10, so a byte's value tells its offset in the pixel data and a test
  // can see where a level began.
  for (uint32_t i = 0; i < uiBytes; ++i) kOut.push_back(static_cast<uint8_t>(0x10 + i));
  return kOut;
}

// Tells a direct load from the normal path by its results: the file's own format and both of its
// levels are kept, whatever the preferences ask.
TEST_F(TextureKindsTest, TexturesAskingForItAreLoadedDirectlyFromTheirFiles) {
  CreateRenderer(true);
  vtest::TempDir kDir;
  const vtest::Bytes kArgb = DirectLoadDds(0x41, 32, 0xFF0000, 0xFF000000);
  vtest::WriteFile(kDir.Path() + "/direct.dds", std::string(kArgb.begin(), kArgb.end()));
  NiTexture::FormatPrefs kPrefs = OpaqueTruePrefs();  // no mipmaps asked: only a direct load keeps two levels
  NiPointer<NiSourceTexture> spTexture =
      NiSourceTexture::Create(NiFixedString((kDir.Path() + "/direct.dds").c_str()), kPrefs, true);
  ASSERT_NE(spTexture, nullptr);
  // Makes the renderer data now, without waiting for the texture to be drawn.
  ASSERT_TRUE(m_spRenderer->PrecacheTexture(spTexture));
  auto* pkData = dynamic_cast<NiDX9SourceTextureData*>(spTexture->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_FALSE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetLevels(), 2u);
  EXPECT_TRUE(pkData->IsMipmapped());
  EXPECT_EQ(pkData->GetD3DFormat(), uint32_t(D3DFMT_A8R8G8B8));
  // Four pixels and one pixel of 4 bytes, 20 bytes.
  EXPECT_EQ(pkData->GetByteSize(), 5u * 4);
  auto* pkD3D = static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture());
  EXPECT_EQ(pkD3D->Surface(0, 1)->Bits()[0], 0x10 + 16);  // level 1 follows the four pixels of level 0

  // A bump-map preference takes only bump formats from a direct load.
  const vtest::Bytes kBump = DirectLoadDds(0x80000, 16, 0, 0);
  vtest::WriteFile(kDir.Path() + "/bump.dds", std::string(kBump.begin(), kBump.end()));
  // Layout 4 is the bump-map preference. It decides the outcome for the two textures that follow,
  // one from a bump file and one from the 8888 file used above.
  kPrefs.m_ePixelLayout = 4;
  NiPointer<NiSourceTexture> spBump =
      NiSourceTexture::Create(NiFixedString((kDir.Path() + "/bump.dds").c_str()), kPrefs, true);
  ASSERT_TRUE(m_spRenderer->PrecacheTexture(spBump));
  EXPECT_EQ(dynamic_cast<NiDX9SourceTextureData*>(spBump->GetRendererData())->GetD3DFormat(),
            uint32_t(D3DFMT_V8U8));
  // An 8888 file is left to the normal path (here the error image: the
  // test's image converter reads no DDS), never loaded as it is.
  NiPointer<NiSourceTexture> spNotBump =
      NiSourceTexture::Create(NiFixedString((kDir.Path() + "/direct.dds").c_str()), kPrefs, true);
  // The return value is left unchecked, since what matters is the format of the data that results.
  m_spRenderer->PrecacheTexture(spNotBump);
  auto* pkNotBump = dynamic_cast<NiDX9SourceTextureData*>(spNotBump->GetRendererData());
  ASSERT_NE(pkNotBump, nullptr);
  EXPECT_NE(pkNotBump->GetD3DFormat(), uint32_t(D3DFMT_A8R8G8B8));
}

// Repeats the direct load for a volume, where the depth enters both the byte size and the place of
// a slice, then wraps a volume made on the device.
TEST_F(TextureKindsTest, VolumeImagesAreLoadedDirectlyAndDescribedWithTheirDepth) {
  CreateRenderer(true);
  // A 2x2x2 A8R8G8B8 volume of two levels: the header as above with the
  // depth flag (0x800000), depth 2 and the volume caps (0x200000), then
  // 8 + 1 pixels.
  vtest::Bytes kVolume = vtest::TextBytes("DDS ");
  for (uint32_t uiWord : {124u, 0x821007u, 2u, 2u, 0u, 2u, 2u}) vtest::PutU32(kVolume, uiWord);
  for (int i = 0; i < 11; ++i) vtest::PutU32(kVolume, 0);
  for (uint32_t uiWord : {32u, 0x41u, 0u, 32u, 0xFF0000u, 0xFF00u, 0xFFu, 0xFF000000u, 0x401008u, 0x200000u, 0u, 0u,
                          0u})
    vtest::PutU32(kVolume, uiWord);
  // Nine pixels of 4 bytes are 36 bytes, counting up from 0x40 to 0x63.
  for (uint32_t i = 0; i < 9 * 4; ++i) kVolume.push_back(static_cast<uint8_t>(0x40 + i));
  vtest::TempDir kDir;
  vtest::WriteFile(kDir.Path() + "/volume.dds", std::string(kVolume.begin(), kVolume.end()));
  NiPointer<NiSourceTexture> spTexture =
      NiSourceTexture::Create(NiFixedString((kDir.Path() + "/volume.dds").c_str()), OpaqueTruePrefs(), true);
  ASSERT_TRUE(m_spRenderer->PrecacheTexture(spTexture));
  auto* pkData = dynamic_cast<NiDX9SourceTextureData*>(spTexture->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_FALSE(pkData->IsErrorImage());
  // Fatal on a mismatch, because the cast to a volume texture further down relies on it.
  ASSERT_EQ(pkData->GetD3DTexture()->GetType(), D3DRTYPE_VOLUMETEXTURE);
  EXPECT_EQ(pkData->GetLevels(), 2u);
  EXPECT_EQ(pkData->GetD3DFormat(), uint32_t(D3DFMT_A8R8G8B8));
  EXPECT_EQ(pkData->GetByteSize(), (2u * 2 * 2 + 1) * 4);  // each level times its depth
  auto* pkD3D = static_cast<IDirect3DVolumeTexture9*>(pkData->GetD3DTexture());
  // A slice of 2x2 pixels is 16 bytes, so slice 1 begins with 0x50. SlicePitch finds it even if
  // the slices are padded in memory.
  EXPECT_EQ(pkD3D->Volume(0)->Bits()[pkD3D->Volume(0)->SlicePitch()], 0x40 + 16);  // slice 1 follows four pixels
  // Level 1 comes after the 8 pixels, 32 bytes, of level 0 and so begins with 0x60.
  EXPECT_EQ(pkD3D->Volume(1)->Bits()[0], 0x40 + 32);

  // A texture around a Direct3D volume texture is described the same way.
  IDirect3DVolumeTexture9* pkOwn = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(8, 4, 4, 2, 0, D3DFMT_R5G6B5, D3DPOOL_MANAGED, &pkOwn, nullptr), D3D_OK);
  NiPointer<NiTexture> spAround = m_spRenderer->CreateNiTextureFromD3DTexture(pkOwn);
  ASSERT_NE(spAround, nullptr);
  EXPECT_EQ(spAround->GetWidth(), 8u);
  EXPECT_EQ(spAround->GetHeight(), 4u);
  // Level 0 has 8x4x4 = 128 pixels and level 1 has 4x2x2 = 16. At 2 bytes a pixel that is 288
  // bytes.
  EXPECT_EQ(dynamic_cast<NiDX9TextureData*>(spAround->GetRendererData())->GetByteSize(), (8u * 4 * 4 + 4 * 2 * 2) * 2);
  spAround = nullptr;
  EXPECT_EQ(pkOwn->Release(), 0u);
}

}  // namespace
