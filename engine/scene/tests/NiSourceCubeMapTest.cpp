// Source cube maps: the creation paths, the six-face assembly, the renderer
// operation they need, and their old and current blocks in scene files.
#include "engine/scene/NiSourceCubeMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/tests/PixelTestSupport.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

constexpr uint32_t SOURCE_FACES = NiSourceCubeMap::FACE_COUNT;

using CubeRenderer = scenetest::CubeMapRenderer;

// Reads "files" from a table of images by path; the hook makes exactly
// those paths exist.
class TableConverter : public NiBaseImageConverter {
 public:
  // Each request is recorded before the lookup, so failed reads count too. The caller gets a new
  // copy, which it can release without touching the image in the table, or null for an unknown
  // path.
  NiPixelData* ReadImageFile(const char* pcFileName, NiPixelData*) override {
    m_kRead.push_back(pcFileName);
    auto kAt = Files().find(pcFileName);
    return kAt == Files().end() ? nullptr : new NiPixelData(*kAt->second);
  }
  // Shared by all converters because the file-exists hook is a plain function and has no converter
  // object to ask. The table therefore outlives a single test and has to be emptied in TearDown.
  static std::map<std::string, NiPointer<NiPixelData>>& Files() {
    static std::map<std::string, NiPointer<NiPixelData>> s_kFiles;
    return s_kFiles;
  }
  static bool Exists(const char* pcPath) { return Files().count(pcPath) != 0; }
  // Every path asked for, in order; its size tells how often the converter was called.
  std::vector<std::string> m_kRead;
};

// Replaces the image converter and the file-exists hook, which are global, for the length of one
// test. Tests that read files by name must use this fixture, since the table is connected only
// here.
class NiSourceCubeMapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps a reference to the previous converter, so that it survives being replaced and can be
    // put back in TearDown.
    m_spStartConverter = NiBaseImageConverter::GetImageConverter();
    m_spConverter = new TableConverter;
    NiBaseImageConverter::SetImageConverter(m_spConverter);
    NiBaseImageConverter::SetFileExistsHook(&TableConverter::Exists);
  }
  void TearDown() override {
    NiBaseImageConverter::SetFileExistsHook(nullptr);
    NiBaseImageConverter::SetImageConverter(m_spStartConverter);
    TableConverter::Files().clear();
  }

  NiPointer<NiBaseImageConverter> m_spStartConverter;
  NiPointer<TableConverter> m_spConverter;
};

// A 4x4 A8R8G8B8 image with two levels, every byte of level l equal to
// fill + l.
NiPointer<NiPixelData> Face(uint8_t ucFill, uint32_t uiSide = 4, uint32_t uiFaces = 1) {
  NiPointer<NiPixelData> spFace = new NiPixelData(uiSide, uiSide, NiPixelFormatDesc::FMT_A8R8G8B8, 2, uiFaces);
  for (uint32_t uiLevel = 0; uiLevel < 2; ++uiLevel) {
    for (uint32_t uiFace = 0; uiFace < uiFaces; ++uiFace) {
      pixeltest::SetLevelBytes(*spFace, vtest::Bytes(spFace->GetSizeInBytes(uiLevel), ucFill + uiLevel), uiLevel,
                               uiFace);
    }
  }
  return spFace;
}

// A fill of 0 stands for a face that was never filled and expects zero on both levels. Any other
// fill expects fill + level, for example 50 on level 0 and 51 on level 1.
void ExpectFace(const NiPixelData& kCube, uint32_t uiFace, uint8_t ucFill) {
  for (uint32_t uiLevel = 0; uiLevel < 2; ++uiLevel) {
    const uint8_t ucExpected = ucFill ? static_cast<uint8_t>(ucFill + uiLevel) : 0;
    EXPECT_EQ(pixeltest::LevelBytes(kCube, uiLevel, uiFace), vtest::Bytes(kCube.GetSizeInBytes(uiLevel), ucExpected))
        << "face " << uiFace << " level " << uiLevel;
  }
}

const NiTexture::FormatPrefs& Prefs() { return NiTexture::GetDefaultFormatPreferences(); }

