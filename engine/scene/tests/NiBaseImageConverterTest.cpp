/*
 * Exercises how an image name becomes a file path and how that file becomes pixel data. A name is
 * tried against the process-wide search folders through a replaceable existence test; the path
 * then goes to a converter, whose readers are picked by file extension. Most tests write fixture
 * bytes into a temporary folder and read them back through a local converter. Because the folders,
 * the hook and the current converter are shared by the whole process, the fixture saves the
 * converter at the start and resets all three after each test.
 */
#include "engine/scene/NiBaseImageConverter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PixelTestSupport.h"
#include "engine/scene/NiDevImageConverter.h"
#include "engine/system/NiMemory.h"
#include "testing/TempDir.h"

namespace {

using F = NiPixelFormatDesc;
using pixeltest::LevelBytes;

// The hook is a plain function pointer with no room for context, so the set of paths that count as
// existing has to be global. Paths must match exactly, backslashes included.
std::set<std::string> g_kExisting;
bool ExistsInSet(const char* pcPath) { return g_kExisting.count(pcPath) != 0; }
bool NothingExists(const char*) { return false; }

// Search folders, the existence test and the converter are process-wide;
// each test leaves the folders empty and the rest as it found them.
class ImageFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    for (uint32_t i = 0; i < NiBaseImageConverter::SEARCH_FOLDER_COUNT; ++i) {
      // A null folder clears the slot.
      NiBaseImageConverter::SetImageSearchFolder(nullptr, i);
    }
    // Null puts the default test, which opens the file, back in place.
    NiBaseImageConverter::SetFileExistsHook(nullptr);
    NiBaseImageConverter::SetImageConverter(m_spStartConverter);
    g_kExisting.clear();
  }

  // FindImageFile hands over a buffer that the caller must release with NiMemFree, so the text is
  // copied out first. The result is used without a null check because a name that is not found
  // comes back as it was given.
  static std::string Find(const char* pcPath) {
    char* pcFound = NiBaseImageConverter::FindImageFile(pcPath);
    std::string kFound = pcFound;
    NiMemFree(pcFound);
    return kFound;
  }

  // The file name and the fixture are chosen separately, which lets a test store one format's
  // bytes under another format's extension.
  void WriteFixture(const std::string& kName, const std::string& kFixture) {
    vtest::Bytes kBytes = pixeltest::SceneFixture(kFixture);
    vtest::WriteFile(m_kDir / kName, std::string(kBytes.begin(), kBytes.end()));
  }

  vtest::TempDir m_kDir;
  // Taken when the fixture is constructed, before a test can swap the converter. This reference
  // also keeps the first converter alive while another one is installed.
  NiPointer<NiBaseImageConverter> m_spStartConverter = NiBaseImageConverter::GetImageConverter();
};

TEST_F(ImageFiles, SearchFoldersHoldUnifiedCopies) {
  // Forward slashes turn into backslashes and the folder ends in exactly one of them, so a file
  // name can be appended directly.
  NiBaseImageConverter::SetImageSearchFolder("maps/textures//", 1);
  EXPECT_STREQ(NiBaseImageConverter::GetImageSearchFolder(1), "maps\\textures\\");
  // Index 5 is out of range: setting it has no effect and reading it gives null.
  NiBaseImageConverter::SetImageSearchFolder("elsewhere", 5);
  EXPECT_EQ(NiBaseImageConverter::GetImageSearchFolder(5), nullptr);
  NiBaseImageConverter::SetImageSearchFolder(nullptr, 1);
  EXPECT_EQ(NiBaseImageConverter::GetImageSearchFolder(1), nullptr);
}

