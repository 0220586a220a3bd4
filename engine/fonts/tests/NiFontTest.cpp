// Bitmap fonts: the NFF versions, what a damaged file does, and measuring.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/fonts/NiFont.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace {

vtest::Bytes FontFixture(const char* pcName) {
  return vtest::Fixture(std::string("engine/fonts/tests/data/") + pcName);
}

// A font read from the bytes; its load result in bLoaded.
NiPointer<NiFont> FontFromBytes(const vtest::Bytes& kBytes, bool& bLoaded) {
  NiPointer<NiFont> spFont = new NiFont;
  NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  bLoaded = spFont->Load(kStream);
  return spFont;
}

NiPointer<NiFont> ExampleFont() {
  bool bLoaded = false;
  NiPointer<NiFont> spFont = FontFromBytes(FontFixture("example_v3.nff.hex"), bLoaded);
  EXPECT_TRUE(bLoaded);
  return spFont;
}

// Directions 0 and 1 run horizontally, 2 and 3 vertically; 4 stands for a value outside the range.
struct FontMeasureCase {
  const char* pcText;
  uint8_t ucDirection;
  float fWidth, fHeight;
};

TEST(NiFont, TheExampleFileMeasuresAsWorkedOut) {
  NiPointer<NiFont> spFont = ExampleFont();
  EXPECT_STREQ(spFont->GetName(), "A");
  EXPECT_EQ(spFont->GetHeight(), 16u);
  EXPECT_EQ(spFont->GetCharHeight(), 18u);
  EXPECT_EQ(spFont->GetCellWidth(), 10u);
  EXPECT_EQ(spFont->GetGlyphCount(), 2u);
  EXPECT_EQ(spFont->GetTexturePageCount(), 1u);
  ASSERT_NE(spFont->GetTexturePage(0), nullptr);
  EXPECT_EQ(spFont->GetTexturePage(0)->GetWidth(), 2u);
  // Across, "AB" is 8 + 9 = 17 wide and each line adds 18 to the height. Downwards, each glyph
  // takes 18 and each line is a column 18 wide, so "AB" is 18 by 36. An empty text keeps the
  // thickness of one line but has no length, and a trailing line feed adds an empty line. "C" is
  // not in the font and measures as glyph 0, 8 wide. An unknown direction gives 0 by 0.
  const FontMeasureCase akCases[] = {
      {"AB", 0, 17, 18}, {"AB\nA", 0, 17, 36}, {"AB", 1, 17, 18}, {"AB\nA", 2, 36, 36}, {"AB", 2, 18, 36},
      {"", 0, 0, 18},    {"", 3, 18, 0},       {"C", 0, 8, 18},   {"AB", 4, 0, 0},      {"AB\n", 0, 17, 36},
  };
  for (const FontMeasureCase& kCase : akCases) {
    // No case expects -1, so a call that writes nothing fails even where the expected extent is 0.
    float fWidth = -1.0f, fHeight = -1.0f;
    spFont->MeasureText(kCase.pcText, fWidth, fHeight, kCase.ucDirection);
    EXPECT_EQ(fWidth, kCase.fWidth) << kCase.pcText << " " << int(kCase.ucDirection);
    EXPECT_EQ(fHeight, kCase.fHeight) << kCase.pcText << " " << int(kCase.ucDirection);
  }
  float fWidth = 0.0f, fHeight = 0.0f;
  // Measuring stops at the line feed, so only the 8 of the first "A" counts and not the 17 of the
  // longer second line.
  spFont->MeasureFirstLine(L"A\nAB", fWidth, fHeight, 0);
  EXPECT_EQ(fWidth, 8.0f);
  // The first three glyphs are 8 + 9 + 8 = 25. The null-text check below needs this value still in
  // fWidth to show that the outputs were left alone.
  spFont->MeasureTextPrefix("ABAB", 3, fWidth, fHeight, 0);
  EXPECT_EQ(fWidth, 25.0f);
  spFont->MeasureText(static_cast<const char*>(nullptr), fWidth, fHeight, 0);
  EXPECT_EQ(fWidth, 25.0f) << "a null text measures nothing";
}