TEST(NiSourceCubeMap, OneImageMustHaveSixFaces) {
  // The cast selects the overload that takes one image; a bare nullptr would fit the overloads for
  // an image array or a file name as well.
  EXPECT_EQ(NiSourceCubeMap::Create(static_cast<NiPixelData*>(nullptr), nullptr, Prefs()), nullptr);
  NiPointer<NiPixelData> spFlat = Face(1);
  EXPECT_EQ(NiSourceCubeMap::Create(spFlat, nullptr, Prefs()), nullptr);
  // Only the local pointer is left, so the refused call kept no reference to the image.
  EXPECT_EQ(spFlat->GetRefCount(), 1u);

  NiPointer<NiPixelData> spCube = Face(1, 4, SOURCE_FACES);
  NiPointer<NiSourceCubeMap> spCubeMap = NiSourceCubeMap::Create(spCube, nullptr, Prefs());
  ASSERT_NE(spCubeMap, nullptr);
  // A six-face image is used as it is: the cube map holds the very same object, not a copy.
  EXPECT_EQ(spCubeMap->GetSourcePixelData(), spCube);
  EXPECT_EQ(spCubeMap->GetCurrentFace(), 0u);
  EXPECT_EQ(spCubeMap->GetWidth(), 4u);
}

// Six single-face images become one new six-face image. A missing image after the first is allowed
// and leaves its face zero, here face 3, while the faces behind it keep their own positions.
TEST(NiSourceCubeMap, SixImagesAreCopiedFaceByFaceAndLevelByLevel) {
  NiPointer<NiPixelData> aspFaces[SOURCE_FACES] = {Face(10), Face(20), Face(30), nullptr, Face(50), Face(60)};
  // Create takes an array of raw pointers, so the smart pointers above have to keep the images
  // alive during the call.
  NiPixelData* apkFaces[SOURCE_FACES];
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) apkFaces[i] = aspFaces[i];
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_eAlphaFmt = 1;
  NiPointer<NiSourceCubeMap> spCubeMap = NiSourceCubeMap::Create(apkFaces, nullptr, kPrefs);
  ASSERT_NE(spCubeMap, nullptr);
  EXPECT_EQ(spCubeMap->GetFormatPreferences(), kPrefs);
  const NiPixelData* pkCube = spCubeMap->GetSourcePixelData();
  ASSERT_NE(pkCube, nullptr);
  EXPECT_EQ(pkCube->GetNumFaces(), SOURCE_FACES);
  EXPECT_EQ(pkCube->GetNumMipmapLevels(), 2u);
  EXPECT_EQ(pkCube->GetPixelFormat(), NiPixelFormatDesc::FMT_A8R8G8B8);
  // The expected fill follows from the face number: face 4 expects (4 + 1) * 10 = 50, the fill
  // given in the array above. Different fills per face make a wrong order visible.
  for (uint32_t uiFace = 0; uiFace < SOURCE_FACES; ++uiFace) ExpectFace(*pkCube, uiFace, uiFace == 3 ? 0 : (uiFace + 1) * 10);
}

// The first image sets the size, format and level count that the others must share. It is also the
// one image that may not be missing, because nothing else supplies these values.
TEST(NiSourceCubeMap, FacesThatDoNotMatchTheFirstMakeNoCubeMap) {
  struct Case {
    const char* pcName;
    uint32_t uiFace;
    NiPointer<NiPixelData> spFace;
  };
  // Each entry differs from the normal 4x4, two-level A8R8G8B8 face in one respect only, so that a
  // refusal can be put down to that property.
  const Case akCases[] = {
      {"no first face", 0, nullptr},
      {"another size", 2, Face(1, 8)},
      {"another format", 5, new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8B8G8R8, 2)},
      {"another level count", 1, new NiPixelData(4, 4, NiPixelFormatDesc::FMT_A8R8G8B8, 1)},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // Six matching faces are built anew for each case and one slot is replaced, so no case is
    // influenced by the one before.
    NiPointer<NiPixelData> aspFaces[SOURCE_FACES] = {Face(1), Face(2), Face(3), Face(4), Face(5), Face(6)};
    aspFaces[kCase.uiFace] = kCase.spFace;
    NiPixelData* apkFaces[SOURCE_FACES];
    for (uint32_t i = 0; i < SOURCE_FACES; ++i) apkFaces[i] = aspFaces[i];
    EXPECT_EQ(NiSourceCubeMap::Create(apkFaces, nullptr, Prefs()), nullptr);
  }
}

