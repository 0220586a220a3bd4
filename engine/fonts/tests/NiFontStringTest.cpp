// Font strings: setting texts narrow, wide and formatted, and the measured
// lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/fonts/NiFontString.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace {

// The example font: "A" 8 wide, "B" 9 wide, char height 18.
NiFont* FontStringExampleFont() {
  const vtest::Bytes kBytes = vtest::Fixture("engine/fonts/tests/data/example_v3.nff.hex");
  auto* pkFont = new NiFont;
  NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
  // returns one.
  EXPECT_TRUE(pkFont->Load(kStream));
  return pkFont;
}

// A string whose changed mark a test can clear, as a layout would.
class SettledFontString : public NiFontString {
 public:
  using NiFontString::NiFontString;
  void Settle() { SetModified(false); }
};

// With the default buffer size of 0 the string still takes in the whole text; the long-line test
// relies on that.
NiPointer<NiFontString> MakeFontString(const char* pcText, uint32_t uiBufferSize = 0, uint8_t ucDirection = 0) {
  return new NiFontString(FontStringExampleFont(), NiFontString::KEEP_FLAGS, uiBufferSize, pcText, NiColorA(1, 0, 0, 1),
                          ucDirection);
}

TEST(NiFontString, ANewStringIsMeasuredAndMarkedChanged) {
  NiPointer<NiFontString> spString = MakeFontString("AB", 10);
  EXPECT_EQ(spString->GetFlags(), 0u) << "keep-flags at construction means none";
  // Two letters and the terminator.
  EXPECT_EQ(spString->GetLength(), 3u);
  EXPECT_EQ(spString->GetBufferSize(), 10u);
  EXPECT_STREQ(spString->GetNarrowText(), "AB");
  EXPECT_EQ(std::wstring(spString->GetText()), L"AB");
  // 8 for "A" plus 9 for "B"; the height is one line of 18.
  EXPECT_EQ(spString->GetWidth(), 17.0f);
  EXPECT_EQ(spString->GetHeight(), 18.0f);
  EXPECT_EQ(spString->GetLineCount(), 1u);
  EXPECT_TRUE(spString->IsModified());
  // A null text has length 0, without even a terminator counted, yet it reads back as an empty
  // string and the requested buffer size is kept.
  NiPointer<NiFontString> spEmpty = MakeFontString(nullptr, 4);
  EXPECT_EQ(spEmpty->GetLength(), 0u);
  EXPECT_EQ(spEmpty->GetBufferSize(), 4u);
  EXPECT_STREQ(spEmpty->GetNarrowText(), "");
}

TEST(NiFontString, NarrowTextIsWidenedBySignExtension) {
  // The literal is split because a hex escape takes in all hex digits that follow, and "A" is one.
  NiPointer<NiFontString> spString = MakeFontString(
      "\xE9"
      "A");
  // As a signed byte 0xE9 is -23, which in 16 bits is 0xFFE9; zero extension would give 0x00E9.
  EXPECT_EQ(static_cast<uint32_t>(spString->GetText()[0]), 0xFFE9u);
}

TEST(NiFontString, TheSameTextAgainChangesOnlyTheFlags) {
  NiPointer<SettledFontString> spString =
      new SettledFontString(FontStringExampleFont(), NiFontString::COLORED, 8, "AB", NiColorA(1, 1, 1, 1), 0);
  // Construction leaves the mark set, so it has to be cleared before an unchanged text can be seen
  // to leave it alone.
  spString->Settle();
  spString->SetText("AB", NiFontString::CENTERED);
  EXPECT_FALSE(spString->IsModified());
  EXPECT_EQ(spString->GetFlags(), NiFontString::CENTERED);
  spString->SetText("B");
  EXPECT_TRUE(spString->IsModified());
  EXPECT_EQ(spString->GetFlags(), NiFontString::CENTERED) << "keep-flags keeps them";
  // The shorter text does not shrink the buffer; only the measured width falls, from 17 to 9.
  EXPECT_EQ(spString->GetBufferSize(), 8u);
  EXPECT_EQ(spString->GetWidth(), 9.0f);
}