TEST(NiFont, ExtentsStopAtSixteenBits) {
  NiPointer<NiFont> spFont = ExampleFont();
  // 8000 glyphs of 9 make 72000, past the largest 16-bit value; wrapping round would give 6464 in
  // place of 65535.
  const std::string kLong(8000, 'B');
  float fWidth = 0.0f, fHeight = 0.0f;
  spFont->MeasureText(kLong.c_str(), fWidth, fHeight, 0);
  EXPECT_EQ(fWidth, 65535.0f);
  // 4000 line feeds make 4001 lines of 18, or 72018, so the height reaches the limit too.
  std::string kLines(4000, '\n');
  spFont->MeasureText(kLines.c_str(), fWidth, fHeight, 0);
  EXPECT_EQ(fHeight, 65535.0f);
}

TEST(NiFont, GlyphQueries) {
  NiPointer<NiFont> spFont = ExampleFont();
  float fWidth = 0.0f, fHeight = 0.0f;
  spFont->GetGlyphSize('B', fWidth, fHeight);
  EXPECT_EQ(fWidth, 9.0f);
  EXPECT_EQ(fHeight, 16.0f);
  uint16_t ausRect[4] = {};
  spFont->GetGlyphPixelRect(L'B', ausRect);
  EXPECT_EQ(ausRect[0], 8u);
  EXPECT_EQ(ausRect[2], 17u);
  // Nothing is checked afterwards: the call only has to accept a null rectangle and return.
  spFont->GetGlyphPixelRect('B', nullptr);
  float afCoords[4] = {};
  spFont->GetGlyphTexCoords('B', afCoords);
  // Coordinates are pixels over the page's size and are not held to 1: on a page 2 wide, pixel 8
  // becomes 4.0 and pixel 17 becomes 8.5.
  EXPECT_EQ(afCoords[0], 4.0f);
  EXPECT_EQ(afCoords[2], 8.5f);
  EXPECT_EQ(afCoords[3], 16.0f);
  EXPECT_EQ(spFont->GetGlyphIndex(0x10041), 0u) << "no code above 16 bits";
  EXPECT_EQ(NiFont::CodeOf(static_cast<char>(0xE9)), 0xFFE9u);
  NiDebugStringArray kLines;
  spFont->AddDebugStrings(kLines);
  // An ASSERT, because the lines below index up to 6 and must not run on a shorter array.
  ASSERT_GE(kLines.GetSize(), 7u);
  EXPECT_STREQ(kLines.GetAt(0), "--- NiFont ---");
  EXPECT_STREQ(kLines.GetAt(1), "m_acName = A");
  EXPECT_STREQ(kLines.GetAt(6), "Num Textures = 1");
}

TEST(NiFont, OlderVersionsReadFractionsOfOnePage) {
  // The three files are held to one set of values, so each older version has to load to the same
  // metrics and rectangles.
  for (const char* pcName : {"legacy_v0.nff.hex", "legacy_v1.nff.hex", "legacy_v2.nff.hex"}) {
    SCOPED_TRACE(pcName);
    bool bLoaded = false;
    NiPointer<NiFont> spFont = FontFromBytes(FontFixture(pcName), bLoaded);
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(spFont->GetCharHeight(), 18u);
    EXPECT_EQ(spFont->GetFlags(), 5u);
    EXPECT_EQ(spFont->GetCellWidth(), 18u);
    EXPECT_EQ(spFont->GetCellHeight(), 18u);
    EXPECT_FALSE(spFont->HasGlyphPages());
    EXPECT_EQ(spFont->GetTexturePageCount(), 1u);
    uint16_t ausRect[4] = {};
    spFont->GetGlyphPixelRect('B', ausRect);
    EXPECT_EQ(ausRect[0], 2u);
    EXPECT_EQ(ausRect[2], 4u);
    EXPECT_EQ(ausRect[3], 1u);
    spFont->GetGlyphPixelRect(static_cast<char>(0xE9), ausRect);
    EXPECT_EQ(ausRect[1], 1u) << "the byte 0xE9 is the code 0xFFE9";
    EXPECT_EQ(ausRect[2], 65535u) << "a fraction past the page is held at 16 bits";
  }
}

// Patches a value of the example file, at a byte offset.
vtest::Bytes PatchedExample(size_t stOffset, uint32_t uiValue, size_t stWidth) {
  vtest::Bytes kBytes = FontFixture("example_v3.nff.hex");
  // Copies the first stWidth bytes of the value, which on a little-endian machine are its low
  // ones, so one- and two-byte fields can be patched as well. The width is at most 4, and the
  // offset plus the width has to lie inside the file.
  std::memcpy(kBytes.data() + stOffset, &uiValue, stWidth);
  return kBytes;
}

