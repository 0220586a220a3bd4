/*
 * Creates textures through a real renderer object running on a simulated Direct3D 9 machine, then
 * inspects the device texture, error code and format each one receives. Most tests set the
 * machine's texture caps first, create a texture, and read its renderer data back, locking device
 * levels to see which source bytes arrived. The machine, the message callback and the image
 * converter are shared by the process, so tests restore what they replace. A few tests call the
 * static format and file functions directly and need no renderer of their own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/NiDX9SourceTextureData.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiPersistentSrcTextureRendererData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "testing/TempDir.h"

namespace {

// A rendered texture that has no device data yet.
struct TextureDataTestTarget : NiRenderedTexture {};

// The callback is a plain function pointer without a context argument, so the text has to gather
// in a global. It grows across tests, and a test that searches it clears it first.
std::string g_kTextureMessages;
void CollectTextureMessage(const char* pcText) { g_kTextureMessages += pcText; }

// There is no SetUp that makes the renderer: the caps must be fixed before creation and differ
// between tests, so each test that needs a renderer calls CreateWithTextureCaps itself.
class TextureDataTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Detached first, so nothing reported while the renderer goes down is still collected.
    NiSetMessageCallback(nullptr);
    // The renderer reference has to go before Direct3D is shut down, and the machine is reset last
    // so that caps added by one test do not reach the next.
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  // A renderer on a machine whose device has only the texture caps given
  // (0 keeps the default).
  void CreateWithTextureCaps(uint32_t uiExtraTextureCaps) {
    // Resetting first matters when a test calls this twice: the flags are added with OR below, so
    // those of the earlier call would otherwise remain.
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureCaps |= uiExtraTextureCaps;
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = 64;
    kParams.uiHeight = 64;
    m_spRenderer = NiDX9Renderer::Create(kParams);
    // ASSERT_NE returns from the enclosing function, which therefore has to return void. The
    // renderer is handed over through the member instead.
    ASSERT_NE(m_spRenderer, nullptr);
  }
  // Each level filled with its own index.
  static NiPixelData* LevelNumberedPixels(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLevels) {
    // The loop asks the object for its level count and fills whole levels, so any single byte of a
    // level tells which level it came from. The caller passes the new object on to a texture.
    auto* pkPixels = new NiPixelData(uiWidth, uiHeight, NiPixelFormatDesc::FMT_A8R8G8B8, uiLevels);
    for (uint32_t uiLevel = 0; uiLevel < pkPixels->GetNumMipmapLevels(); ++uiLevel)
      std::memset(pkPixels->GetPixels(uiLevel, 0), static_cast<int>(uiLevel), pkPixels->GetSizeInBytes(uiLevel));
    return pkPixels;
  }
  // Alpha is fixed at 2, smooth alpha. Callers that need another choice overwrite m_eAlphaFmt
  // afterwards. For uiMip, 1 asks for mip levels and 0 does not.
  static NiTexture::FormatPrefs TruePrefs(uint32_t uiLayout, uint32_t uiMip) {
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = uiLayout;
    kPrefs.m_eAlphaFmt = 2;
    kPrefs.m_eMipMapped = uiMip;
    return kPrefs;
  }
  // The cast is unchecked and fits source textures and source cube maps only; rendered textures
  // are read as NiDX9TextureData instead. A texture without renderer data gives null.
  static NiDX9SourceTextureData* DataOf(NiTexture* pkTexture) {
    return static_cast<NiDX9SourceTextureData*>(pkTexture->GetRendererData());
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
};

// Two skipped levels halve each side twice: 256 by 128 becomes 64 by 32, and of nine levels 9 - 2
// = 7 remain.
TEST_F(TextureDataTest, SkippedLevelsShrinkTheTextureAndCopyFromTheFirstKeptLevel) {
  CreateWithTextureCaps(0);
  // The setting must be in place before Create, because the renderer data is built while the
  // texture is being created.
  ASSERT_TRUE(m_spRenderer->SetTextureReloadSetting(2));
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(LevelNumberedPixels(256, 128, 9), TruePrefs(2, 1));
  ASSERT_NE(spTexture, nullptr);
  NiDX9SourceTextureData* pkData = DataOf(spTexture);
  ASSERT_NE(pkData->GetD3DTexture(), nullptr);
  EXPECT_FALSE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetSkippedLevels(), 2u);
  EXPECT_EQ(pkData->GetLevels(), 7u);
  EXPECT_EQ(pkData->GetWidth(), 64u);
  EXPECT_EQ(pkData->GetHeight(), 32u);
  auto* pkTexture = static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture());
  D3DSURFACE_DESC kDesc{};
  ASSERT_EQ(pkTexture->GetLevelDesc(0, &kDesc), D3D_OK);
  EXPECT_EQ(kDesc.Width, 64u);
  EXPECT_EQ(kDesc.Height, 32u);
  EXPECT_EQ(kDesc.Pool, D3DPOOL_MANAGED);
  // Device level 0 holds source level 2, the last device level source level 8.
  for (uint32_t uiLevel : {0u, 6u}) {
    D3DLOCKED_RECT kLocked{};
    ASSERT_EQ(pkTexture->LockRect(uiLevel, &kLocked, nullptr, 0), D3D_OK);
    // Reading one byte is enough, as every byte of a source level holds the same index.
    EXPECT_EQ(static_cast<const uint8_t*>(kLocked.pBits)[0], uiLevel + 2);
    pkTexture->UnlockRect(uiLevel);
  }
  EXPECT_FALSE(pkData->NeedsUpdate());  // the pixels did not change
  m_spRenderer->SetTextureReloadSetting(0);
}

// A 4 by 4 image has levels of 4, 2 and 1 texels a side. Asking to skip five is cut to 3 - 1 = 2,
// which leaves the single 1 by 1 level.
TEST_F(TextureDataTest, SkipNeverDropsTheLastLevel) {
  CreateWithTextureCaps(0);
  ASSERT_TRUE(m_spRenderer->SetTextureReloadSetting(5));
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(LevelNumberedPixels(4, 4, 3), TruePrefs(2, 1));
  NiDX9SourceTextureData* pkData = DataOf(spTexture);
  EXPECT_EQ(pkData->GetSkippedLevels(), 2u);
  EXPECT_EQ(pkData->GetLevels(), 1u);
  EXPECT_EQ(pkData->GetWidth(), 1u);
  m_spRenderer->SetTextureReloadSetting(0);
}

// A single-level image mipmapped at upload (by the program's converter,
// which makes the levels): the skipped level is one made from it, and the
// device texture takes that level's size (not the source's, which has no
// such level).
TEST_F(TextureDataTest, ASkipReachesIntoTheLevelsMadeFromASingleLevelImage) {
  CreateWithTextureCaps(0);
  // This reference keeps the earlier converter alive while the replacement is installed, so it can
  // be put back below.
  const NiPointer<NiBaseImageConverter> spPrevious = NiBaseImageConverter::GetImageConverter();
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  g_kTextureMessages.clear();
  NiSetMessageCallback(&CollectTextureMessage);
  // From 4 by 4 the full chain is 4, 2, 1. Skipping one level leaves two, starting at 2 by 2.
  ASSERT_TRUE(m_spRenderer->SetTextureReloadSetting(1));
  // Red, green, blue, alpha bytes, as the image readers give them.
  NiPointer<NiPixelData> spPixels = new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8B8G8R8, 1);
  std::memset(spPixels->GetPixels(0, 0), 0x7F, spPixels->GetSizeInBytes(0));
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(spPixels, TruePrefs(2, 1));
  // The setting and the converter are put back ahead of the checks on the texture: a failed ASSERT
  // leaves the test at once, and later tests would then run with the replaced converter.
  m_spRenderer->SetTextureReloadSetting(0);
  NiBaseImageConverter::SetImageConverter(spPrevious);
  ASSERT_NE(spTexture, nullptr);
  NiDX9SourceTextureData* pkData = DataOf(spTexture);
  ASSERT_NE(pkData->GetD3DTexture(), nullptr) << g_kTextureMessages;
  // The collected text is streamed into the failure output, so a failing upload shows its own
  // message.
  EXPECT_EQ(g_kTextureMessages.find("CreateImageSurface"), std::string::npos) << g_kTextureMessages;
  EXPECT_EQ(pkData->GetSkippedLevels(), 1u);
  EXPECT_EQ(pkData->GetLevels(), 2u);
  EXPECT_EQ(pkData->GetWidth(), 2u);
  EXPECT_EQ(pkData->GetHeight(), 2u);
  D3DSURFACE_DESC kDesc{};
  ASSERT_EQ(static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture())->GetLevelDesc(0, &kDesc), D3D_OK);
  EXPECT_EQ(kDesc.Width, 2u);
}

// The same 100 by 60 image is loaded under two sets of caps. The first accepts its size with
// limits, the second refuses it.
TEST_F(TextureDataTest, NonPowerOfTwoSizes) {
  // Conditional support only: one level, and compressed layouts read as true colour.
  CreateWithTextureCaps(D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL);
  // The preferences ask for a compressed layout and mip levels. Neither is granted, while the
  // width of 100 is kept rather than rounded to a power of two.
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(LevelNumberedPixels(100, 60, 1), TruePrefs(3, 1));
  NiDX9SourceTextureData* pkData = DataOf(spTexture);
  ASSERT_NE(pkData->GetD3DTexture(), nullptr);
  EXPECT_FALSE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetLevels(), 1u);
  EXPECT_FALSE(pkData->GetPixelFormat().IsCompressed());
  EXPECT_EQ(pkData->GetWidth(), 100u);

  // Without any support the error image of bad dimensions stands in.
  m_spRenderer = nullptr;
  // Both the renderer and the texture are released before the next call shuts Direct3D down and
  // rebuilds the machine with different caps.
  spTexture = nullptr;
  CreateWithTextureCaps(D3DPTEXTURECAPS_POW2);
  spTexture = NiSourceTexture::Create(LevelNumberedPixels(100, 60, 1), TruePrefs(2, 1));
  // The earlier pointer belonged to the released texture, so the data must be fetched again.
  pkData = DataOf(spTexture);
  EXPECT_TRUE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetErrorCode(), NiTexture::ERROR_BAD_DIMENSIONS);
  EXPECT_EQ(pkData->GetLevels(), 1u);
  EXPECT_NE(pkData->GetD3DTexture(), nullptr);
  // The error image uses the renderer's default texture format instead of one matched to the
  // source pixels.
  EXPECT_EQ(pkData->GetPixelFormat().GetRendererFormat(),
            m_spRenderer->GetDefaultTextureFormat(0)->GetRendererFormat());
}

// A missing file does not make Create fail. The texture exists with an error image, and the cause
// is found in the error code and the message.
TEST_F(TextureDataTest, MissingFileShowsTheErrorImageAndNamesTheFile) {
  CreateWithTextureCaps(0);
  g_kTextureMessages.clear();
  // Installed before Create, since the message is sent while the texture is being made.
  NiSetMessageCallback(&CollectTextureMessage);
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(NiFixedString("nowhere/missing.tga"), TruePrefs(2, 1));
  ASSERT_NE(spTexture, nullptr);
  NiDX9SourceTextureData* pkData = DataOf(spTexture);
  EXPECT_TRUE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetErrorCode(), NiTexture::ERROR_FILE_NOT_FOUND);
  // The searched text stops before the slash, so the check does not depend on which path separator
  // the message prints.
  EXPECT_NE(g_kTextureMessages.find("Failed to find texture nowhere"), std::string::npos) << g_kTextureMessages;
}

TEST_F(TextureDataTest, PersistentDataIsCopiedAsItIs) {
  CreateWithTextureCaps(0);
  // A bare texture has neither pixels nor a file name, which leaves the persistent data attached
  // below as its only source.
  NiPointer<NiSourceTexture> spTexture = new NiSourceTexture;
  auto* pkPersistent = new NiPersistentSrcTextureRendererData(spTexture, 8, 8, 1, 4, 4, NiPixelFormatDesc::FMT_A8R8G8B8,
                                                              nullptr, NiPersistentSrcTextureRendererData::NI_DX9);
  // Four levels take 8 by 8 down to 1 by 1, filled with 0x10 to 0x13 so that each can be
  // recognised after the copy.
  for (uint32_t uiLevel = 0; uiLevel < 4; ++uiLevel)
    std::memset(pkPersistent->GetPixels(uiLevel, 0), 0x10 + static_cast<int>(uiLevel), pkPersistent->GetSizeInBytes(uiLevel));
  spTexture->SetPersistentSourceRendererData(pkPersistent);
  // The persistent data must already be attached here, because this call builds the device texture
  // from it.
  ASSERT_TRUE(spTexture->CreateRendererData());
  NiDX9SourceTextureData* pkData = DataOf(spTexture);
  ASSERT_FALSE(pkData->IsErrorImage());
  EXPECT_EQ(pkData->GetLevels(), 4u);
  EXPECT_EQ(pkData->GetD3DFormat(), D3DFMT_A8R8G8B8);
  auto* pkTexture = static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture());
  D3DLOCKED_RECT kLocked{};
  // The last level is the one checked: level 3 was filled with 0x10 + 3 = 0x13, so the copy must
  // have run through the whole chain.
  ASSERT_EQ(pkTexture->LockRect(3, &kLocked, nullptr, 0), D3D_OK);
  EXPECT_EQ(static_cast<const uint8_t*>(kLocked.pBits)[0], 0x13);
  pkTexture->UnlockRect(3);

  // A format the device table does not hold shows the error image.
  NiPointer<NiSourceTexture> spOther = new NiSourceTexture;
  spOther->SetPersistentSourceRendererData(new NiPersistentSrcTextureRendererData(
      spOther, 8, 8, 1, 1, 3, NiPixelFormatDesc::FMT_B8G8R8, nullptr, NiPersistentSrcTextureRendererData::NI_DX9));
  // Creation still reports success for the three-byte format, since an error image counts as
  // renderer data. Only the error code tells the two outcomes apart.
  ASSERT_TRUE(spOther->CreateRendererData());
  EXPECT_EQ(DataOf(spOther)->GetErrorCode(), NiTexture::ERROR_NO_CONVERTER);
}

// Follows one render target through creation, a device reset and a purge, then contrasts it with a
// source texture, whose data can be rebuilt from its pixels.
TEST_F(TextureDataTest, RenderedTexturesAreTargetsAndSurviveAReset) {
  CreateWithTextureCaps(0);
  NiPointer<NiRenderedTexture> spTarget = NiRenderedTexture::Create(16, 8, m_spRenderer);
  ASSERT_NE(spTarget, nullptr);
  auto* pkData = static_cast<NiDX9TextureData*>(spTarget->GetRendererData());
  ASSERT_NE(pkData->GetD3DTexture(), nullptr);
  EXPECT_EQ(pkData->GetKind(), NiDX9TextureData::KIND_RENDERED);
  D3DSURFACE_DESC kDesc{};
  static_cast<IDirect3DTexture9*>(pkData->GetD3DTexture())->GetLevelDesc(0, &kDesc);
  EXPECT_EQ(kDesc.Usage, D3DUSAGE_RENDERTARGET);
  // Direct3D 9 allows render targets in the default pool only, and resources there must be
  // released before a device reset can succeed.
  EXPECT_EQ(kDesc.Pool, D3DPOOL_DEFAULT);
  EXPECT_EQ(kDesc.Width, 16u);
  EXPECT_NE(spTarget->GetBuffer()->GetRendererData(), nullptr);
  // The default-pool texture goes before the reset and comes back after it.
  ASSERT_TRUE(m_spRenderer->Recreate());
  // Fetched again rather than reusing pkData, because the data may have been replaced during the
  // reset.
  auto* pkAgain = static_cast<NiDX9TextureData*>(spTarget->GetRendererData());
  ASSERT_NE(pkAgain, nullptr);
  EXPECT_NE(pkAgain->GetD3DTexture(), nullptr);
  // The colour buffer carries renderer data of its own, which has to come back together with the
  // texture's.
  EXPECT_NE(spTarget->GetBuffer()->GetRendererData(), nullptr);

  // Purged, the data leaves the colour buffer too; precaching makes source data again.
  EXPECT_TRUE(m_spRenderer->PurgeTextureRendererData(spTarget));
  EXPECT_EQ(spTarget->GetRendererData(), nullptr);
  EXPECT_EQ(spTarget->GetBuffer()->GetRendererData(), nullptr);
  // Made after the target was purged, so that the next call has a source texture with live data to
  // drop.
  NiPointer<NiSourceTexture> spSource = NiSourceTexture::Create(LevelNumberedPixels(4, 4, 1), TruePrefs(2, 0));
  EXPECT_TRUE(m_spRenderer->PurgeAllTextures(false));
  EXPECT_EQ(spSource->GetRendererData(), nullptr);
  // Precaching can rebuild this data because the texture object still has its source pixels.
  EXPECT_TRUE(m_spRenderer->PrecacheTexture(spSource));
  EXPECT_NE(spSource->GetRendererData(), nullptr);
  EXPECT_FALSE(m_spRenderer->PrecacheTexture(spTarget));  // rendered data is not made on demand
}

TEST_F(TextureDataTest, CubeMapsCopyEveryFaceOrShowTheErrorCube) {
  CreateWithTextureCaps(0);
  // The last argument gives the pixel data six faces, each with one level.
  auto* pkFaces = new NiPixelData(8, 8, NiPixelFormatDesc::FMT_A8R8G8B8, 1, 6);
  // The faces are filled with 0x20 to 0x25, so a face copied to the wrong place would show a wrong
  // byte.
  for (uint32_t uiFace = 0; uiFace < 6; ++uiFace)
    std::memset(pkFaces->GetPixels(0, uiFace), 0x20 + static_cast<int>(uiFace), pkFaces->GetSizeInBytes(0));
  NiPointer<NiSourceCubeMap> spCube = NiSourceCubeMap::Create(pkFaces, m_spRenderer, TruePrefs(2, 0));
  ASSERT_NE(spCube, nullptr);
  auto* pkData = static_cast<NiDX9SourceTextureData*>(spCube->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_FALSE(pkData->IsErrorImage());
  auto* pkTexture = static_cast<IDirect3DCubeTexture9*>(pkData->GetD3DTexture());
  ASSERT_EQ(pkTexture->GetType(), D3DRTYPE_CUBETEXTURE);
  IDirect3DSurface9* pkFace = nullptr;
  // Face 3 should hold 0x20 + 3 = 0x23. GetCubeMapSurface adds a reference to the surface it
  // returns, which the Release below gives back after unlocking.
  ASSERT_EQ(pkTexture->GetCubeMapSurface(3, 0, &pkFace), D3D_OK);
  D3DLOCKED_RECT kLocked{};
  ASSERT_EQ(pkFace->LockRect(&kLocked, nullptr, 0), D3D_OK);
  EXPECT_EQ(static_cast<const uint8_t*>(kLocked.pBits)[0], 0x23);
  pkFace->UnlockRect();
  pkFace->Release();

  // Faces that are not square show the error cube of bad dimensions.
  NiPointer<NiSourceCubeMap> spBad =
      NiSourceCubeMap::Create(new NiPixelData(8, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1, 6), m_spRenderer, TruePrefs(2, 0));
  // As with flat textures, unusable input still yields an object. The 8 by 4 faces are reported
  // through the error code.
  ASSERT_NE(spBad, nullptr);
  auto* pkBadData = static_cast<NiDX9SourceTextureData*>(spBad->GetRendererData());
  EXPECT_EQ(pkBadData->GetErrorCode(), NiTexture::ERROR_CUBEMAP_BAD_DIMENSIONS);
  EXPECT_EQ(pkBadData->GetD3DTexture()->GetType(), D3DRTYPE_CUBETEXTURE);
}

// FindClosestTargetFormat is static and works from the preferences and a slot table, so this test
// needs no renderer.
TEST_F(TextureDataTest, TargetFormatChoices) {
  // Every filled slot points at this one descriptor, so the cases can differ only in which slots
  // are filled, not in what the slots describe.
  const NiPixelFormatDesc kAny = NiPixelFormatDesc::FMT_A8R8G8B8;
  struct Case {
    uint32_t uiLayout, uiAlpha;
    std::initializer_list<uint32_t> kPresent;
    uint32_t uiExpected;
  };
  // Each row gives a layout, an alpha choice, the filled slots and the slot expected. SLOT_COUNT
  // is one past the last slot and means no match, as in the final row, where filled slots do not
  // help an unknown alpha choice.
  const Case akTargetCases[] = {
      {6, 3, {0, 1, 2, 5}, 2},    // default layout and alpha: true colour, no alpha
      {1, 0, {0, 1, 2}, 1},       // high colour prefers the second 16-bit slot
      {1, 1, {4, 5}, 4},          // binary alpha: 3 missing, then 4
      {2, 2, {3, 4}, 4},          // smooth alpha without the 32-bit slot
      {3, 2, {8, 9, 5}, 9},       // compressed with smooth alpha
      {4, 0, {11, 12}, 11},       // bump without alpha
      {7, 1, {15, 3}, 15},        // single channel with alpha
      {9, 0, {17, 18}, 17},       // float order of layout 9
      {2, 4, {0, 1, 2, 3, 4, 5}, NiDX9TextureData::SLOT_COUNT},  // unknown alpha
  };
  for (const Case& kCase : akTargetCases) {
    // The empty braces set all slots to null, which is how a format the device lacks is marked.
    const NiPixelFormatDesc* apkTable[NiDX9TextureData::SLOT_COUNT] = {};
    for (uint32_t uiSlot : kCase.kPresent) apkTable[uiSlot] = &kAny;
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = kCase.uiLayout;
    kPrefs.m_eAlphaFmt = kCase.uiAlpha;
    EXPECT_EQ(NiDX9TextureData::FindClosestTargetFormat(kPrefs, apkTable), kCase.uiExpected)
        << kCase.uiLayout << "/" << kCase.uiAlpha;
  }
}

TEST_F(TextureDataTest, TheRendererChoosesPlainTextureFormatsFromItsTable) {
  CreateWithTextureCaps(0);
  // True colour without alpha: slot 2; smooth alpha: slot 5; nothing for
  // an unknown alpha choice.
  NiTexture::FormatPrefs kPrefs = TruePrefs(2, 0);
  // Each pair holds an alpha choice and the slot it should lead to.
  for (const auto& kCase : {std::pair<uint32_t, uint32_t>(0, 2), {2, 5}}) {
    kPrefs.m_eAlphaFmt = kCase.first;
    // Without this check an empty slot would let the next comparison pass with null on both sides.
    ASSERT_NE(m_spRenderer->GetTextureFormat(0, kCase.second), nullptr);
    EXPECT_EQ(m_spRenderer->FindClosestPixelFormat(kPrefs), m_spRenderer->GetTextureFormat(0, kCase.second));
  }
  kPrefs.m_eAlphaFmt = 4;
  EXPECT_EQ(m_spRenderer->FindClosestPixelFormat(kPrefs), nullptr);
}

TEST_F(TextureDataTest, SourceFormatChoicesFollowTheSourceKind) {
  CreateWithTextureCaps(0);  // for the process-wide image converter's formats
  const NiPixelFormatDesc* apkTable[NiDX9TextureData::SLOT_COUNT] = {};
  // The static chooser takes a table as its argument, so the renderer's slots are copied out one
  // by one, empty ones included.
  for (uint32_t uiSlot = 0; uiSlot < NiDX9TextureData::SLOT_COUNT; ++uiSlot)
    apkTable[uiSlot] = m_spRenderer->GetTextureFormat(0, uiSlot);
  // An opaque source takes the 32-bit opaque slot, the first the converter reaches.
  EXPECT_EQ(NiDX9TextureData::FindClosestTextureFormat(NiPixelFormatDesc::FMT_X8R8G8B8, TruePrefs(2, 1), apkTable), 2u);
  // Asking for high colour does not move this source to a 16-bit slot: the result is the same as
  // for true colour.
  EXPECT_EQ(NiDX9TextureData::FindClosestTextureFormat(NiPixelFormatDesc::FMT_X8R8G8B8, TruePrefs(1, 1), apkTable), 2u);
  // A source with alpha keeps its alpha.
  EXPECT_EQ(NiDX9TextureData::FindClosestTextureFormat(NiPixelFormatDesc::FMT_A8R8G8B8, TruePrefs(2, 1), apkTable), 5u);
  // A big-endian source gets nothing.
  EXPECT_EQ(NiDX9TextureData::FindClosestTextureFormat(NiPixelFormatDesc::FMT_R5G6B5_BE, TruePrefs(2, 1), apkTable),
            NiDX9TextureData::SLOT_COUNT);
}

TEST_F(TextureDataTest, BinderPreparesAndReportsTextures) {
  CreateWithTextureCaps(0);
  NiDX9TextureBinder* pkBinder = m_spRenderer->GetTextureBinder();
  ASSERT_NE(pkBinder, nullptr);
  // The flags start as true, so finding them false proves that PrepareTexture writes all three
  // even when given no texture.
  bool bCreated = true, bMipmapped = true, bNonPow2 = true;
  EXPECT_EQ(pkBinder->PrepareTexture(nullptr, bCreated, bMipmapped, bNonPow2), nullptr);
  EXPECT_FALSE(bCreated || bMipmapped || bNonPow2);

  // One side is enough to count: 256 is a power of two, 100 is not. The image has one level and
  // asks for no more, so the mipmap flag stays false.
  NiPointer<NiSourceTexture> spWide = NiSourceTexture::Create(LevelNumberedPixels(256, 100, 1), TruePrefs(2, 0));
  EXPECT_NE(pkBinder->PrepareTexture(spWide, bCreated, bMipmapped, bNonPow2), nullptr);
  EXPECT_FALSE(bCreated);  // made when the texture was created
  EXPECT_TRUE(bNonPow2);
  EXPECT_FALSE(bMipmapped);
  EXPECT_TRUE(pkBinder->IsTextureReady(spWide));
  // Data dropped: the binder makes it again on demand.
  spWide->SetRendererData(nullptr);
  EXPECT_NE(pkBinder->PrepareTexture(spWide, bCreated, bMipmapped, bNonPow2), nullptr);
  // The flag separates this call from the earlier one, which found the data already there.
  EXPECT_TRUE(bCreated);

  NiPointer<NiSourceTexture> spOpaque =
      NiSourceTexture::Create(new NiPixelData(4, 4, NiPixelFormatDesc::FMT_X8R8G8B8, 1), TruePrefs(2, 0));
  EXPECT_EQ(pkBinder->GetTextureFormat(spOpaque), D3DFMT_X8R8G8B8);
  // A rendered texture without data, or none at all, answers 22 too.
  NiPointer<NiRenderedTexture> spTarget = new TextureDataTestTarget;
  EXPECT_EQ(pkBinder->GetTextureFormat(spTarget), D3DFMT_X8R8G8B8);
  EXPECT_EQ(pkBinder->GetTextureFormat(nullptr), D3DFMT_X8R8G8B8);
  // Having no data also means not ready, although GetTextureFormat still gave a usable answer for
  // the same texture.
  EXPECT_FALSE(pkBinder->IsTextureReady(spTarget));
}

TEST_F(TextureDataTest, BinderReadsOnlyDirectLoadFiles) {
  // Without a renderer the textures keep their file names and no pixels.
  ASSERT_EQ(NiRenderer::GetRenderer(), nullptr);
  vtest::TempDir kDir;
  // Six bytes that form no real image are enough, because the reader returns the file's contents
  // without parsing them. The upper-case extension is accepted.
  vtest::WriteFile(kDir / "image.DDS", std::string("DDS \x01\x02", 6));
  vtest::WriteFile(kDir / "image.PNG", "png bytes");
  const NiTexture::FormatPrefs kPrefs = TruePrefs(2, 0);
  // Starts at a value that no outcome below produces: the successful read must set 6, a refusal 0.
  uint32_t uiSize = 7;
  NiPointer<NiSourceTexture> spDds = NiSourceTexture::Create(NiFixedString((kDir / "image.DDS").c_str()), kPrefs, true);
  // The caller owns the returned buffer, and its length is known only through uiSize.
  std::unique_ptr<uint8_t[]> spBytes = NiDX9TextureBinder::ReadTextureFile(*spDds, uiSize);
  ASSERT_NE(spBytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(spBytes.get()), uiSize), std::string("DDS \x01\x02", 6));

  NiPointer<NiSourceTexture> spPng = NiSourceTexture::Create(NiFixedString((kDir / "image.PNG").c_str()), kPrefs, true);
  // The PNG file exists and the texture asks for direct loading, so the null result comes from the
  // kind of file. The size left by the earlier read is cleared.
  EXPECT_EQ(NiDX9TextureBinder::ReadTextureFile(*spPng, uiSize), nullptr);
  EXPECT_EQ(uiSize, 0u);
  // Only textures that ask to load straight from their file.
  NiPointer<NiSourceTexture> spPlain = NiSourceTexture::Create(NiFixedString((kDir / "image.DDS").c_str()), kPrefs);
  // The same DDS file was read above; only the omitted last argument of Create differs.
  EXPECT_EQ(NiDX9TextureBinder::ReadTextureFile(*spPlain, uiSize), nullptr);
  // A texture that holds renderer-ready data of its own loads from that.
  NiPointer<NiSourceTexture> spReady =
      NiSourceTexture::Create(NiFixedString((kDir / "image.DDS").c_str()), kPrefs, true);
  // The file and the direct-load request would both qualify here, so the attached persistent data
  // alone turns the read away.
  spReady->SetPersistentSourceRendererData(new NiPersistentSrcTextureRendererData);
  EXPECT_EQ(NiDX9TextureBinder::ReadTextureFile(*spReady, uiSize), nullptr);
  EXPECT_EQ(uiSize, 0u);
}

}  // namespace