TEST_F(ImageFiles, ResolvesNamesThroughTheSearchFolders) {
  NiBaseImageConverter::SetFileExistsHook(&ExistsInSet);
  NiBaseImageConverter::SetImageSearchFolder("data\\maps", 0);
  NiBaseImageConverter::SetImageSearchFolder("data\\effects", 1);
  g_kExisting = {"data\\effects\\stone.dds", "c:\\game\\data\\maps\\wall.tga", "here.tga"};
  // Folder 0 is tried without success, then folder 1 matches.
  EXPECT_EQ(Find("stone.dds"), "data\\effects\\stone.dds");
  // For a full path the search folder goes between the directory and the file name: "c:\game\" +
  // "data\maps\" + "wall.tga".
  EXPECT_EQ(Find("c:\\game\\wall.tga"), "c:\\game\\data\\maps\\wall.tga");
  // Neither folder has this one, but the name exists as given.
  EXPECT_EQ(Find("here.tga"), "here.tga");
  EXPECT_EQ(Find("missing.tga"), "missing.tga");

  NiFixedString kResult;
  NiBaseImageConverter::ResolveTextureFileName("stone.dds", kResult);
  EXPECT_STREQ(kResult, "data\\effects\\stone.dds");
  // Reuses kResult, so a failed search must replace the earlier path with the plain name.
  NiBaseImageConverter::ResolveTextureFileName("missing.tga", kResult);
  EXPECT_STREQ(kResult, "missing.tga");

  // The set still lists the file, but the new hook denies it. The answer changes at once, so the
  // earlier result was not remembered.
  NiBaseImageConverter::SetFileExistsHook(&NothingExists);
  EXPECT_EQ(Find("stone.dds"), "stone.dds");
  NiBaseImageConverter::ResolveTextureFileName("stone.dds", kResult);
  EXPECT_STREQ(kResult, "stone.dds");
}

TEST_F(ImageFiles, TheDefaultExistenceTestOpensTheFile) {
  // Written as "Wall.TGA" and looked up as "wall.tga", so opening a file must ignore case.
  WriteFixture("Wall.TGA", "rgb24_2x2.tga.hex");
  EXPECT_TRUE(NiBaseImageConverter::FileExists((m_kDir / "wall.tga").c_str()));
  EXPECT_FALSE(NiBaseImageConverter::FileExists((m_kDir / "none.tga").c_str()));
}

TEST_F(ImageFiles, TheEngineStartsWithABaseConverterAndDestroyingOneEmptiesTheFolders) {
  ASSERT_NE(m_spStartConverter, nullptr);
  // One reference is the fixture's and the other is the engine's own.
  EXPECT_EQ(m_spStartConverter->GetRefCount(), 2u);
  NiBaseImageConverter::SetImageConverter(new NiDevImageConverter);
  // Set after the dev converter is installed, so the folder is lost through that converter's end
  // and not through the first swap.
  NiBaseImageConverter::SetImageSearchFolder("data", 2);
  // The engine held the dev converter's only reference. Replacing it destroys the converter, and
  // its destruction clears the search folders.
  NiBaseImageConverter::SetImageConverter(m_spStartConverter);
  EXPECT_EQ(NiBaseImageConverter::GetImageSearchFolder(2), nullptr);
}

TEST_F(ImageFiles, TheDevConverterReadsEveryKindOfFile) {
  // Covers each extension once, with ".BMP" in capitals to show that case does not matter when a
  // reader is chosen.
  const std::pair<const char*, const char*> akFiles[] = {{"a.tga", "rgb24_2x2.tga.hex"},
                                                         {"b.BMP", "rgb24_3x2.bmp.hex"},
                                                         {"c.dds", "dxt1_4x4.dds.hex"},
                                                         {"d.nif", "pixeldata.nif.hex"}};
  NiDevImageConverter kConverter;
  for (const auto& kFile : akFiles) {
    WriteFixture(kFile.first, kFile.second);
    std::string kPath = m_kDir / kFile.first;
    NiPointer<NiPixelData> spImage = kConverter.ReadImageFile(kPath.c_str(), nullptr);
    EXPECT_NE(spImage, nullptr) << kFile.first;
    EXPECT_TRUE(kConverter.IsAnImageFile(kPath.c_str())) << kFile.first;
    NiPixelFormatDesc kFormat;
    bool bMipmaps = false;
    uint32_t uiWidth = 0, uiHeight = 0, uiFaces = 0;
    EXPECT_TRUE(kConverter.ReadImageFileInfo(kPath.c_str(), kFormat, bMipmaps, uiWidth, uiHeight, uiFaces));
    // EXPECT lets the test run on after a failed read, so the image is checked for null before its
    // width is used. The header alone must report the same width as the full read.
    EXPECT_EQ(uiWidth, spImage ? spImage->GetWidth() : 0) << kFile.first;
  }
  // The extension decides the reader, so a bitmap named ".tga" fails.
  WriteFixture("wrong.tga", "rgb24_3x2.bmp.hex");
  EXPECT_EQ(kConverter.ReadImageFile((m_kDir / "wrong.tga").c_str(), nullptr), nullptr);
  WriteFixture("unknown.png", "rgb24_3x2.bmp.hex");
  // The bytes are a valid bitmap, but no reader accepts ".png", so the contents are not tried.
  EXPECT_EQ(kConverter.ReadImageFile((m_kDir / "unknown.png").c_str(), nullptr), nullptr);
  EXPECT_FALSE(kConverter.IsAnImageFile((m_kDir / "unknown.png").c_str()));
  // A known extension is not enough; the file must also exist.
  EXPECT_FALSE(kConverter.IsAnImageFile((m_kDir / "missing.tga").c_str()));
  EXPECT_EQ(kConverter.ReadImageFile((m_kDir / "missing.tga").c_str(), nullptr), nullptr);
}