TEST(NiFont, DamagedFilesFailWholly) {
  vtest::Bytes kTruncated = FontFixture("example_v3.nff.hex");
  // Losing the last 4 bytes breaks the file off in the page's data, after the glyphs have already
  // been read.
  kTruncated.resize(kTruncated.size() - 4);
  const struct {
    const char* pcWhat;
    vtest::Bytes kBytes;
    uint32_t uiError;
  } akCases[] = {
      {"a newer version", FontFixture("version4.nff.hex"), NiFont::ERR_BADVERSION},
      {"no magic", PatchedExample(0, 0x0046464D, 4), NiFont::ERR_BADFILE},
      {"a name longer than its field", PatchedExample(8, 200, 4), NiFont::ERR_BADFILE},
      {"a glyph on a page the file lacks", PatchedExample(39, 1, 1), NiFont::ERR_BADFILE},
      {"more glyphs than the file holds", PatchedExample(30, 0x40000000, 4), NiFont::ERR_BADFILE},
      {"more pages than the file holds", PatchedExample(56, 0x00010000, 4), NiFont::ERR_BADFILE},
      {"pixels of more than 32 bits", PatchedExample(68, 64, 4), NiFont::ERR_BADFILE},
      {"a page larger than the file", PatchedExample(60, 0x7FFF, 4), NiFont::ERR_BADFILE},
      {"a truncated page", kTruncated, NiFont::ERR_BADFILE},
  };
  for (const auto& kCase : akCases) {
    bool bLoaded = true;
    NiPointer<NiFont> spFont = FontFromBytes(kCase.kBytes, bLoaded);
    EXPECT_FALSE(bLoaded) << kCase.pcWhat;
    EXPECT_EQ(spFont->GetLastError(), kCase.uiError) << kCase.pcWhat;
    // A failed load leaves nothing half read: even the truncated file, whose glyph table is whole,
    // must end with no glyphs and no pages.
    EXPECT_EQ(spFont->GetGlyphCount(), 0u) << kCase.pcWhat;
    EXPECT_EQ(spFont->GetTexturePageCount(), 0u) << kCase.pcWhat;
  }
}

TEST(NiFont, DuplicateCodesMapToTheLaterGlyph) {
  bool bLoaded = false;
  // Gives the second glyph the code 0x41, which the first one already has, so the lookup for "A"
  // has to choose between index 0 and index 1.
  NiPointer<NiFont> spFont = FontFromBytes(PatchedExample(36, 0x41, 2), bLoaded);
  ASSERT_TRUE(bLoaded);
  EXPECT_EQ(spFont->GetGlyphIndex('A'), 1u);
}

// Opens nothing, so a font created through the hook would fail to load.
NiFile* NoFileCreate(const char*, NiFile::OpenMode, unsigned int) { return nullptr; }

// Fonts open straight from the disk, past the file-creation hook (the data
// packs' reader in the program).
TEST(NiFont, CreateOpensTheFileOnDiskPastTheFileHook) {
  const std::string kPath = ::testing::TempDir() + "font_example.nff";
  const vtest::Bytes kBytes = FontFixture("example_v3.nff.hex");
  FILE* pkFile = std::fopen(kPath.c_str(), "wb");
  ASSERT_NE(pkFile, nullptr);
  std::fwrite(kBytes.data(), 1, kBytes.size(), pkFile);
  std::fclose(pkFile);
  NiFile::SetFileCreateFunc(&NoFileCreate);
  NiPointer<NiFont> spFont = NiFont::Create(nullptr, kPath.c_str());
  // The hook is shared by the whole process. It is put back before the ASSERT, which could
  // otherwise leave the test early with the hook still in place for later tests.
  NiFile::SetFileCreateFunc(nullptr);
  ASSERT_NE(spFont, nullptr);
  EXPECT_EQ(spFont->GetGlyphCount(), 2u);
  // With the file gone, the same path shows both ways of failing: Create returns null, while Load
  // on an existing font returns false and leaves an error to read.
  std::remove(kPath.c_str());
  EXPECT_EQ(NiFont::Create(nullptr, kPath.c_str()), nullptr);
  NiPointer<NiFont> spEmpty = new NiFont;
  EXPECT_FALSE(spEmpty->Load(kPath.c_str()));
  EXPECT_EQ(spEmpty->GetLastError(), NiFont::ERR_BADFILE);
}

}  // namespace
