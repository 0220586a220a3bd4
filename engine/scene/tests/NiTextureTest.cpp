// Textures: the global texture list, source textures and rendered textures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStreamTexturePalette.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/tests/PixelTestSupport.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::TestTexture;

// Renderer data of an uploaded texture of the given size.
class UploadedData : public NiTexture::RendererData {
 public:
  // Fills in the size directly, as a real upload would, so that a texture asking its renderer data
  // for width and height gets these numbers.
  UploadedData(NiTexture* pkTexture, uint32_t uiWidth, uint32_t uiHeight) : RendererData(pkTexture) {
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;
  }
};

// A renderer that uploads source textures at the size of their image (or
// refuses to) and makes rendered textures.
class TextureRenderer : public scenetest::TestRenderer {
 public:
  // Records the attempt before deciding whether to refuse it, so refused uploads count too. Two
  // levels are noted: the one this texture is to be uploaded with and the renderer's general
  // setting at that moment. They differ during a reload.
  bool CreateSourceTextureData(NiSourceTexture* pkTexture) override {
    ++m_iUploads;
    m_kReloadSettings.push_back(pkTexture->GetUploadSkipLevel(*this));
    m_kSettingsDuringUploads.push_back(GetTextureReloadSetting());
    if (!m_bUpload) return false;
    const NiPixelData* pkPixels = pkTexture->GetSourcePixelData();
    // A texture without an image in memory, such as one known by file name alone, gets a size of 1
    // x 1.
    pkTexture->SetRendererData(
        new UploadedData(pkTexture, pkPixels ? pkPixels->GetWidth() : 1, pkPixels ? pkPixels->GetHeight() : 1));
    return true;
  }
  // Notes the flags passed through by the caller and attaches data of the texture's width.
  // Returning false leaves the texture without renderer data.
  bool CreateRenderedTextureData(NiRenderedTexture* pkTexture, uint32_t uiFlags) override {
    m_uiRenderedFlags = uiFlags;
    if (m_bUpload) pkTexture->SetRendererData(new UploadedData(pkTexture, pkTexture->GetWidth(), 0));
    return m_bUpload;
  }

  // What the renderer does after a lost device: every texture on the list
  // loses its device data and source textures are uploaded again.
  void ResetDevice() {
    // The lock is held over both passes so that the list stays the same between them. All device
    // data is dropped before the first new upload.
    NiTexture::LockTextureList();
    for (NiTexture* pkTexture = NiTexture::GetListHead(); pkTexture; pkTexture = pkTexture->GetListNext()) {
      pkTexture->SetRendererData(nullptr);
    }
    for (NiTexture* pkTexture = NiTexture::GetListHead(); pkTexture; pkTexture = pkTexture->GetListNext()) {
      // Rendered textures and the test textures are passed over, since they have no source to
      // upload from.
      if (auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexture)) pkSource->CreateRendererData();
    }
    NiTexture::UnlockTextureList();
  }

  // False makes both creation calls fail, which lets a test follow the failure path.
  bool m_bUpload = true;
  int m_iUploads = 0;
  // One entry per upload attempt in each of these two vectors, so equal positions belong to the
  // same upload.
  std::vector<uint32_t> m_kReloadSettings;
  std::vector<uint32_t> m_kSettingsDuringUploads;
  // 99 stands for "not called yet", as the tests expect 0 or 1.
  uint32_t m_uiRenderedFlags = 99;
};

// Takes a snapshot in list order. The pointers hold no reference, so an entry is stale once its
// texture is destroyed; take a new snapshot after releasing one.
std::vector<NiTexture*> ListedTextures() {
  std::vector<NiTexture*> kTextures;
  NiTexture::LockTextureList();
  for (NiTexture* pkTexture = NiTexture::GetListHead(); pkTexture; pkTexture = pkTexture->GetListNext()) {
    kTextures.push_back(pkTexture);
  }
  NiTexture::UnlockTextureList();
  return kTextures;
}

NiPointer<NiPixelData> Image(uint32_t uiSide) { return new NiPixelData(uiSide, uiSide, NiPixelFormatDesc::FMT_A8R8G8B8); }

