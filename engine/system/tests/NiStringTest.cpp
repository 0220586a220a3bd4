/*
 * Checks a reference-counted, copy-on-write string class from buffer sizing up to parsing. The
 * early tests pin the storage rules: stepped buffer sizes, sharing until a write, and sources that
 * lie inside the string's own buffer. The middle ones cover searching, editing and substrings,
 * where a missing result is -1 or a null text. The last ones turn numbers, points and colours into
 * text and back, using start values that show which outputs a failed parse has touched. The tests
 * run on a memory fixture, or on a shared-string fixture where a NiFixedString is the source.
 */
#include "engine/system/NiString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/tests/EngineMemoryTest.h"
#include "engine/system/tests/SharedStringTest.h"

namespace {

using NiStringTest = EngineMemoryTest;

TEST_F(NiStringTest, BufferSizesFollowTheSteps) {
  struct Case {
    size_t length;
    unsigned int bufferSize;
  };
  // A size fits while length + 13 stays below it: 12 bytes of overhead and the terminator. So 18
  // gives 31 and fits 32, while 19 gives 32 and moves on to 64. Past 1024 the steps end and the
  // size is length + 14: 1011 gives 1025 and 2000 gives 2014.
  const Case cases[] = {{0, 32}, {18, 32}, {19, 64}, {114, 128}, {115, 255}, {241, 255},
                        {242, 512}, {243, 512}, {1010, 1024}, {1011, 1025}, {2000, 2014}};
  for (const Case& c : cases) {
    NiString text(std::string(c.length, 'x').c_str());
    EXPECT_EQ(text.GetBufferSize(), c.bufferSize) << c.length;
    EXPECT_EQ(text.GetCapacity(), c.bufferSize - 12) << c.length;
    EXPECT_EQ(text.Length(), c.length);
  }
  // An integer argument asks for buffer space and is not turned into text; a negative request
  // still gets the smallest buffer.
  EXPECT_EQ(NiString(-5).GetBufferSize(), 32u);
  EXPECT_EQ(NiString(1024).Length(), 0u);
  EXPECT_STREQ(NiString(1024).GetText(), "");
}

TEST_F(NiStringTest, CopiesShareUntilTheFirstWrite) {
  NiString a("shared text");
  NiString b(a);
  // Both sides are plain pointers, so this compares addresses: the two strings use one buffer.
  EXPECT_EQ(a.GetText(), b.GetText());
  EXPECT_EQ(a.GetRefCount(), 2u);
  // The write has to detach b first; in the shared buffer it would change a as well. The count of
  // a then falls back to 1.
  b.ToUpper();
  EXPECT_STREQ(a.GetText(), "shared text");
  EXPECT_STREQ(b.GetText(), "SHARED TEXT");
  EXPECT_EQ(a.GetRefCount(), 1u);
  NiString c(a);
  // Index 6 is the space in "shared text". Writing a zero there ends the string, so the stored
  // length must drop to 6 along with the text.
  c.SetAt(6, 0);
  EXPECT_STREQ(c.GetText(), "shared");
  EXPECT_EQ(c.Length(), 6u);
  EXPECT_STREQ(a.GetText(), "shared text");
}

TEST_F(NiStringTest, FillingTheBufferExactlyGrowsIt) {
  // 18 bytes fill a 32-byte buffer; appending one more must not overrun it.
  NiString text(std::string(18, 'a').c_str());
  // 32 - 12 leaves 20 bytes for text and terminator. Nineteen characters use all 20, and the
  // twentieth needs 21, so by then the buffer must have grown to 64.
  ASSERT_EQ(text.GetCapacity(), 20u);
  text += 'b';
  EXPECT_EQ(text.Length(), 19u);
  text += 'c';
  EXPECT_EQ(text.Length(), 20u);
  EXPECT_EQ(text.GetBufferSize(), 64u);
  EXPECT_TRUE(text.VerifyLength());
}

TEST_F(NiStringTest, AssignmentAndSelfAppend) {
  NiString text("abc");
  // The source is the buffer that is being extended, so its bytes must still be readable after any
  // reallocation.
  text += text;
  EXPECT_STREQ(text.GetText(), "abcabc");
  // The new value starts in the middle of the string's own buffer, so that buffer cannot be
  // released before the copy is made.
  text = text.GetText() + 3;
  EXPECT_STREQ(text.GetText(), "abc");
  // Inserting "abc" after the first letter gives a + abc + bc. The tail is shifted inside the same
  // memory that the source points to, so a naive move would insert changed bytes.
  text.Insert(text.GetText(), 1);
  EXPECT_STREQ(text.GetText(), "aabcbc");
  // The cast selects the const char* assignment. Assigning null leaves no text at all, which is
  // distinct from "" in GetText() but still counts as empty.
  text = static_cast<const char*>(nullptr);
  EXPECT_EQ(text.GetText(), nullptr);
  EXPECT_TRUE(text.IsEmpty());
  NiString copy("x");
  const NiString& self = copy;
  copy = self;
  EXPECT_STREQ(copy.GetText(), "x");
}

TEST_F(NiStringTest, ComparisonsTreatNullAsEmpty) {
  NiString null(nullptr);
  NiString empty("");
  // The operators treat a null text and "" as equal, but Equals(nullptr) holds only for a string
  // whose text is null.
  EXPECT_TRUE(null == empty);
  EXPECT_TRUE(null == "");
  EXPECT_TRUE(null.Equals(nullptr));
  EXPECT_FALSE(empty.Equals(nullptr));
  EXPECT_TRUE(NiString("Abc").EqualsNoCase("aBC"));
  EXPECT_FALSE(NiString("Abc").Equals("aBC"));
  // Against a null text the result is the other side's first byte, negated when the null is on the
  // left.
  EXPECT_EQ(null.Compare("b"), -'b');
  EXPECT_EQ(NiString("b").Compare(nullptr), 'b');
  EXPECT_EQ(null.Compare(nullptr), 0);
  EXPECT_LT(NiString("abc").Compare("abd"), 0);
  EXPECT_EQ(NiString("ABC").CompareNoCase("abc"), 0);
  // 0xE9 is 233 as an unsigned byte and sorts after 'a' (97); as a signed char it would be -23 and
  // sort before it.
  EXPECT_TRUE(NiString("a") < NiString("\xE9"));  // unsigned bytes
  EXPECT_TRUE("b" > NiString("a"));
  EXPECT_TRUE(NiString("a") <= "a");
}

TEST_F(NiStringTest, Searches) {
  NiString text("one two one");
  EXPECT_EQ(text.Find('o'), 0);
  EXPECT_EQ(text.Find('o', 1), 6);
  EXPECT_EQ(text.Find('z'), -1);
  EXPECT_EQ(text.Find("one", 1), 8);
  // An empty pattern is not found, unlike strstr, which would match at the start.
  EXPECT_EQ(text.Find(""), -1);
  EXPECT_EQ(text.Find("one", 11), -1);
  // The argument is a set of characters: 't' at 4 comes before 'w' at 5, whatever their order in
  // the set.
  EXPECT_EQ(text.FindOneOf("wt"), 4);
  EXPECT_EQ(text.FindReverse('o'), 8);
  // The second argument is where the backward scan begins, so the 'o' at 8 is passed over. A start
  // beyond the end, such as 100, is brought back to the last character.
  EXPECT_EQ(text.FindReverse('o', 7), 6);
  EXPECT_EQ(text.FindReverse('e', 100), 10);
  EXPECT_TRUE(text.ContainsNoCase("TWO"));
  EXPECT_FALSE(text.Contains("TWO"));
  EXPECT_EQ(NiString(nullptr).FindReverse('a'), -1);
}

TEST_F(NiStringTest, Editing) {
  NiString text("a-b-c");
  // The replacement contains the pattern, so the scan must go on behind the inserted text or it
  // would never finish.
  text.Replace("-", "--");
  EXPECT_STREQ(text.GetText(), "a--b--c");
  text.Replace("--", "");
  EXPECT_STREQ(text.GetText(), "abc");
  text.Insert("XY", 1);
  EXPECT_STREQ(text.GetText(), "aXYbc");
  // A position past the end appends. Remove is similarly lenient: a count that is too large stops
  // at the end, and a start past the end changes nothing.
  text.Insert("!", 50);
  EXPECT_STREQ(text.GetText(), "aXYbc!");
  text.Remove(1, 2);
  EXPECT_STREQ(text.GetText(), "abc!");
  text.Remove(2, 100);
  EXPECT_STREQ(text.GetText(), "ab");
  text.Remove(5, 1);
  EXPECT_STREQ(text.GetText(), "ab");
  text.Reverse();
  EXPECT_STREQ(text.GetText(), "ba");

  NiString padded("  xx  ");
  padded.TrimLeft();
  EXPECT_STREQ(padded.GetText(), "xx  ");
  padded.TrimRight();
  EXPECT_STREQ(padded.GetText(), "xx");
  padded.TrimRight(0);
  EXPECT_STREQ(padded.GetText(), "xx");

  NiString reserved("abc");
  NiString other(reserved);
  // The result tells whether a new buffer was made, not whether there is room. Once private, the
  // buffer already has space for 10, hence the false that follows.
  EXPECT_TRUE(reserved.Reserve(0));  // shared: a private copy
  EXPECT_FALSE(reserved.Reserve(10));
  EXPECT_TRUE(reserved.Reserve(100));
  // 104 is the 3 bytes held, 100 more and the terminator.
  EXPECT_GE(reserved.GetCapacity(), 104u);
}

TEST_F(NiStringTest, FormatMayUseItsOwnText) {
  NiString text("abc");
  // The arguments point into the string being overwritten, so the output must be complete before
  // the old text is replaced or released.
  text.Format("%s-%d-%s", text.GetText(), 42, text.GetText());
  EXPECT_STREQ(text.GetText(), "abc-42-abc");
  text.Format("%s", std::string(3000, 'z').c_str());
  EXPECT_EQ(text.Length(), 3000u);
  EXPECT_TRUE(text.VerifyLength());
}

TEST_F(NiStringTest, Substrings) {
  NiString text("key=value;rest");
  EXPECT_STREQ(text.Left(3).GetText(), "key");
  EXPECT_STREQ(text.Right(4).GetText(), "rest");
  // Mid takes a start and a count, GetRange a start and an end that is not included: (4, 5) and
  // (4, 9) both give "value".
  EXPECT_STREQ(text.Mid(4, 5).GetText(), "value");
  EXPECT_STREQ(text.Mid(10).GetText(), "rest");
  EXPECT_STREQ(text.Mid(10, 99).GetText(), "rest");
  EXPECT_STREQ(text.GetRange(4, 9).GetText(), "value");
  // Scanning from 4 stops at the first character of the set, the ';' at 9. With no stop character
  // ahead it runs to the end.
  EXPECT_STREQ(text.GetUntil(4, ";=").GetText(), "value");
  EXPECT_STREQ(text.GetUntil(10, ";").GetText(), "rest");
  // Empty results carry a null text, not "", so callers must check before handing GetText() to C
  // string functions.
  EXPECT_EQ(text.Mid(20).GetText(), nullptr);
  EXPECT_EQ(text.GetRange(5, 5).GetText(), nullptr);
  EXPECT_EQ(text.Left(0).GetText(), nullptr);
  EXPECT_EQ(text.GetUntil(3, "=").GetText(), nullptr);
  // The copy belongs to the caller and is released with NiMemFree.
  char* copy = text.MakeExternalCopy();
  EXPECT_STREQ(copy, "key=value;rest");
  NiMemFree(copy);
}

TEST_F(NiStringTest, ConcatenationOperators) {
  NiString a("ab");
  EXPECT_STREQ((a + NiString("c")).GetText(), "abc");
  EXPECT_STREQ((a + "c").GetText(), "abc");
  EXPECT_STREQ(("c" + a).GetText(), "cab");
  EXPECT_STREQ((a + 'c').GetText(), "abc");
  EXPECT_STREQ(('c' + a).GetText(), "cab");
  EXPECT_STREQ(a.GetText(), "ab");
}

TEST_F(NiStringTest, ValuesToText) {
  EXPECT_STREQ(NiString::FromBool(true).GetText(), "TRUE");
  EXPECT_STREQ(NiString::FromBool(false).GetText(), "FALSE");
  EXPECT_STREQ(NiString::FromInt(-17).GetText(), "-17");
  EXPECT_STREQ(NiString::FromFloat(0.5f).GetText(), "0.500000");
  // The largest floats need 39 digits before the point, so this text is 46 characters long; a
  // short fixed scratch buffer would not hold it.
  EXPECT_STREQ(NiString::FromFloat(3.4e38f).GetText(), "339999995214436424907732413799364296704.000000");
}

TEST_F(NiStringTest, PointsAndColoursToText) {
  EXPECT_STREQ(NiString::FromPoint3(NiPoint3(1.0f, -2.5f, 0.0f)).GetText(), "(1.000000, -2.500000, 0.000000)");
  EXPECT_STREQ(NiString::FromRGB(NiColor(1.0f, 0.5f, 0.25f)).GetText(), "#RGB(1.000000, 0.500000, 0.250000)");
  EXPECT_STREQ(NiString::FromRGBA(NiColorA(0.0f, 0.5f, 0.25f, 1.0f)).GetText(),
               "#RGBA(0.000000, 0.500000, 0.250000, 1.000000)");
}

TEST_F(NiStringTest, FloatTextKeepsTheDecimalPointUnderAnyLocale) {
  const char* locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
  const char* chosen = nullptr;
  for (const char* name : locales) {
    // setlocale returns null for a locale that is not installed and then changes nothing, so the
    // skip below has nothing to restore.
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  NiString text = NiString::FromFloat(1.25f);
  NiString point = NiString::FromPoint3(NiPoint3(1.5f, 2.0f, 3.0f));
  // The locale is process-wide, so it is put back once the texts are made; otherwise later tests
  // would format under it.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_STREQ(text.GetText(), "1.250000");
  EXPECT_STREQ(point.GetText(), "(1.500000, 2.000000, 3.000000)");
}

TEST_F(NiStringTest, TextToValues) {
  struct BoolCase {
    const char* text;
    bool ok;
    bool value;
  };
  // Four letters decide after leading white space, in any case: "fals" is enough and "truest"
  // passes, but "tru" is one letter short.
  const BoolCase bools[] = {{"  \tTrue", true, true}, {"FALSE", true, false}, {"fals", true, false},
                            {"truest", true, true},  {"yes", false, false},  {"no", false, false},
                            {"tru", false, false},   {nullptr, false, false}};
  for (const BoolCase& c : bools) {
    // Starting from the opposite value exposes a parse that reports success without storing
    // anything.
    bool value = !c.value;
    EXPECT_EQ(NiString(c.text).ToBool(value), c.ok) << (c.text ? c.text : "null");
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }

  struct IntCase {
    const char* text;
    bool ok;
    int value;
  };
  const IntCase ints[] = {{"abc", false, 0}, {"0", true, 0},      {"-0", true, 0},
                          {"42x", true, 42}, {" -7", true, -7},  {"99999999999", true, 2147483647},
                          {"", false, 0},    {"x10", true, 0}};  // "0" appears in the text
  for (const IntCase& c : ints) {
    // Starting at 1 shows that a failed parse still stores 0, as "abc" does. Too large a number is
    // held at the int maximum.
    int value = 1;
    EXPECT_EQ(NiString(c.text).ToInt(value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }

  struct FloatCase {
    const char* text;
    bool ok;
    float value;
  };
  const FloatCase floats[] = {{"1.5", true, 1.5f}, {"-0.0", true, 0.0f}, {"abc", false, 0.0f}, {"2e3", true, 2000.0f}};
  for (const FloatCase& c : floats) {
    float value = 1;
    EXPECT_EQ(NiString(c.text).ToFloat(value), c.ok) << c.text;
    // Negative and positive zero compare equal, so the "-0.0" case does not check the sign.
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST_F(NiStringTest, TextToPoints) {
  struct PointCase {
    const char* text;
    bool ok;
    NiPoint3 value;  // the channels written, also on failure
  };
  // Commas, white space and parentheses all separate, and a fourth number is ignored. Too few
  // parts write nothing, but a bad part stops midway: "(1, abc, 3)" stores 1 and 0 and leaves the
  // third channel at 9.
  const PointCase cases[] = {
      {"(1.0, -2.5, 3)", true, {1.0f, -2.5f, 3.0f}},
      {"  4\t5,6 ", true, {4.0f, 5.0f, 6.0f}},
      {"(0, 0, 0)", true, {0.0f, 0.0f, 0.0f}},
      {"(1, 2, 3, 4)", true, {1.0f, 2.0f, 3.0f}},
      {"(1, 2)", false, {9.0f, 9.0f, 9.0f}},
      {"(1, abc, 3)", false, {1.0f, 0.0f, 9.0f}},
      {"", false, {9.0f, 9.0f, 9.0f}},
      {nullptr, false, {9.0f, 9.0f, 9.0f}},
  };
  for (const PointCase& c : cases) {
    NiPoint3 point(9.0f, 9.0f, 9.0f);
    EXPECT_EQ(NiString(c.text).ToPoint3(point), c.ok) << (c.text ? c.text : "null");
    EXPECT_EQ(point, c.value) << (c.text ? c.text : "null");
  }
  NiPoint3 back;
  EXPECT_TRUE(NiString::FromPoint3(NiPoint3(0.125f, -8.0f, 1e6f)).ToPoint3(back));
  // These values are exact in six decimals, so the round trip can be compared for equality.
  EXPECT_EQ(back, NiPoint3(0.125f, -8.0f, 1e6f));
}

TEST_F(NiStringTest, TextToColours) {
  struct ColorCase {
    const char* text;
    bool ok;
    NiColorA value;  // r, g, b of an RGB case; alpha stays 9
  };
  // The tag must match exactly, including case. A channel is stored before its range of 0 to 1 is
  // checked, so 1.5 is written and the channels after it stay at 9.
  const ColorCase rgb[] = {
      {"#RGB(1.0, 0.5, 0.25)", true, {1.0f, 0.5f, 0.25f, 9.0f}},
      {"#RGB(1.5, 0, 0)", false, {1.5f, 9.0f, 9.0f, 9.0f}},
      {"#RGB(0, -0.5, 0)", false, {0.0f, -0.5f, 9.0f, 9.0f}},
      {"#rgb(1, 1, 1)", false, {9.0f, 9.0f, 9.0f, 9.0f}},
      {"#RGBA(1, 1, 1)", false, {9.0f, 9.0f, 9.0f, 9.0f}},
      {"(1, 1, 1)", false, {9.0f, 9.0f, 9.0f, 9.0f}},
      {"#RGB(1, 1)", false, {9.0f, 9.0f, 9.0f, 9.0f}},
      {"#RGB(0.5, x, 1)", false, {0.5f, 0.0f, 9.0f, 9.0f}},
  };
  for (const ColorCase& c : rgb) {
    NiColor color(9.0f, 9.0f, 9.0f);
    EXPECT_EQ(NiString(c.text).ToRGB(color), c.ok) << c.text;
    EXPECT_EQ(color, NiColor(c.value.r, c.value.g, c.value.b)) << c.text;
  }

  const ColorCase rgba[] = {
      {"#RGBA(1, 0.5, 0.25, 0)", true, {1.0f, 0.5f, 0.25f, 0.0f}},
      {"#RGBA(1, 0.5, 0.25, 2)", false, {1.0f, 0.5f, 0.25f, 2.0f}},
      {"#RGBA(1, 0.5, 0.25)", false, {9.0f, 9.0f, 9.0f, 9.0f}},
      {"#RGB(1, 0.5, 0.25, 0)", false, {9.0f, 9.0f, 9.0f, 9.0f}},
  };
  for (const ColorCase& c : rgba) {
    NiColorA color(9.0f, 9.0f, 9.0f, 9.0f);
    EXPECT_EQ(NiString(c.text).ToRGBA(color), c.ok) << c.text;
    EXPECT_EQ(color, c.value) << c.text;
  }

  NiColorA back;
  EXPECT_TRUE(NiString::FromRGBA(NiColorA(0.1f, 0.2f, 0.3f, 0.4f)).ToRGBA(back));
  // 0.2 has no exact binary form, hence a tolerance.
  EXPECT_NEAR(back.g, 0.2f, 1e-6f);
}

using NiStringFromSharedTest = SharedStringTest;

TEST_F(NiStringFromSharedTest, CopiesTheSharedText) {
  NiFixedString shared("lamp");
  NiString text(shared);
  EXPECT_STREQ(text.GetText(), "lamp");
  // The cast yields the shared text's address; a differing one proves that the string holds its
  // own copy.
  EXPECT_NE(text.GetText(), static_cast<const char*>(shared));
  EXPECT_EQ(NiString(NiFixedString()).GetText(), nullptr);
}

}  // namespace