TEST(NiSourceCubeMap, TheRendererGivenMustMakeTheDeviceData) {
  NiPointer<CubeRenderer> spRenderer = new CubeRenderer;
  NiPointer<NiPixelData> spCube = Face(1, 4, SOURCE_FACES);
  spRenderer->m_bAccept = false;
  EXPECT_EQ(NiSourceCubeMap::Create(spCube, spRenderer, Prefs()), nullptr);
  // The renderer was really asked once, so the null result comes from its refusal and not from an
  // earlier check of the image.
  EXPECT_EQ(spRenderer->m_kAsked.size(), 1u);
  // The failed cube map is gone again and has released the image it was given.
  EXPECT_EQ(spCube->GetRefCount(), 1u);

  spRenderer->m_bAccept = true;
  NiPointer<NiSourceCubeMap> spCubeMap = NiSourceCubeMap::Create(spCube, spRenderer, Prefs());
  ASSERT_NE(spCubeMap, nullptr);
  // The cube map must be the object that the renderer was asked about last. The cast brings it to
  // the base type that is recorded.
  EXPECT_EQ(spRenderer->m_kAsked.back(), static_cast<NiTexture*>(spCubeMap));

  // Later requests go to the current renderer; none at all is no failure.
  spRenderer->m_bAccept = false;
  EXPECT_FALSE(spCubeMap->CreateRendererData());
  spRenderer = nullptr;
  EXPECT_TRUE(spCubeMap->CreateRendererData());
}

TEST(NiSourceCubeMap, ARendererWithoutCubeMapsMakesNone) {
  // The plain test renderer, unlike CubeRenderer, does not offer cube maps. The image itself has
  // the required six faces, so the refusal comes from the renderer.
  NiPointer<scenetest::TestRenderer> spRenderer = new scenetest::TestRenderer;
  EXPECT_EQ(NiSourceCubeMap::Create(Face(1, 4, SOURCE_FACES), spRenderer, Prefs()), nullptr);
}

TEST_F(NiSourceCubeMapFixture, AFileIsReadAtOnceAndReleasedOnRequest) {
  // The file holds all six faces in one image, so a single read is enough.
  TableConverter::Files()["sky.dds"] = Face(7, 4, SOURCE_FACES);
  NiPointer<NiSourceCubeMap> spCubeMap = NiSourceCubeMap::Create("sky.dds", nullptr, Prefs());
  ASSERT_NE(spCubeMap, nullptr);
  EXPECT_STREQ(spCubeMap->GetFilename(), "sky.dds");
  ASSERT_NE(spCubeMap->GetSourcePixelData(), nullptr);
  // Checks the last face: 7 on level 0 and 8 on level 1.
  ExpectFace(*spCubeMap->GetSourcePixelData(), 5, 7);

  spCubeMap->LoadPixelData();  // held already: not read again
  EXPECT_EQ(m_spConverter->m_kRead.size(), 1u);
  spCubeMap->ReleasePixelData();
  EXPECT_EQ(spCubeMap->GetSourcePixelData(), nullptr);
  // After a release the image is fetched again by the file name the cube map still holds.
  spCubeMap->LoadPixelData();
  EXPECT_NE(spCubeMap->GetSourcePixelData(), nullptr);

  NiPointer<CubeRenderer> spRenderer = new CubeRenderer;
  spRenderer->m_bAccept = false;
  // A refusal by the renderer also ends creation from a file, although the image can be read.
  EXPECT_EQ(NiSourceCubeMap::Create("sky.dds", spRenderer, Prefs()), nullptr);
}