TEST_F(ImageFiles, ReadersAreAskedFromTheLastAdded) {
  // Claims the same extension as a built-in reader, so the result shows which of the two was asked
  // first.
  struct Claiming : NiImageFileReader {
    bool CanReadFile(const char* pcExtension) const override { return IsOneOf(pcExtension, {".tga"}); }
    NiPixelData* DoReadFile(ImageFileStream&, NiPixelData*) override {
      ++m_iReads;
      // The fixture is 2x2, so a 1x1 image can only have come from this reader.
      return new NiPixelData(1, 1, F::FMT_P8);
    }
    bool DoReadHeader(ImageFileStream&, Header&) override { return false; }
    int m_iReads = 0;
  };
  NiDevImageConverter kConverter;
  EXPECT_EQ(kConverter.GetReaderList().GetSize(), 5u);
  // The raw pointer is kept to read the counter after the call, while kConverter is still alive.
  auto* pkReader = new Claiming;
  kConverter.AddReader(pkReader);
  WriteFixture("a.tga", "rgb24_2x2.tga.hex");
  NiPointer<NiPixelData> spImage = kConverter.ReadImageFile((m_kDir / "a.tga").c_str(), nullptr);
  EXPECT_EQ(pkReader->m_iReads, 1);
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spImage->GetWidth(), 1u);
}

TEST_F(ImageFiles, TheBaseConverterReadsOnlySceneFilesAndCopiesOnlyIdenticalFormats) {
  WriteFixture("p.nif", "pixeldata.nif.hex");
  WriteFixture("p.tga", "rgb24_2x2.tga.hex");
  NiPointer<NiBaseImageConverter> spBase = new NiBaseImageConverter;
  NiPointer<NiPixelData> spImage = spBase->ReadImageFile((m_kDir / "p.nif").c_str(), nullptr);
  ASSERT_NE(spImage, nullptr);
  EXPECT_EQ(spBase->ReadImageFile((m_kDir / "p.tga").c_str(), nullptr), nullptr);

  EXPECT_TRUE(spBase->CanConvertPixelData(F::FMT_P8, F::FMT_P8));
  EXPECT_FALSE(spBase->CanConvertPixelData(F::FMT_P8, F::FMT_P8_ALPHA));
  // The base converter changes no formats, so a different target format gives null and not a
  // converted image.
  EXPECT_EQ(spBase->ConvertPixelData(*spImage, F::FMT_B8G8R8, nullptr, false), nullptr);
  // With the source itself as the target and the same format there is nothing to copy, and the
  // same image comes back.
  EXPECT_EQ(spBase->ConvertPixelData(*spImage, F::FMT_P8, spImage, false), spImage);
  NiPointer<NiPixelData> spCopy = spBase->ConvertPixelData(*spImage, F::FMT_P8, nullptr, false);
  ASSERT_NE(spCopy, nullptr);
  // Without a target the result has to be a separate object with equal contents.
  EXPECT_NE(spCopy, spImage);
  EXPECT_TRUE(spCopy->IsEqual(spImage));
  // A reused image gets the levels it has, and its own copy of the palette.
  NiPointer<NiPixelData> spReuse = new NiPixelData(2, 2, F::FMT_P8, 1);
  EXPECT_EQ(spBase->ConvertPixelData(*spImage, F::FMT_P8, spReuse, false), spReuse);
  EXPECT_EQ(LevelBytes(*spReuse), (vtest::Bytes{0, 1, 2, 3}));
  ASSERT_NE(spReuse->GetPalette(), nullptr);
  // Different pointers mean that a later change to one image's palette does not reach the other.
  EXPECT_NE(spReuse->GetPalette(), spImage->GetPalette());
  // One with more faces than the source is not filled from faces it lacks.
  NiPointer<NiPixelData> spCube = new NiPixelData(2, 2, F::FMT_P8, 1, 6);
  NiPointer<NiPixelData> spNotCube = spBase->ConvertPixelData(*spImage, F::FMT_P8, spCube, false);
  // The source has one face and the target six, so the target is passed over and not returned half
  // filled.
  EXPECT_NE(spNotCube, spCube);
}