TEST(NiTexture, EveryTextureIsListedFromConstructionToDestruction) {
  // Textures held elsewhere in the process may already be on the list, so the test counts from
  // here and looks at the end of the list alone.
  const size_t stBefore = ListedTextures().size();
  NiPointer<TestTexture> spFirst(new TestTexture), spSecond(new TestTexture), spThird(new TestTexture);
  std::vector<NiTexture*> kListed = ListedTextures();
  ASSERT_EQ(kListed.size(), stBefore + 3);
  // New textures are appended, so the last three entries stand in order of construction.
  EXPECT_EQ(std::vector<NiTexture*>(kListed.end() - 3, kListed.end()),
            (std::vector<NiTexture*>{spFirst, spSecond, spThird}));
  // Takes an entry out of the middle, where both neighbours must be joined; the two releases after
  // it take away the last one each time.
  spSecond = nullptr;
  kListed = ListedTextures();
  EXPECT_EQ(std::vector<NiTexture*>(kListed.end() - 2, kListed.end()), (std::vector<NiTexture*>{spFirst, spThird}));
  spThird = nullptr;
  spFirst = nullptr;
  EXPECT_EQ(ListedTextures().size(), stBefore);
  // The stored numbers of the default preferences. The block tests below use the same ones: layout
  // 6, alpha 3, mipmaps 2.
  EXPECT_EQ(NiTexture::GetDefaultFormatPreferences().m_ePixelLayout, 6u);
  EXPECT_EQ(NiTexture::GetDefaultFormatPreferences().m_eAlphaFmt, 3u);
  EXPECT_EQ(NiTexture::GetDefaultFormatPreferences().m_eMipMapped, 2u);
}

TEST(NiSourceTexture, SmallTexturesComeBackAfterADeviceReset) {
  // The renderer has to exist before the textures, because creating one uploads it at once.
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  NiPointer<NiSourceTexture> spSmall = NiSourceTexture::Create(Image(8), NiTexture::GetDefaultFormatPreferences());
  NiPointer<NiSourceTexture> spLarge = NiSourceTexture::Create(Image(16), NiTexture::GetDefaultFormatPreferences());
  ASSERT_NE(spSmall, nullptr);
  ASSERT_NE(spSmall->GetRendererData(), nullptr);
  EXPECT_EQ(spSmall->GetWidth(), 8u);
  std::vector<NiTexture*> kListed = ListedTextures();
  EXPECT_NE(std::find(kListed.begin(), kListed.end(), spSmall), kListed.end());

  // A texture missing from the list would keep its old data and not be uploaded again, which the
  // count at the end would show.
  spRenderer->ResetDevice();
  ASSERT_NE(spSmall->GetRendererData(), nullptr);
  ASSERT_NE(spLarge->GetRendererData(), nullptr);
  EXPECT_EQ(spSmall->GetRendererData()->GetHeight(), 8u);
  // Two uploads at creation and two at the reset.
  EXPECT_EQ(spRenderer->m_iUploads, 4);
}

TEST(NiSourceTexture, CreationNeedsTheRenderersData) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  NiPointer<NiPixelData> spImage = Image(4);
  spRenderer->m_bUpload = false;
  // When the upload is refused, Create gives null and destroys the half-made texture. The count of
  // 1 on the next line shows that it gave its reference to the image back.
  EXPECT_EQ(NiSourceTexture::Create(spImage, NiTexture::GetDefaultFormatPreferences()), nullptr);
  EXPECT_EQ(spImage->GetRefCount(), 1u);
  spRenderer->m_bUpload = true;

  // Static textures drop their image once uploaded when the application asks.
  NiSourceTexture::SetDestroyAppDataFlag(true);
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(spImage, NiTexture::GetDefaultFormatPreferences());
  // The flag is process-wide, so it is cleared directly after the one call that needs it and
  // before any assertion can end the test.
  NiSourceTexture::SetDestroyAppDataFlag(false);
  ASSERT_NE(spTexture, nullptr);
  EXPECT_EQ(spTexture->GetSourcePixelData(), nullptr);
  // With the image gone, the width comes from the renderer data. When that goes too, nothing is
  // left to ask and the width is 0.
  EXPECT_EQ(spTexture->GetWidth(), 4u);
  spTexture->SetRendererData(nullptr);
  EXPECT_EQ(spTexture->GetWidth(), 0u);

  spRenderer = nullptr;  // without a renderer the texture keeps its image
  NiPointer<NiSourceTexture> spUnloaded = NiSourceTexture::Create(spImage, NiTexture::GetDefaultFormatPreferences());
  ASSERT_NE(spUnloaded, nullptr);
  EXPECT_EQ(spUnloaded->GetRendererData(), nullptr);
  // Here the height comes from the image, as there is no renderer data.
  EXPECT_EQ(spUnloaded->GetHeight(), 4u);
}

