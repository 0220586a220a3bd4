/*
 * Checks texture data that is stored ready for one target platform: its block, its conversion from
 * plain pixel data and its place on a source texture. PersistentBlock writes a block by hand,
 * pixeltest wraps it into a whole file, and loading goes through the stream, so the loader
 * registered under the class name takes part. Conversion depends on the image converter, which is
 * shared by the whole process; the tests that install another one keep the former in a NiPointer
 * and put it back at their end. The loader table is shared in the same way, and one test replaces
 * an entry and has it restored.
 */
#include "engine/scene/NiPersistentSrcTextureRendererData.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

using F = NiPixelFormatDesc;
using Persistent = NiPersistentSrcTextureRendererData;

// A 2x1 FMT_A8B8G8R8 block of one level and one face, by hand.
vtest::Bytes PersistentBlock(bool bStoredFaceSize, uint32_t uiLevels = 1) {
  vtest::Bytes kOut;
  vtest::PutU32(kOut, F::PF_RGBA);
  kOut.push_back(32);
  vtest::PutU32(kOut, 0xFFFFFFFF);  // renderer format: any
  vtest::PutU32(kOut, 0);           // renderer extra word
  kOut.push_back(1);                // little-endian
  vtest::PutU32(kOut, 0);           // layout
  // Four channels of 8 bits add up to the 32 bits per pixel written above.
  for (uint32_t uiChannel : {F::CHAN_RED, F::CHAN_GREEN, F::CHAN_BLUE, F::CHAN_ALPHA}) {
    vtest::PutU32(kOut, uiChannel);
    vtest::PutU32(kOut, F::REPR_UNORM);
    kOut.push_back(8);
    kOut.push_back(1);
  }
  vtest::PutU32(kOut, 0xFFFFFFFF);  // no palette
  // Only the count follows uiLevels; a single level entry is written whatever it says. A call with
  // 16 therefore yields a block that claims more levels than it describes.
  vtest::PutU32(kOut, uiLevels);
  vtest::PutU32(kOut, 4);  // stride
  // Width 2 and height 1 of the only level, then a zero.
  for (uint32_t uiValue : {2u, 1u, 0u}) vtest::PutU32(kOut, uiValue);
  // 2 x 1 pixels at a stride of 4 make 8 bytes. The stored face size is 12 on purpose, so that a
  // reader that mixes up the two fields is noticed; the pixels at the end still take 8 bytes.
  vtest::PutU32(kOut, 8);                      // face size
  if (bStoredFaceSize) vtest::PutU32(kOut, 12);  // stored face size
  vtest::PutU32(kOut, 1);                      // faces
  vtest::PutU32(kOut, Persistent::NI_DX9);
  // The bytes count from 1 to 8, so the last byte of the face, index 7, must read 8. A reader that
  // is off by one field would find another value there.
  for (uint8_t uc = 1; uc <= 8; ++uc) kOut.push_back(uc);
  return kOut;
}

TEST(NiPersistentSrcTextureRendererData, ReadsItsBlockInBothLayouts) {
  vtest::Bytes kFile = pixeltest::NifFile(V20_2_0_8, {{"NiPersistentSrcTextureRendererData",
                                                                  PersistentBlock(true)}},
                                          {0});
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(kFile);
  auto* pkData = NiDynamicCast<Persistent>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetPixelFormat(), F::FMT_A8B8G8R8);
  EXPECT_EQ(pkData->GetFaceSize(), 8u);
  EXPECT_EQ(pkData->GetStoredFaceSize(), 12u);
  EXPECT_EQ(pkData->GetTargetPlatform(), Persistent::NI_DX9);
  EXPECT_EQ(pkData->GetWidth(0), 2u);
  EXPECT_EQ(pkData->GetPixels(0, 0)[7], 8);
  // Saving must give back the same file byte for byte, which includes the stored face size of 12
  // that differs from the real one.
  EXPECT_EQ(pixeltest::SaveSingle(pkData), kFile);

  // Before 20.2.0.6 the stored face size is the face size.
  vtest::Bytes kOld = pixeltest::NifFile(0x14020005, {{"NiPersistentSrcTextureRendererData", PersistentBlock(false)}},
                                         {0});
  // The assignment lets go of the first object, so the old pkData must not be used again until it
  // is set from the new one.
  spLoaded = pixeltest::LoadSingle(kOld);
  pkData = NiDynamicCast<Persistent>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetStoredFaceSize(), 8u);

  // This load gets a stream of its own, because the error code is read from the stream after the
  // load has returned null.
  NiNIFStream kStream;
  EXPECT_EQ(pixeltest::LoadSingle(pixeltest::NifFile(V20_2_0_8,
                                                     {{"NiPersistentSrcTextureRendererData", PersistentBlock(true, 16)}},
                                                     {0}),
                                  kStream),
            nullptr);
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiPersistentSrcTextureRendererData, RoundTripsAndComparesEveryFace) {
  const NiPalette::Entry akEntries[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  // A level count of 0 asks for the full chain: 4x4, 2x2 and 1x1, hence the three levels checked
  // next. FMT_P8 stores one byte per pixel as an index, so a palette goes with it.
  NiPointer<Persistent> spData =
      new Persistent(nullptr, 4, 4, 6, 0, 1, F::FMT_P8, new NiPalette(false, 2, akEntries), Persistent::NI_PS3);
  ASSERT_EQ(spData->GetNumMipmapLevels(), 3u);
  for (uint32_t uiFace = 0; uiFace < 6; ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < 3; ++uiLevel) {
      // Filling a face with its own index makes faces differ from one another, so swapped or
      // repeated faces would not go unnoticed.
      std::fill_n(spData->GetPixels(uiLevel, uiFace), spData->GetSizeInBytes(uiLevel), uiFace);
    }
  }
  NiPointer<Persistent> spLoaded = pixeltest::RoundTrip<Persistent>(spData);
  ASSERT_NE(spLoaded, nullptr);
  ASSERT_NE(spLoaded->GetPalette(), nullptr);
  // Level 2 of face 5 is the single pixel of the smallest level of the last face; the flip turns
  // its 5 into 4. A comparison that stopped after the first face would still call the two equal.
  spLoaded->GetPixels(2, 5)[0] ^= 1;
  EXPECT_FALSE(spData->IsEqual(spLoaded));
}