TEST_F(ImageFiles, AssemblesAChainFromMipmapFiles) {
  WriteFixture("level0.tga", "rgb24_2x2.tga.hex");
  vtest::Bytes kOne = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0x20, 7, 8, 9};
  vtest::WriteFile(m_kDir / "level1.tga", std::string(kOne.begin(), kOne.end()));
  std::string kLevel0 = m_kDir / "level0.tga";
  std::string kLevel1 = m_kDir / "level1.tga";
  const char* apcNames[] = {kLevel0.c_str(), kLevel1.c_str()};
  NiDevImageConverter kConverter;
  // The names are given from the largest level down, and each file supplies one level of the
  // chain.
  NiPointer<NiPixelData> spChain = kConverter.LoadMipmapFiles(apcNames, 2, nullptr);
  ASSERT_NE(spChain, nullptr);
  ASSERT_EQ(spChain->GetNumMipmapLevels(), 2u);
  // The last three bytes of the file written above, 7, 8, 9, are its single pixel; loading
  // reverses their order.
  EXPECT_EQ(LevelBytes(*spChain, 1), (vtest::Bytes{9, 8, 7}));
  EXPECT_EQ(LevelBytes(*spChain, 0), (vtest::Bytes{9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}));

  // The level after a 2x2 one must be 1x1. Giving the 2x2 file twice breaks that, and the whole
  // chain is refused.
  const char* apcWrongSize[] = {kLevel0.c_str(), kLevel0.c_str()};
  EXPECT_EQ(kConverter.LoadMipmapFiles(apcWrongSize, 2, nullptr), nullptr);
  // A null name or a count of zero also gives null, and no partial chain is returned.
  const char* apcMissing[] = {kLevel0.c_str(), nullptr};
  EXPECT_EQ(kConverter.LoadMipmapFiles(apcMissing, 2, nullptr), nullptr);
  EXPECT_EQ(kConverter.LoadMipmapFiles(apcNames, 0, nullptr), nullptr);
}

TEST_F(ImageFiles, MalformedFilesAreRefusedThroughTheConverter) {
  NiDevImageConverter kConverter;
  const std::pair<const char*, const char*> akFiles[] = {{"a.tga", "rgb24_2x2.tga.hex"},
                                                         {"b.bmp", "rgb24_3x2.bmp.hex"},
                                                         {"c.dds", "dxt1_4x4.dds.hex"},
                                                         {"d.nif", "pixeldata.nif.hex"}};
  for (const auto& kFile : akFiles) {
    vtest::Bytes kBytes = pixeltest::SceneFixture(kFile.second);
    // Every prefix of the file is refused, none is read past its end.
    for (size_t stSize = 0; stSize < kBytes.size(); stSize += 3) {
      // The lengths run 0, 3, 6 and so on, always below the full size, so the empty file is tested
      // and the complete one is not. Each pass overwrites the same file.
      vtest::WriteFile(m_kDir / kFile.first, std::string(kBytes.begin(), kBytes.begin() + stSize));
      EXPECT_EQ(kConverter.ReadImageFile((m_kDir / kFile.first).c_str(), nullptr), nullptr)
          << kFile.first << " cut at " << stSize;
    }
  }
}

}  // namespace