TEST(NiSourceTexture, ReloadUsesTheLevelForItsUploadOnly) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  spRenderer->m_uiReloadSetting = 7;
  NiPointer<NiSourceTexture> spTexture = NiSourceTexture::Create(Image(8), NiTexture::GetDefaultFormatPreferences());
  // The level 2 applies to this one upload and travels with the texture. The renderer's setting is
  // not changed for the duration, so the recorded levels are 7 then 2 while the setting reads 7
  // both times.
  spTexture->Reload(2);
  EXPECT_EQ(spRenderer->m_kReloadSettings, (std::vector<uint32_t>{7, 2}));
  // Textures loading meanwhile still see the renderer's setting.
  EXPECT_EQ(spRenderer->m_kSettingsDuringUploads, (std::vector<uint32_t>{7, 7}));
  EXPECT_EQ(spRenderer->m_uiReloadSetting, 7u);
  EXPECT_EQ(spTexture->GetReloadLevel(), 2u);
  // The reload ends with the image dropped, while the renderer data made from it stays.
  EXPECT_EQ(spTexture->GetSourcePixelData(), nullptr);
  EXPECT_NE(spTexture->GetRendererData(), nullptr);
  // A later upload (a device reset, say) takes the renderer's setting again.
  spRenderer->m_uiReloadSetting = 3;
  // The 2 was used up by the reload. Were it still in force, the third entry would be 2 and not
  // the new setting 3.
  EXPECT_TRUE(spTexture->CreateRendererData());
  EXPECT_EQ(spRenderer->m_kReloadSettings, (std::vector<uint32_t>{7, 2, 3}));
}

TEST(NiSourceTexture, FileNamesUseOneSeparatorAndAMissingFileGivesNoImage) {
  NiPointer<NiSourceTexture> spTexture =
      NiSourceTexture::Create(NiFixedString("textures//stone.dds"), NiTexture::GetDefaultFormatPreferences());
  ASSERT_NE(spTexture, nullptr);
  // The doubled slash turns into a single backslash, so different spellings of a path compare as
  // one name.
  EXPECT_STREQ(spTexture->GetFilename(), "textures\\stone.dds");
  EXPECT_TRUE(spTexture->GetPlatformSpecificFilename().Exists());
  // Loading from a file that is not there leaves the image null instead of failing the program;
  // callers must check for it.
  spTexture->LoadPixelDataFromFile();
  EXPECT_EQ(spTexture->GetSourcePixelData(), nullptr);
}