TEST(NiPersistentSrcTextureRendererData, PutsItsLoaderBackAfterARenderersOwn) {
  // With this entry in place the class name would create plain pixel data and the cast below would
  // give null. The reset has to overwrite it, and it also leaves the shared table right for later
  // tests.
  NiNIFStream::RegisterLoader("NiPersistentSrcTextureRendererData", &NiPixelData::CreateObject);
  Persistent::ResetStreamingFunctions();
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(
      pixeltest::NifFile(V20_2_0_8, {{"NiPersistentSrcTextureRendererData", PersistentBlock(true)}}, {0}));
  EXPECT_NE(NiDynamicCast<Persistent>(static_cast<NiObject*>(spLoaded)), nullptr);
}

// One row of the conversion table. The source is held by reference and the expected format by
// pointer, so both must name formats that outlive the row, as the FMT_ constants do.
struct PlatformCase {
  const char* pcName;
  const F& kSource;
  Persistent::PlatformID eTarget;
  uint32_t uiLayout;
  const F* pkExpected;  // null: no data
};

TEST(NiPersistentSrcTextureRendererData, ConvertsTheImageForItsPlatform) {
  // The NiPointer keeps the former converter alive while another is installed; without it there
  // might be nothing left to put back.
  NiPointer<NiBaseImageConverter> spBefore = NiBaseImageConverter::GetImageConverter();
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  // The source format counts as well as the platform: for NI_DX9 with layout 6, B8G8R8 becomes
  // X8R8G8B8, but A8B8G8R8 becomes A8R8G8B8 and keeps its alpha. The last row differs from the
  // first in its layout alone, which is enough to get no data.
  const PlatformCase akCases[] = {
      {"DX9 opaque RGB", F::FMT_B8G8R8, Persistent::NI_DX9, 6, &F::FMT_X8R8G8B8},
      {"DX9 with alpha", F::FMT_A8B8G8R8, Persistent::NI_DX9, 6, &F::FMT_A8R8G8B8},
      {"DX9 float keeps its format", F::FMT_A32B32G32R32F, Persistent::NI_DX9, 6, &F::FMT_A32B32G32R32F},
      {"Xenon 32-bit", F::FMT_A8B8G8R8, Persistent::NI_XENON, 2, &F::FMT_A8R8G8B8},
      {"PS3 32-bit", F::FMT_B8G8R8, Persistent::NI_PS3, 2, &F::FMT_B8G8R8A8},
      {"any platform", F::FMT_B8G8R8, Persistent::NI_ANY, 6, nullptr},
      {"a format the converter cannot make", F::FMT_B8G8R8, Persistent::NI_DX9, 0, nullptr},
  };
  for (const PlatformCase& kCase : akCases) {
    // The final 0 asks for all levels: 4x2, 2x1 and 1x1. The converted data must have the same
    // three.
    NiPointer<NiPixelData> spSource = new NiPixelData(4, 2, kCase.kSource, 0);
    std::fill_n(spSource->GetPixels(), spSource->GetTotalSizeInBytes(), uint8_t{0x40});
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_ePixelLayout = kCase.uiLayout;
    NiPointer<Persistent> spData = Persistent::CreateFromPixelData(nullptr, spSource, kPrefs, kCase.eTarget);
    if (kCase.pkExpected == nullptr) {
      EXPECT_EQ(spData, nullptr) << kCase.pcName;
      // There is no object to look at in these rows, and the checks below would go through a null
      // pointer.
      continue;
    }
    ASSERT_NE(spData, nullptr) << kCase.pcName;
    EXPECT_EQ(spData->GetPixelFormat(), *kCase.pkExpected) << kCase.pcName;
    EXPECT_EQ(spData->GetNumMipmapLevels(), 3u) << kCase.pcName;
    // Freshly converted data has no separate stored size, unlike the block read from a file above,
    // so both sizes agree.
    EXPECT_EQ(spData->GetStoredFaceSize(), spData->GetFaceSize()) << kCase.pcName;
    EXPECT_EQ(spData->GetTargetPlatform(), kCase.eTarget) << kCase.pcName;
  }
  NiBaseImageConverter::SetImageConverter(spBefore);
  NiPointer<NiPixelData> spSource = new NiPixelData(4, 2, F::FMT_B8G8R8);
  // This comes after the former converter is back, and with that one and default preferences no
  // data is made.
  EXPECT_EQ(Persistent::CreateFromPixelData(nullptr, spSource, NiTexture::FormatPrefs(), Persistent::NI_DX9), nullptr);
}