TEST_F(NiSourceCubeMapFixture, SixFilesAreFoundThroughTheSearchPathWithAWarning) {
  const char* apcNames[SOURCE_FACES] = {"px.tga", "nx.tga", "maps/py.tga", "ny.tga", "pz.tga", "nz.tga"};
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) {
    // The third name is requested as "maps/py.tga" but stored as "py.tga", so it is found only if
    // the search also tries the name without its folder. The fills run from 10 to 60 in the order
    // of the names.
    TableConverter::Files()[i == 2 ? "py.tga" : apcNames[i]] = Face(static_cast<uint8_t>(10 * (i + 1)));
  }
  // Must exist before Create is called, or the warning would not be captured.
  scenetest::ReportCapture kReports;
  NiPointer<NiSourceCubeMap> spCubeMap = NiSourceCubeMap::Create(apcNames, nullptr, Prefs());
  EXPECT_EQ(kReports.Get(), (std::vector<std::string>{"WARNING! - Calling deprecated NiSourceCubeMap::Create.\n"}));
  ASSERT_NE(spCubeMap, nullptr);
  ASSERT_NE(spCubeMap->GetSourcePixelData(), nullptr);
  for (uint32_t uiFace = 0; uiFace < SOURCE_FACES; ++uiFace) {
    ExpectFace(*spCubeMap->GetSourcePixelData(), uiFace, static_cast<uint8_t>(10 * (uiFace + 1)));
  }

  // One missing file out of six is enough for Create to return null.
  TableConverter::Files().erase("px.tga");
  EXPECT_EQ(NiSourceCubeMap::Create(apcNames, nullptr, Prefs()), nullptr);
}

// ---------------------------------------------------------------------------
// Stream

// The old block: external flag, six names, six links, format preferences
// (layout, mipmaps, alpha) and the static byte.
vtest::Bytes OldCubeBlock(bool bExternal, const std::vector<std::string>& kNames) {
  vtest::Bytes kBytes = scenetest::ObjectNETFields(V10_3_0_5);
  kBytes.push_back(bExternal ? 1 : 0);
  for (const std::string& kName : kNames) {
    vtest::PutU32(kBytes, static_cast<uint32_t>(kName.size()));
    for (char c : kName) kBytes.push_back(static_cast<uint8_t>(c));
  }
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) vtest::PutU32(kBytes, 0xFFFFFFFF);
  for (uint32_t uiValue : {2u, 1u, 0u}) vtest::PutU32(kBytes, uiValue);
  kBytes.push_back(0);  // not static
  return kBytes;
}

const std::vector<std::string> NO_NAMES(SOURCE_FACES, "");

// The current block of a texture without file name or image, with the
// preferences and static byte of the old block: saved as external.
vtest::Bytes CurrentCubeBlock(uint8_t ucExternal) {
  // Where the old block has six names and six links, this one has a single name and a single
  // source object. It also ends with two more flag bytes, for the renderer hint and persistence.
  vtest::Bytes kBytes = scenetest::ObjectNETFields(scenetest::CURRENT);
  kBytes.push_back(ucExternal);
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no file name
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no source object
  for (uint32_t uiValue : {2u, 1u, 0u}) vtest::PutU32(kBytes, uiValue);
  kBytes.push_back(0);  // not static
  kBytes.push_back(0);  // no renderer hint
  kBytes.push_back(0);  // not persistent
  return kBytes;
}

void ExpectOldBlockValues(const NiSourceCubeMap& kCubeMap) {
  EXPECT_EQ(kCubeMap.GetFormatPreferences().m_ePixelLayout, 2u);
  EXPECT_EQ(kCubeMap.GetFormatPreferences().m_eMipMapped, 1u);
  EXPECT_EQ(kCubeMap.GetFormatPreferences().m_eAlphaFmt, 0u);
  EXPECT_FALSE(kCubeMap.GetStatic());
}

TEST(NiSourceCubeMapStream, TheCurrentBlockIsASourceTexturesBlock) {
  const vtest::Bytes kBlock = CurrentCubeBlock(1);
  NiPointer<NiSourceCubeMap> spCubeMap = new NiSourceCubeMap;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spCubeMap, scenetest::CURRENT, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  ExpectOldBlockValues(*spCubeMap);
  // Loading and saving a current block must give back the same bytes, which also confirms that
  // CurrentCubeBlock describes the written form.
  EXPECT_EQ(scenetest::SaveStep(*spCubeMap), kBlock);
}