TEST(NiRenderedTexture, SidesMustBePowersOfTwoUnlessTheRendererSaysOtherwise) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  // 300 is not a power of two. A side of 0 is refused as well, and so is a null renderer.
  EXPECT_EQ(NiRenderedTexture::Create(300, 256, spRenderer), nullptr);
  EXPECT_EQ(NiRenderedTexture::Create(0, 256, spRenderer), nullptr);
  EXPECT_EQ(NiRenderedTexture::Create(256, 256, nullptr), nullptr);
  NiPointer<NiRenderedTexture> spTexture = NiRenderedTexture::Create(256, 128, spRenderer);
  ASSERT_NE(spTexture, nullptr);
  EXPECT_EQ(spTexture->GetWidth(), 256u);
  EXPECT_EQ(spTexture->GetHeight(), 128u);
  ASSERT_NE(spTexture->GetBuffer(), nullptr);
  EXPECT_EQ(spTexture->GetFormatPreferences(), NiTexture::GetDefaultFormatPreferences());
  EXPECT_EQ(spRenderer->m_uiRenderedFlags, 0u);

  // Either capability on its own is enough to allow sides of 300 x 200. The preferences and the
  // flag given by the caller must also arrive unchanged.
  for (uint32_t uiCaps : {NiRenderer::CAPS_NONPOW2_TEXT, NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT}) {
    spRenderer->m_uiFlags = uiCaps;
    NiTexture::FormatPrefs kPrefs;
    kPrefs.m_eMipMapped = 0;
    NiPointer<NiRenderedTexture> spOdd = NiRenderedTexture::Create(300, 200, spRenderer, kPrefs, 1);
    ASSERT_NE(spOdd, nullptr) << uiCaps;
    EXPECT_EQ(spOdd->GetFormatPreferences().m_eMipMapped, 0u);
    EXPECT_EQ(spRenderer->m_uiRenderedFlags, 1u);
  }
  // Puts the strict rule back, so the odd buffer below is refused for its size.
  spRenderer->m_uiFlags = 0;
  // The buffer itself may have any of these sizes; the check happens when a texture is made around
  // it.
  NiPointer<Ni2DBuffer> spOddBuffer = Ni2DBuffer::Create(300, 256);
  EXPECT_EQ(NiRenderedTexture::Create(spOddBuffer, spRenderer), nullptr);
  NiPointer<Ni2DBuffer> spBuffer = Ni2DBuffer::Create(64, 64);
  NiPointer<NiRenderedTexture> spWrapped = NiRenderedTexture::Create(spBuffer, spRenderer);
  ASSERT_NE(spWrapped, nullptr);
  EXPECT_EQ(spWrapped->GetBuffer(), spBuffer);
  spRenderer->m_bUpload = false;
  EXPECT_EQ(NiRenderedTexture::Create(64, 64, spRenderer), nullptr);
  EXPECT_EQ(NiRenderedTexture::Create(spBuffer, spRenderer), nullptr);
  // One reference is held here and one by spWrapped. The failed creation just above has kept none.
  EXPECT_EQ(spBuffer->GetRefCount(), 2u);
}

TEST(NiTexturingProperty, MadeFromAnImageOrAFile) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  // The property makes a source texture from the image and puts it in the base map, which is then
  // the one map in use.
  NiPointer<NiTexturingProperty> spFromImage(new NiTexturingProperty(Image(16)));
  ASSERT_NE(spFromImage->GetBaseMap(), nullptr);
  EXPECT_EQ(spFromImage->GetBaseMap()->GetFlags(), 0x3100u);
  auto* pkTexture = NiDynamicCast<NiSourceTexture>(spFromImage->GetBaseMap()->GetTexture());
  ASSERT_NE(pkTexture, nullptr);
  EXPECT_EQ(pkTexture->GetWidth(), 16u);
  EXPECT_EQ(spFromImage->GetMaps().GetEffectiveSize(), 1u);

  // The name is stored without the file having to exist. The texture is not marked for loading
  // straight to the renderer.
  NiPointer<NiTexturingProperty> spFromFile(new NiTexturingProperty("wood.dds"));
  auto* pkFileTexture = NiDynamicCast<NiSourceTexture>(spFromFile->GetBaseMap()->GetTexture());
  ASSERT_NE(pkFileTexture, nullptr);
  EXPECT_STREQ(pkFileTexture->GetFilename(), "wood.dds");
  EXPECT_FALSE(pkFileTexture->GetLoadDirectToRendererHint());
}

// ---------------------------------------------------------------------------
// Streaming

// The fields after the base fields, up to the flags, of a block without a
// file name or a source object.
vtest::Bytes BlockWithoutSource(uint32_t uiVersion, uint32_t uiLayout) {
  vtest::Bytes kBytes = scenetest::ObjectNETFields(uiVersion);
  kBytes.push_back(0);  // not external
  if (uiVersion >= 0x0A000104) {
    vtest::PutU32(kBytes, 0xFFFFFFFF);  // no file name
    vtest::PutU32(kBytes, 0xFFFFFFFF);  // no source object
  } else {
    kBytes.push_back(0);  // no source object
  }
  vtest::PutU32(kBytes, uiLayout);
  vtest::PutU32(kBytes, 1);  // mipmaps
  vtest::PutU32(kBytes, 0);  // alpha
  kBytes.push_back(0);       // not static
  if (uiVersion >= 0x0A010067) kBytes.push_back(1);  // renderer hint
  if (uiVersion >= 0x14020004) kBytes.push_back(0);  // not persistent
  return kBytes;
}