// From a source texture: the texture's pixel data are converted and the
// result replaces them on the texture; a texture that already has
// persistent data, or has no pixel data, gets none.
TEST(NiPersistentSrcTextureRendererData, ReplacesASourceTexturesPixelData) {
  // The checks on the texture's pixel data below assume that no renderer is set, so the test stops
  // at once if there is one.
  ASSERT_EQ(NiRenderer::GetRenderer(), nullptr);
  NiPointer<NiBaseImageConverter> spBefore = NiBaseImageConverter::GetImageConverter();
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 6;
  // Persistent::Create takes no preferences, so the layout is given to the texture here. The
  // result below, X8R8G8B8, is the same as in the first row of the conversion table.
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(new NiPixelData(4, 2, F::FMT_B8G8R8, 0), kPrefs);
  ASSERT_NE(spTexture, nullptr);
  ASSERT_NE(spTexture->GetSourcePixelData(), nullptr);

  // A platform the converter has no format for leaves the texture as it was.
  EXPECT_EQ(Persistent::Create(spTexture, Persistent::NI_ANY), nullptr);
  EXPECT_NE(spTexture->GetSourcePixelData(), nullptr);
  EXPECT_EQ(spTexture->GetPersistentSourceRendererData(), nullptr);
  EXPECT_FALSE(spTexture->GetSourceRendererDataIsPersistent());

  // The result is a plain pointer to the object the texture now holds, so it may be used as long
  // as the texture keeps that data.
  Persistent* pkData = Persistent::Create(spTexture, Persistent::NI_DX9);
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(spTexture->GetPersistentSourceRendererData(), pkData);
  EXPECT_TRUE(spTexture->GetSourceRendererDataIsPersistent());
  EXPECT_EQ(spTexture->GetSourcePixelData(), nullptr);
  EXPECT_EQ(pkData->GetPixelFormat(), F::FMT_X8R8G8B8);
  EXPECT_EQ(pkData->GetTargetPlatform(), Persistent::NI_DX9);
  // The size must still be known although the pixel data has just been taken off the texture.
  EXPECT_EQ(spTexture->GetWidth(), 4u);

  // Persistent data already there, and no pixel data: nothing.
  EXPECT_EQ(Persistent::Create(spTexture, Persistent::NI_DX9), nullptr);
  EXPECT_EQ(spTexture->GetPersistentSourceRendererData(), pkData);
  NiPointer<NiSourceTexture> spEmpty = new NiSourceTexture;
  EXPECT_EQ(Persistent::Create(spEmpty, Persistent::NI_DX9), nullptr);
  EXPECT_EQ(spEmpty->GetPersistentSourceRendererData(), nullptr);
  // A null texture is accepted and gives null like the other refusals.
  EXPECT_EQ(Persistent::Create(nullptr, Persistent::NI_DX9), nullptr);
  NiBaseImageConverter::SetImageConverter(spBefore);
}

TEST(NiPersistentSrcTextureRendererData, DebugStringsNameThePlatform) {
  // The object lives on the stack, so no NiPointer may take hold of it: dropping the last
  // reference would delete it.
  Persistent kData(nullptr, 2, 2, 1, 1, 4, F::FMT_A8B8G8R8, nullptr, Persistent::NI_XENON);
  std::vector<std::string> kLines = scenetest::DebugLines(kData);
  // Only the last eight lines belong to this class; those of its bases come first and are skipped.
  // 2 x 2 pixels of 4 bytes make 16, and with one level and one face the total equals the face
  // size.
  EXPECT_EQ(std::vector<std::string>(kLines.end() - 8, kLines.end()),
            (std::vector<std::string>{"--- NiPersistentSrcTextureRendererData ---", "Width = 2", "Height = 2",
                                      "MipmapLevels = 1", "Faces = 1", "TotalSizeInBytes = 16",
                                      "FaceSizeInBytes = 16", "TargetPlatform = NI_XENON"}));
}

}  // namespace