TEST(NiSourceCubeMapStream, AnOldBlockIsSavedInTheCurrentForm) {
  const vtest::Bytes kBlock = OldCubeBlock(false, NO_NAMES);
  NiPointer<NiSourceCubeMap> spCubeMap = new NiSourceCubeMap;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spCubeMap, V10_3_0_5, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  ExpectOldBlockValues(*spCubeMap);
  EXPECT_EQ(spCubeMap->GetSourcePixelData(), nullptr);
  // The external byte goes in as 0 and comes out as 1, because a texture without a source image is
  // saved as external. Preferences and the static flag are carried over unchanged.
  EXPECT_EQ(scenetest::SaveStep(*spCubeMap), CurrentCubeBlock(1));
}

TEST_F(NiSourceCubeMapFixture, AnOldExternalBlockReadsItsSixFiles) {
  std::vector<std::string> kNames;
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) {
    kNames.push_back("face" + std::to_string(i) + ".dds");
    // Fills 1 to 6 follow the face order, so two files put on the wrong faces would be noticed.
    TableConverter::Files()[kNames.back()] = Face(static_cast<uint8_t>(i + 1));
  }
  const vtest::Bytes kBlock = OldCubeBlock(true, kNames);
  NiPointer<NiSourceCubeMap> spCubeMap = new NiSourceCubeMap;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spCubeMap, V10_3_0_5, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  ExpectOldBlockValues(*spCubeMap);
  // LoadSteps alone is enough to bring in the pixels: the test makes no separate LoadPixelData
  // call.
  ASSERT_NE(spCubeMap->GetSourcePixelData(), nullptr);
  for (uint32_t uiFace = 0; uiFace < SOURCE_FACES; ++uiFace) {
    ExpectFace(*spCubeMap->GetSourcePixelData(), uiFace, static_cast<uint8_t>(uiFace + 1));
  }
}

// A 2x2 A8R8G8B8 one-level image block of a 10.3.0.5 file, every byte the
// fill.
vtest::Bytes OldImageBlock(uint8_t ucFill) {
  // The sizes depend on each other: 2 x 2 pixels of 4 bytes make the 16 bytes given as face size
  // and appended as data. A change to one of them needs the others changed too.
  vtest::Bytes kBytes = pixeltest::FormatBlock(NiPixelFormatDesc::FMT_A8R8G8B8);
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no palette
  vtest::PutU32(kBytes, 1);           // levels
  vtest::PutU32(kBytes, 4);           // stride
  for (uint32_t uiValue : {2u, 2u, 0u}) vtest::PutU32(kBytes, uiValue);  // width, height, offset
  vtest::PutU32(kBytes, 16);  // face size
  kBytes.insert(kBytes.end(), 16, ucFill);
  return kBytes;
}