TEST(NiSourceTextureStream, CurrentLayout) {
  // The three preferences and the two flags are chosen away from the defaults, so reading them in
  // the wrong order or not at all shows up.
  const vtest::Bytes kBytes = BlockWithoutSource(scenetest::CURRENT, 2);
  NiPointer<NiSourceTexture> spTexture(new NiSourceTexture);
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spTexture, scenetest::CURRENT, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spTexture->GetFormatPreferences().m_ePixelLayout, 2u);
  EXPECT_EQ(spTexture->GetFormatPreferences().m_eMipMapped, 1u);
  EXPECT_EQ(spTexture->GetFormatPreferences().m_eAlphaFmt, 0u);
  EXPECT_FALSE(spTexture->GetStatic());
  EXPECT_TRUE(spTexture->GetLoadDirectToRendererHint());
  EXPECT_FALSE(spTexture->GetFilename().Exists());
  // Without a source object the block says "external".
  vtest::Bytes kSaved = kBytes;
  // The external byte is the first one after the base fields, so their length is its position. It
  // was loaded as 0 and is saved as 1; the rest must be unchanged.
  kSaved[scenetest::ObjectNETFields(scenetest::CURRENT).size()] = 1;
  EXPECT_EQ(scenetest::SaveStep(*spTexture), kSaved);
}

TEST(NiSourceTextureStream, OldPixelLayoutsBecomeTheDefault) {
  struct Case {
    uint32_t uiVersion;
    uint32_t uiStored;
    uint32_t uiLoaded;
  };
  const Case akCases[] = {{0x04020200, 5, 6}, {0x05000001, 5, 5}, {0x03010000, 4, 6},
                          {0x03010000, 5, 5}, {0x05000000, 5, 6}, {0x04020200, 4, 4}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.uiVersion);
    const vtest::Bytes kBytes = BlockWithoutSource(kCase.uiVersion, kCase.uiStored);
    NiPointer<NiSourceTexture> spTexture(new NiSourceTexture);
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spTexture, kCase.uiVersion, kBytes, &bFailed), kBytes.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spTexture->GetFormatPreferences().m_ePixelLayout, kCase.uiLoaded);
  }
}

TEST(NiSourceTextureStream, OldExternalFilesAreFoundThroughTheSearchPath) {
  // The file exists under its bare name alone, so the stored folder has to be dropped before it is
  // found.
  NiBaseImageConverter::SetFileExistsHook([](const char* pcPath) { return std::string(pcPath) == "stone.dds"; });
  // The last version before names and source links take the newer form.
  const uint32_t uiVersion = 0x0A000103;  // 10.0.1.3
  vtest::Bytes kBytes = scenetest::ObjectNETFields(uiVersion);
  kBytes.push_back(1);  // external
  // The length counts characters, not source text: "maps", one backslash and "stone.dds" are 4 + 1
  // + 9 = 14.
  vtest::PutU32(kBytes, 14);
  for (char c : std::string("maps\\stone.dds")) kBytes.push_back(static_cast<uint8_t>(c));
  for (uint32_t uiValue : {6u, 2u, 3u}) vtest::PutU32(kBytes, uiValue);
  kBytes.push_back(1);  // static

  NiPointer<NiSourceTexture> spTexture(new NiSourceTexture);
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spTexture, uiVersion, kBytes, &bFailed), kBytes.size());
  // The hook serves the whole process, so it is removed before the checks.
  NiBaseImageConverter::SetFileExistsHook(nullptr);
  EXPECT_FALSE(bFailed);
  EXPECT_STREQ(spTexture->GetFilename(), "stone.dds");
  EXPECT_TRUE(spTexture->GetStatic());
}