TEST(NiFontString, ATextAsLongAsTheBufferGetsOneMore) {
  NiPointer<NiFontString> spString = MakeFontString("A", 4);
  spString->SetText("ABA");
  // "ABA" has length 4 with its terminator, which equals the old buffer size. The buffer has to
  // stay larger than the length, so it grows to 5.
  EXPECT_EQ(spString->GetBufferSize(), 5u);
  EXPECT_EQ(spString->GetLength(), 4u);
  EXPECT_STREQ(spString->GetNarrowText(), "ABA");
  spString->SetText(L"ABAB");
  EXPECT_EQ(spString->GetBufferSize(), 6u) << "length 5 does not fit below 5: one larger";
  EXPECT_EQ(std::wstring(spString->GetText()), L"ABAB");
  EXPECT_STREQ(spString->GetNarrowText(), "") << "a wide text empties the narrow one";
}

TEST(NiFontString, SeveralLinesAreMeasuredEachAndCarriageReturnsBlanked) {
  NiPointer<NiFontString> spString = MakeFontString("A\r\nBB");
  EXPECT_EQ(spString->GetLineCount(), 2u);
  EXPECT_EQ(std::wstring(spString->GetText()), L"A \nBB");
  // The first line is 8 for "A" and 8 for the blank, the second 9 + 9. The total width is that of
  // the wider line, and the height is two lines of 18.
  EXPECT_EQ(spString->GetLineWidth(0), 16.0f) << "the blank measures as glyph 0";
  EXPECT_EQ(spString->GetLineWidth(1), 18.0f);
  EXPECT_EQ(spString->GetWidth(), 18.0f);
  EXPECT_EQ(spString->GetHeight(), 36.0f);
}

// Lines much longer than any working buffer are measured whole.
TEST(NiFontString, LongLinesAreMeasuredWhole) {
  const std::string kText = std::string(1000, 'A') + "\nB";
  NiPointer<NiFontString> spString = MakeFontString(kText.c_str());
  // 1000 glyphs of 8 each; the next check shows that measuring carries on properly after the long
  // line.
  EXPECT_EQ(spString->GetLineWidth(0), 8000.0f);
  EXPECT_EQ(spString->GetLineWidth(1), 9.0f);
}

TEST(NiFontString, FormattedTextsGoThroughTheCheckedFormatter) {
  NiPointer<NiFontString> spString = MakeFontString("A", 0, 0);
  spString->SetTextFormatted(L"%d-%s", 12, L"AB");
  EXPECT_EQ(std::wstring(spString->GetText()), L"12-AB");
  // The only argument is a number offered to a string conversion. It must not be read as a
  // pointer, and both conversions come out as written.
  spString->SetTextFormatted("%s|%d", 7);
  EXPECT_EQ(std::wstring(spString->GetText()), L"%s|%d") << "conversions without their arguments stay";
  // A result over the limit is cut to exactly the limit, not refused. The temporary string lives
  // until the whole statement ends, so its pointer holds during the call.
  spString->SetTextFormatted(L"%s", std::wstring(5000, L'B').c_str());
  EXPECT_EQ(std::wstring(spString->GetText()).size(), NiFontString::MAX_FORMATTED_LENGTH);
}

TEST(NiFontString, AColourChangeMarksTheStringOnce) {
  NiPointer<SettledFontString> spString =
      new SettledFontString(FontStringExampleFont(), 0, 0, "A", NiColorA(1, 0, 0, 1), 0);
  spString->Settle();
  spString->SetColor(NiColorA(1, 0, 0, 1));
  EXPECT_FALSE(spString->IsModified());
  // Only alpha differs here, which shows that the comparison covers it as well.
  spString->SetColor(NiColorA(1, 0, 0, 0.5f));
  EXPECT_TRUE(spString->IsModified());
}

}  // namespace