// This needs a complete file instead of a single block, because the links can be resolved only
// when the linked images are loaded with it.
TEST(NiSourceCubeMapStream, AnOldFileLinksOneImagePerFace) {
  vtest::Bytes kCubeBlock = scenetest::ObjectNETFields(V10_3_0_5);
  kCubeBlock.push_back(0);  // not external
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) vtest::PutU32(kCubeBlock, 0);  // no names
  // Links are block indices. The cube map is block 0 and the images follow as blocks 1 to 6, so
  // face i links to block i + 1.
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) vtest::PutU32(kCubeBlock, i + 1);
  for (uint32_t uiValue : {6u, 2u, 3u}) vtest::PutU32(kCubeBlock, uiValue);
  kCubeBlock.push_back(1);  // static
  std::vector<pixeltest::NifBlock> kBlocks = {{"NiSourceCubeMap", kCubeBlock}};
  // The fill equals the block index, so the bytes of a face tell which link it came from.
  for (uint32_t i = 0; i < SOURCE_FACES; ++i) kBlocks.push_back({"NiPixelData", OldImageBlock(static_cast<uint8_t>(i + 1))});

  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(pixeltest::NifFile(V10_3_0_5, kBlocks, {0}));
  auto* pkCubeMap = NiDynamicCast<NiSourceCubeMap>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkCubeMap, nullptr);
  EXPECT_TRUE(pkCubeMap->GetStatic());
  const NiPixelData* pkCube = pkCubeMap->GetSourcePixelData();
  ASSERT_NE(pkCube, nullptr);
  // The file holds six separate images, yet the loaded cube map has one image with six faces.
  EXPECT_EQ(pkCube->GetNumFaces(), SOURCE_FACES);
  EXPECT_EQ(pkCube->GetWidth(), 2u);
  for (uint32_t uiFace = 0; uiFace < SOURCE_FACES; ++uiFace) {
    // Every face has 16 bytes of its own fill: face 0 holds 1 and face 5 holds 6.
    EXPECT_EQ(pixeltest::LevelBytes(*pkCube, 0, uiFace), vtest::Bytes(16, static_cast<uint8_t>(uiFace + 1)));
  }
}

TEST(NiSourceCubeMapStream, DamagedOldBlocksFailTheLoad) {
  struct Case {
    const char* pcName;
    vtest::Bytes kBlock;
  };
  vtest::Bytes kShort = OldCubeBlock(false, NO_NAMES);
  // Removes just the final static byte, so everything before it still reads normally.
  kShort.pop_back();
  vtest::Bytes kHugeName = scenetest::ObjectNETFields(V10_3_0_5);
  kHugeName.push_back(1);
  // The first name claims 0x7FFFFFFF characters while only one byte follows. The load must fail on
  // such a length.
  vtest::PutU32(kHugeName, 0x7FFFFFFF);
  kHugeName.push_back('a');
  const Case akCases[] = {{"short", kShort}, {"name longer than the file", kHugeName}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    NiPointer<NiSourceCubeMap> spCubeMap = new NiSourceCubeMap;
    bool bFailed = false;
    scenetest::LoadSteps(*spCubeMap, V10_3_0_5, kCase.kBlock, &bFailed);
    EXPECT_TRUE(bFailed);
  }
}

TEST(NiSourceCubeMapStream, AFailedUploadAfterLoadingIsReportedAndTheLoadGoesOn) {
  // Created without a renderer and before the refusing one exists, so only the cube map loaded
  // below can meet the refusal.
  NiPointer<NiSourceCubeMap> spCubeMap = NiSourceCubeMap::Create(Face(3, 4, SOURCE_FACES), nullptr, Prefs());
  ASSERT_NE(spCubeMap, nullptr);
  NiPointer<CubeRenderer> spRenderer = new CubeRenderer;
  spRenderer->m_bAccept = false;
  scenetest::ReportCapture kReports;
  NiPointer<NiSourceCubeMap> spLoaded = pixeltest::RoundTrip<NiSourceCubeMap>(spCubeMap);
  ASSERT_NE(spLoaded, nullptr);
  // Looks for the message among all reports, so other reports made during the round trip do not
  // matter.
  EXPECT_NE(std::find(kReports.Get().begin(), kReports.Get().end(), "Failed to create Cube Map renderer data!\n"),
            kReports.Get().end());
  // The failed upload costs only the device data: the object is still returned and keeps its
  // six-face image.
  ASSERT_NE(spLoaded->GetSourcePixelData(), nullptr);
  EXPECT_EQ(spLoaded->GetSourcePixelData()->GetNumFaces(), SOURCE_FACES);
}

TEST(NiSourceCubeMap, DebugLinesEndWithTheClassHeader) {
  NiSourceCubeMap kCubeMap;
  std::vector<std::string> kLines = scenetest::DebugLines(kCubeMap);
  ASSERT_GE(kLines.size(), 2u);
  // The two headers are adjacent and come last, so neither class prints a line of its own after
  // its header.
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiSourceTexture ---");
  EXPECT_EQ(kLines.back(), "--- NiSourceCubeMap ---");
}

}  // namespace