TEST(NiSourceTextureStream, TheLinkedSourceIsPixelDataOrPersistentData) {
  NiPointer<NiPixelData> spImage = Image(4);
  // Made without a renderer, so the texture keeps its image.
  NiPointer<NiSourceTexture> spWithImage = NiSourceTexture::Create(spImage, NiTexture::GetDefaultFormatPreferences());
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spWithImage);
  auto* pkLoaded = NiDynamicCast<NiSourceTexture>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  ASSERT_NE(pkLoaded->GetSourcePixelData(), nullptr);
  // The block has one link for its source. The type of the object it leads to decides which of the
  // two members is filled, and the other stays null.
  EXPECT_EQ(pkLoaded->GetPersistentSourceRendererData(), nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spWithImage));

  NiPointer<NiSourceTexture> spPersistent = NiSourceTexture::Create(NiFixedString("a.dds"), NiTexture::FormatPrefs());
  spPersistent->SetPersistentSourceRendererData(new NiPersistentSrcTextureRendererData(
      spPersistent, 4, 4, 1, 1, 4, NiPixelFormatDesc::FMT_A8R8G8B8, nullptr, NiPersistentSrcTextureRendererData::NI_DX9));
  // Having persistent data does not by itself mark the texture; the flag is set separately and
  // saved as a field of its own.
  spPersistent->SetSourceRendererDataIsPersistent(true);
  // The original is loaded already under its name: keep the reader from
  // reusing it.
  NiNIFStream kReader;
  static_cast<NiStreamTexturePalette*>(kReader.GetTexturePalette())->SetSearchGlobalTextureList(false);
  spLoaded = pixeltest::LoadSingle(pixeltest::SaveSingle(spPersistent), kReader);
  // Confirms that a new texture was built from the bytes. If the original had been returned, the
  // checks below would pass without anything having been read.
  ASSERT_NE(spLoaded, spPersistent);
  pkLoaded = NiDynamicCast<NiSourceTexture>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_EQ(pkLoaded->GetSourcePixelData(), nullptr);
  ASSERT_NE(pkLoaded->GetPersistentSourceRendererData(), nullptr);
  EXPECT_TRUE(pkLoaded->GetSourceRendererDataIsPersistent());
  EXPECT_STREQ(pkLoaded->GetFilename(), "a.dds");
  EXPECT_FALSE(pkLoaded->IsEqual(spWithImage));
}

// Files of 10.1.0.114: objects carry no group id and names are inline.

// A source texture block naming a file (none when empty), with no source
// object.
vtest::Bytes NamedBlock(const std::string& kName, bool bExternal, uint32_t uiLayout = 2) {
  // In this version a name is written as its length and then its characters. An empty name is a
  // length of 0 with nothing after it, not the 0xFFFFFFFF used in BlockWithoutSource.
  vtest::Bytes kBytes = scenetest::ObjectNETFields(V10_1_0_114);
  kBytes.push_back(bExternal ? 1 : 0);
  vtest::PutU32(kBytes, static_cast<uint32_t>(kName.size()));
  kBytes.insert(kBytes.end(), kName.begin(), kName.end());
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no source object
  for (uint32_t uiValue : {uiLayout, 1u, 0u}) vtest::PutU32(kBytes, uiValue);
  kBytes.push_back(1);  // static
  kBytes.push_back(0);  // renderer hint
  return kBytes;
}

// Gives null when the object at that index is not a source texture, so callers check before using
// the result.
NiSourceTexture* SourceAt(const NiNIFStream& kStream, uint32_t uiIndex) {
  return NiDynamicCast<NiSourceTexture>(kStream.GetObjectAt(uiIndex));
}

TEST(NiSourceTextureStream, ATextureLoadedAlreadyIsReusedAsItIs) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  NiPointer<NiPixelData> spImage = Image(4);
  NiPointer<NiSourceTexture> spKnown = NiSourceTexture::Create(spImage, NiTexture::GetDefaultFormatPreferences());
  // Differs from the name in the block in case and in the separator, so finding it proves that
  // both are levelled out before comparing.
  spKnown->SetFileName("Maps/Reused.DDS");
  // Forgets the upload made at creation, leaving the count to those of the load.
  spRenderer->m_iUploads = 0;

  // The named block stands for the known texture; the block after it is
  // still read from its own bytes.
  const vtest::Bytes kFile = pixeltest::NifFile(
      V10_1_0_114, {{"NiSourceTexture", NamedBlock("maps\\reused.dds", false)},
                    {"NiSourceTexture", NamedBlock("", false, 5)}},
      {0, 1});
  NiNIFStream kStream;
  ASSERT_TRUE(kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size()))) << kStream.GetLastErrorMessage();
  // The named block says layout 2 and has no source. Had it been read into the known texture, the
  // layout would no longer be 6 and the image would be gone.
  EXPECT_EQ(SourceAt(kStream, 0), spKnown);
  // Neither linked again (which would drop its image) nor uploaded again.
  EXPECT_EQ(spKnown->GetSourcePixelData(), spImage);
  EXPECT_EQ(spKnown->GetFormatPreferences().m_ePixelLayout, NiTexture::GetDefaultFormatPreferences().m_ePixelLayout);
  NiSourceTexture* pkNext = SourceAt(kStream, 1);
  ASSERT_NE(pkNext, nullptr);
  // A 5 can only come from the second block itself, so the reader stands at the right byte after
  // the block it did not use.
  EXPECT_EQ(pkNext->GetFormatPreferences().m_ePixelLayout, 5u);
  // The single upload belongs to the second texture.
  EXPECT_EQ(spRenderer->m_iUploads, 1);
}

TEST(NiSourceTextureStream, OneNameInAFileGivesOneTexture) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  const vtest::Bytes kFile = pixeltest::NifFile(
      V10_1_0_114,
      {{"NiSourceTexture", NamedBlock("twice.dds", false)}, {"NiSourceTexture", NamedBlock("twice.dds", false)}}, {0, 1});
  NiNIFStream kStream;
  ASSERT_TRUE(kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size()))) << kStream.GetLastErrorMessage();
  NiSourceTexture* pkFirst = SourceAt(kStream, 0);
  ASSERT_NE(pkFirst, nullptr);
  // The second block resolves to the texture made for the first, so two places in the file share
  // one object and one upload.
  EXPECT_EQ(SourceAt(kStream, 1), pkFirst);
  EXPECT_EQ(kStream.GetTexture("twice.dds", nullptr), pkFirst);
  EXPECT_EQ(spRenderer->m_iUploads, 1);
  // Held by the two top-level slots and the palette; the second block's own
  // texture went with the load.
  EXPECT_EQ(pkFirst->GetRefCount(), 3u);
}

TEST(NiSourceTextureStream, AnExternalFileIsUploadedOnceAndThenFoundInThePalette) {
  NiPointer<TextureRenderer> spRenderer(new TextureRenderer);
  // As with the older files, the folder in the stored name is dropped when the file is found
  // without it.
  NiBaseImageConverter::SetFileExistsHook([](const char* pcPath) { return std::string(pcPath) == "bark.dds"; });
  const vtest::Bytes kFile =
      pixeltest::NifFile(V10_1_0_114, {{"NiSourceTexture", NamedBlock("trees\\bark.dds", true)}}, {0});
  NiNIFStream kStream;
  // The three results are held until the end. If the first were released between loads, a later
  // one could find no loaded texture to share.
  NiPointer<NiObject> spFirst = pixeltest::LoadSingle(kFile, kStream);
  // The same stream finds the texture in its palette; the load after it uses a fresh stream and
  // depends on the list of loaded textures.
  NiPointer<NiObject> spAgain = pixeltest::LoadSingle(kFile, kStream);
  NiPointer<NiObject> spElsewhere = pixeltest::LoadSingle(kFile);
  NiBaseImageConverter::SetFileExistsHook(nullptr);

  auto* pkFirst = NiDynamicCast<NiSourceTexture>(&*spFirst);
  ASSERT_NE(pkFirst, nullptr);
  EXPECT_STREQ(pkFirst->GetFilename(), "bark.dds");
  // Known to the stream's palette by the file found, and to every other
  // stream through the loaded textures.
  EXPECT_EQ(kStream.GetTexture("bark.dds", nullptr), pkFirst);
  EXPECT_EQ(spAgain, spFirst);
  EXPECT_EQ(spElsewhere, spFirst);
  // Three loads of the file cost one upload.
  EXPECT_EQ(spRenderer->m_iUploads, 1);
}

}  // namespace
