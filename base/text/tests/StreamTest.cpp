#include "base/text/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "testing/Fixture.h"

namespace {

using Kt::Stream;
using vtest::Bytes;

Bytes StreamBytes(const Stream& s) { return Bytes(s.Data().begin(), s.Data().end()); }

Stream StreamOf(const Bytes& bytes) {
  Stream s;
  s.Push(bytes.data(), bytes.size());
  return s;
}

Kt::PackedTime PackedDate(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
  Kt::PackedTime t;
  t.SetYear(year - 2000);
  t.SetMonth(month);
  t.SetDay(day);
  t.SetHour(hour);
  t.SetMinute(minute);
  t.SetSecond(second);
  return t;
}

TEST(StreamTest, PacketRecordMatchesFixture) {
  const Bytes fixture = vtest::Fixture("base/text/tests/data/packet.hex");
  const Kt::GUID guid(std::wstring(L"00112233-4455-6677-8899-AABBCCDDEEFF"));
  const Kt::PackedTime date = PackedDate(2024, 3, 7, 9, 5, 0);

  Stream out(uint16_t{0x1234});
  out.Push(uint32_t{0x01020304});
  out.Push(int16_t{-2});
  out.Push(1.5f);
  out.Push(true);
  out.Push(guid);
  out.Push(std::wstring(L"ab"));
  out.Push(std::string("xyz"));
  out.Push(uint64_t{0x1122334455667788});
  out.Push(date);
  out.Push(std::wstring());
  EXPECT_EQ(StreamBytes(out), fixture);
  EXPECT_EQ(out.WrPos(), fixture.size());

  Stream in = StreamOf(fixture);
  uint16_t type = 0;
  uint32_t u32 = 0;
  int16_t i16 = 0;
  float f = 0;
  bool b = false;
  Kt::GUID g;
  std::wstring wide = L"old";
  std::string narrow;
  uint64_t u64 = 0;
  Kt::PackedTime t;
  std::wstring empty = L"old";
  ASSERT_TRUE(in.Pop(type) && in.Pop(u32) && in.Pop(i16) && in.Pop(f) && in.Pop(b) && in.Pop(g) && in.Pop(wide) &&
              in.Pop(narrow) && in.Pop(u64) && in.Pop(t) && in.Pop(empty));
  EXPECT_EQ(type, 0x1234);
  EXPECT_EQ(u32, 0x01020304u);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(f, 1.5f);
  EXPECT_TRUE(b);
  EXPECT_EQ(g, guid);
  EXPECT_EQ(wide, L"ab");
  EXPECT_EQ(narrow, "xyz");
  EXPECT_EQ(u64, 0x1122334455667788u);
  EXPECT_EQ(t, date);
  EXPECT_EQ(empty, L"");
  EXPECT_EQ(in.RemainSize(), 0u);
}

TEST(StreamTest, PacketConstructors) {
  const Stream packet(uint16_t{0x1234});
  EXPECT_EQ(StreamBytes(packet), (Bytes{0x34, 0x12}));
  EXPECT_EQ(packet.RemainSize(), 2u);
  EXPECT_EQ(packet.Size(), 2u);
  EXPECT_GE(packet.Data().capacity(), 256u);

  const Stream withValue(uint16_t{0x0102}, uint32_t{0xAABBCCDD});
  EXPECT_EQ(StreamBytes(withValue), (Bytes{0x02, 0x01, 0xDD, 0xCC, 0xBB, 0xAA}));

  Stream reused(uint16_t{1});
  reused.Push(uint32_t{7});
  reused.StopSignal(true);
  reused.Reset(uint16_t{0x0A0B});
  EXPECT_EQ(StreamBytes(reused), (Bytes{0x0B, 0x0A}));
  EXPECT_EQ(reused.RdPos(), 0u);
  EXPECT_FALSE(reused.StopSignal());
}

// Wide text travels as a 32-bit count of UTF-16 code units and the units.
TEST(StreamTest, WideTextIsUtf16) {
  struct Case {
    std::wstring text;
    Bytes bytes;
  };
  const Case cases[] = {
      {L"ab", {0x02, 0, 0, 0, 0x61, 0x00, 0x62, 0x00}},
      {L"", {0, 0, 0, 0}},
      {L"\uAC00", {0x01, 0, 0, 0, 0x00, 0xAC}},
      // A code point above U+FFFF is a surrogate pair and counts 2.
      {L"a\U0001F600b", {0x04, 0, 0, 0, 0x61, 0x00, 0x3D, 0xD8, 0x00, 0xDE, 0x62, 0x00}},
      {L"\U0010FFFF", {0x02, 0, 0, 0, 0xFF, 0xDB, 0xFF, 0xDF}},
      // Longer texts are converted four characters at a time, the rest one
      // by one: a pair among the first four and a pair in the rest.
      {L"abcdef", {0x06, 0, 0, 0, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0x64, 0x00, 0x65, 0x00, 0x66, 0x00}},
      {L"ab\U0001F600cd", {0x06, 0, 0, 0, 0x61, 0x00, 0x62, 0x00, 0x3D, 0xD8, 0x00, 0xDE, 0x63, 0x00, 0x64, 0x00}},
      {L"abcd\U0001F600", {0x06, 0, 0, 0, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0x64, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    Stream out;
    out.Push(c.text);
    EXPECT_EQ(StreamBytes(out), c.bytes);

    Stream in = StreamOf(c.bytes);
    std::wstring text = L"old";
    EXPECT_TRUE(in.Pop(text));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(in.RemainSize(), 0u);
  }
}

TEST(StreamTest, UnpairedSurrogatesSurviveAndInvalidCodePointsAreReplaced) {
  // A lone high surrogate from a peer stays one unit and goes back unchanged.
  const Bytes lone = {0x02, 0, 0, 0, 0x3D, 0xD8, 0x41, 0x00};
  Stream in = StreamOf(lone);
  std::wstring text;
  ASSERT_TRUE(in.Pop(text));
  EXPECT_EQ(text, (std::wstring{wchar_t(0xD83D), L'A'}));
  Stream out;
  out.Push(text);
  EXPECT_EQ(StreamBytes(out), lone);

  // The same among the first four units of a longer text.
  const Bytes loneAmongFour = {0x05, 0, 0, 0, 0x41, 0x00, 0x3D, 0xD8, 0x42, 0x00, 0x43, 0x00, 0x44, 0x00};
  Stream longer = StreamOf(loneAmongFour);
  ASSERT_TRUE(longer.Pop(text));
  EXPECT_EQ(text, (std::wstring{L'A', wchar_t(0xD83D), L'B', L'C', L'D'}));
  Stream longerOut;
  longerOut.Push(text);
  EXPECT_EQ(StreamBytes(longerOut), loneAmongFour);

  Stream invalid;
  invalid.Push(std::wstring(1, wchar_t(0x110000)));
  EXPECT_EQ(StreamBytes(invalid), (Bytes{0x01, 0, 0, 0, 0xFD, 0xFF}));
  Stream invalidAmongFour;
  invalidAmongFour.Push(std::wstring{L'a', wchar_t(0x110000), L'b', L'c'});
  EXPECT_EQ(StreamBytes(invalidAmongFour), (Bytes{0x04, 0, 0, 0, 0x61, 0x00, 0xFD, 0xFF, 0x62, 0x00, 0x63, 0x00}));

  // Beside a pair, an invalid code point is replaced all the same.
  Stream mixed;
  mixed.Push(std::wstring{wchar_t(0x1F600), wchar_t(0x110000)});
  EXPECT_EQ(StreamBytes(mixed), (Bytes{0x03, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE, 0xFD, 0xFF}));

  // A text with a pair after other values leaves them as they were.
  Stream after;
  after.Push(uint8_t{0x07});
  after.Push(std::wstring{L'a', L'b', L'c', L'd', wchar_t(0x1F600)});
  EXPECT_EQ(StreamBytes(after), (Bytes{0x07, 0x06, 0, 0, 0, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0x64, 0x00, 0x3D,
                                       0xD8, 0x00, 0xDE}));
}

// Longer texts are converted eight characters at a time, the last eight of
// a length that is no multiple of eight again: a pair, a lone surrogate or an
// invalid code point in the first eight, in the overlapped rest or in the
// last unit converts as it does alone.
TEST(StreamTest, LongWideTextsConvertAsShortOnes) {
  struct Case {
    const char* name;
    std::wstring text;
    const char* hex;
  };
  const Case cases[] = {
      {"eight", L"abcdefgh", "08000000 6100 6200 6300 6400 6500 6600 6700 6800"},
      {"nine", L"abcdefghi", "09000000 6100 6200 6300 6400 6500 6600 6700 6800 6900"},
      {"pair in the first eight", L"abc\U0001F600efghi",
       "0A000000 6100 6200 6300 3DD8 00DE 6500 6600 6700 6800 6900"},
      {"pair at the end", L"abcdefgh\U0001F600", "0A000000 6100 6200 6300 6400 6500 6600 6700 6800 3DD8 00DE"},
      {"lone surrogate last of seventeen", std::wstring(L"abcdefghijklmnop") + wchar_t(0xD83D),
       "11000000 6100 6200 6300 6400 6500 6600 6700 6800 6900 6A00 6B00 6C00 6D00 6E00 6F00 7000 3DD8"},
      {"lone low surrogate first of sixteen", std::wstring(1, wchar_t(0xDE00)) + L"bcdefghijklmnop",
       "10000000 00DE 6200 6300 6400 6500 6600 6700 6800 6900 6A00 6B00 6C00 6D00 6E00 6F00 7000"},
      {"widest plain unit", std::wstring(8, wchar_t(0xFFFF)) + L"a",
       "09000000 FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF 6100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = vtest::HexBytes(c.hex);
    Stream out;
    out.Push(c.text);
    EXPECT_EQ(StreamBytes(out), bytes);

    // Into a string holding a text, and into a fresh one made at the size.
    for (std::wstring text : {std::wstring(L"old"), std::wstring()}) {
      Stream in = StreamOf(bytes);
      EXPECT_TRUE(in.Pop(text));
      EXPECT_EQ(text, c.text);
      EXPECT_EQ(in.RemainSize(), 0u);
    }
  }

  // An invalid code point among eight or in the rest is replaced.
  Stream invalid;
  invalid.Push(std::wstring{L'a', L'b', wchar_t(0x110000), L'd', L'e', L'f', L'g', L'h', wchar_t(-1)});
  EXPECT_EQ(StreamBytes(invalid), vtest::HexBytes("09000000 6100 6200 FDFF 6400 6500 6600 6700 6800 FDFF"));
}

// A text popped into a string that already holds one replaces it whole,
// whether the old one was shorter, as long or longer.
TEST(StreamTest, PoppedTextsReplaceWhatTheStringHeld) {
  const Bytes bytes = vtest::HexBytes(
      "03000000 6100 3DD8 00DE"  // wide "a" U+1F600: three units, two characters
      "03000000 7800 7900 7A00"  // wide "xyz"
      "03000000 78797A"          // narrow "xyz"
      "03000000 78797A");        // narrow "xyz"
  const struct {
    const char* name;
    std::wstring oldWide;
    std::string oldNarrow;
  } cases[] = {
      {"empty", L"", ""},
      {"shorter", L"q", "q"},
      {"as long", L"qrs", "qrs"},
      {"longer", L"a much longer old text", "a much longer old text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stream in = StreamOf(bytes);
    std::wstring wide = c.oldWide;
    ASSERT_TRUE(in.Pop(wide));
    EXPECT_EQ(wide, L"a\U0001F600");
    wide = c.oldWide;
    ASSERT_TRUE(in.Pop(wide));
    EXPECT_EQ(wide, L"xyz");
    std::string narrow = c.oldNarrow;
    ASSERT_TRUE(in.Pop(narrow));
    EXPECT_EQ(narrow, "xyz");
    ASSERT_TRUE(in.Pop(narrow));  // the same text again, into the same string
    EXPECT_EQ(narrow, "xyz");
    EXPECT_EQ(in.RemainSize(), 0u);
  }
}

// Values pushed one by one past the reserved room, and over bytes cut off
// behind the write position, land where a single block would.
TEST(StreamTest, ScalarsPushedPastTheCapacityKeepTheirOrder) {
  Stream s;
  Bytes expected;
  for (uint32_t i = 0; i < 100; ++i) {
    s.Push(uint8_t(i));
    s.Push(uint16_t(0x0100 * i + 1));
    const Bytes value = {uint8_t(i), 1, uint8_t(i)};
    expected.insert(expected.end(), value.begin(), value.end());
  }
  EXPECT_EQ(StreamBytes(s), expected);

  Stream overwrite = StreamOf({9, 9, 9, 9, 9, 9});
  overwrite.Clear();
  overwrite.Data().assign(6, 9);  // bytes left behind a cleared write position
  overwrite.Push(uint16_t{0x0201});
  EXPECT_EQ(StreamBytes(overwrite), (Bytes{1, 2}));
}

TEST(StreamTest, VstringTravelsAsWideText) {
  Stream out;
  out.Push(Kt::vstring(L"a\U0001F600"));
  out.Push(std::vector<Kt::vstring>{L"A", L""});
  EXPECT_EQ(StreamBytes(out), (Bytes{0x03, 0, 0, 0, 0x61, 0x00, 0x3D, 0xD8, 0x00, 0xDE,  // "a" U+1F600
                                 0x02, 0, 0, 0,                                   // 2 texts
                                 0x01, 0, 0, 0, 0x41, 0x00, 0x00, 0, 0, 0}));     // "A", ""

  Stream in = StreamOf(StreamBytes(out));
  Kt::vstring text = L"old";
  std::vector<Kt::vstring> texts;
  ASSERT_TRUE(in.Pop(text));
  ASSERT_TRUE(in.Pop(texts));
  EXPECT_EQ(text, std::wstring(L"a\U0001F600"));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], std::wstring(L"A"));
  EXPECT_TRUE(texts[1].empty());

  // A missing count reads as an empty text; a refused text keeps the old one.
  text = L"old";
  EXPECT_TRUE(in.Pop(text));
  EXPECT_TRUE(text.empty());
  Stream refused = StreamOf({0x05, 0, 0, 0, 'a', 0});
  text = L"old";
  EXPECT_FALSE(refused.Pop(text, 4));
  EXPECT_EQ(text, std::wstring(L"old"));
  EXPECT_EQ(refused.RdPos(), 4u);
}

TEST(StreamTest, MapIsCountThenKeyValuePairsInKeyOrder) {
  const std::map<uint16_t, uint32_t> values = {{0x0203, 0xAABBCCDD}, {1, 0x10}};
  Stream out;
  out.Push(values);
  EXPECT_EQ(StreamBytes(out), (Bytes{0x02, 0, 0, 0,                          // count
                                 0x01, 0x00, 0x10, 0x00, 0x00, 0x00,     // 1 -> 0x10
                                 0x03, 0x02, 0xDD, 0xCC, 0xBB, 0xAA}));  // 0x203 -> 0xAABBCCDD

  Stream empty;
  empty.Push(std::map<uint16_t, uint32_t>());
  EXPECT_EQ(StreamBytes(empty), (Bytes{0, 0, 0, 0}));
}

TEST(StreamTest, NestedContainersMatchFixture) {
  const Bytes fixture = vtest::Fixture("base/text/tests/data/nested.hex");
  const std::vector<std::vector<uint32_t>> numbers = {{1, 2, 3}, {}};
  const std::vector<std::wstring> texts = {L"A", L"", L"\U0001F600"};
  const std::map<uint16_t, std::vector<uint8_t>> map = {{0x100, {}}, {1, {0xAA, 0xBB}}};

  Stream out;
  out.Push(numbers);
  out.Push(texts);
  out.Push(map);
  EXPECT_EQ(StreamBytes(out), fixture);

  Stream in = StreamOf(fixture);
  std::vector<std::vector<uint32_t>> numbersIn;
  std::vector<std::wstring> textsIn;
  ASSERT_TRUE(in.Pop(numbersIn));
  ASSERT_TRUE(in.Pop(textsIn));
  EXPECT_EQ(numbersIn, numbers);
  EXPECT_EQ(textsIn, texts);
}

#pragma pack(push, 1)
struct NineBytes {
  uint8_t kind;
  uint64_t value;
};
#pragma pack(pop)
static_assert(sizeof(NineBytes) == 9);

TEST(StreamTest, VectorOfPlainRecordsIsOneBlock) {
  Bytes bytes;
  vtest::PutU32(bytes, 2);
  bytes.push_back(7);
  vtest::PutU64(bytes, 0x0102030405060708);
  bytes.push_back(9);
  vtest::PutU64(bytes, 42);

  Stream in = StreamOf(bytes);
  std::vector<NineBytes> records = {NineBytes{1, 1}};
  ASSERT_TRUE(in.Pop(records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(uint8_t{records[0].kind}, 7);
  EXPECT_EQ(uint64_t{records[0].value}, 0x0102030405060708u);
  EXPECT_EQ(uint8_t{records[1].kind}, 9);
  EXPECT_EQ(uint64_t{records[1].value}, 42u);

  Stream out;
  out.Push(records);
  EXPECT_EQ(StreamBytes(out), bytes);
}

// What each counted pop does with bad input: the result, the output and how
// far the read position moved.
TEST(StreamTest, CountedPopsRefuseBadCounts) {
  enum Kind { kWide, kNarrow, kBlock, kElements };
  struct Case {
    const char* name;
    Kind kind;
    Bytes bytes;
    uint32_t maxCount;
    bool result;
    uint32_t rdPos;
  };
  const Bytes shortData = {0x05, 0x00, 0x00};
  const Bytes fiveOverMax = {0x05, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0};
  const Bytes moreThanRemains = {0x03, 0, 0, 0, 'a', 0, 'b', 0};
  // 0x40000001 elements of 4 bytes wrap to 4 bytes in 32-bit arithmetic.
  const Bytes wrappingCount = {0x01, 0, 0, 0x40, 1, 2, 3, 4};
  const Bytes hugeCount = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
  const Case cases[] = {
      // Too few bytes for the count: an empty text, nothing consumed.
      {"wide short", kWide, shortData, Stream::kMaxCount, true, 0},
      {"narrow short", kNarrow, shortData, Stream::kMaxCount, true, 0},
      {"block short", kBlock, shortData, Stream::kMaxCount, false, 0},
      {"elements short", kElements, shortData, Stream::kMaxCount, false, 0},
      // A count above the maximum: refused, the count consumed.
      {"wide over max", kWide, fiveOverMax, 4, false, 4},
      {"narrow over max", kNarrow, fiveOverMax, 4, false, 4},
      {"block over max", kBlock, fiveOverMax, 4, false, 4},
      {"elements over max", kElements, fiveOverMax, 4, false, 4},
      {"wide at max", kWide, fiveOverMax, 5, true, 14},
      // A count larger than what remains: refused, the count consumed.
      {"wide beyond data", kWide, moreThanRemains, Stream::kMaxCount, false, 4},
      {"narrow beyond data", kNarrow, hugeCount, Stream::kMaxCount, false, 4},
      {"block beyond data", kBlock, moreThanRemains, Stream::kMaxCount, false, 4},
      {"elements beyond data", kElements, moreThanRemains, Stream::kMaxCount, false, 4},
      {"wide huge", kWide, hugeCount, Stream::kMaxCount, false, 4},
      {"block wrapping", kBlock, wrappingCount, Stream::kMaxCount, false, 4},
      {"block huge", kBlock, hugeCount, Stream::kMaxCount, false, 4},
      {"elements wrapping", kElements, wrappingCount, Stream::kMaxCount, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream in = StreamOf(c.bytes);
    bool result = false;
    bool outputEmpty = false;
    switch (c.kind) {
      case kWide: {
        std::wstring out = L"old";
        result = in.Pop(out, c.maxCount);
        outputEmpty = out.empty();
        break;
      }
      case kNarrow: {
        std::string out = "old";
        result = in.Pop(out, c.maxCount);
        outputEmpty = out.empty();
        break;
      }
      case kBlock: {
        std::vector<uint32_t> out = {9};
        result = in.Pop(out, c.maxCount);
        outputEmpty = out.empty();
        break;
      }
      case kElements: {
        std::vector<std::wstring> out;
        result = in.Pop(out, c.maxCount);
        outputEmpty = out.empty();
        break;
      }
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(in.RdPos(), c.rdPos);
    if (!c.result) {
      EXPECT_TRUE(outputEmpty);
    }
  }
}

TEST(StreamTest, PopCountChecksTheCountAgainstMaximumAndRemainingBytes) {
  struct Case {
    const char* name;
    Bytes bytes;
    uint64_t elementMin;
    uint32_t maxCount;
    bool result;
  };
  const Case cases[] = {
      {"no count", {0x02, 0x00}, 1, Stream::kMaxCount, false},
      {"fits", {0x02, 0, 0, 0, 1, 2, 3, 4}, 2, Stream::kMaxCount, true},
      {"zero fits anything", {0x00, 0, 0, 0}, 1000, Stream::kMaxCount, true},
      {"above maximum", {0x02, 0, 0, 0, 1, 2, 3, 4}, 1, 1, false},
      {"beyond data", {0x03, 0, 0, 0, 1, 2, 3, 4}, 2, Stream::kMaxCount, false},
      // 0x40000001 elements of 4 bytes would wrap to 4 bytes in 32 bits.
      {"wrapping", {0x01, 0, 0, 0x40, 1, 2, 3, 4}, 4, Stream::kMaxCount, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream in = StreamOf(c.bytes);
    uint32_t count = 0;
    EXPECT_EQ(in.PopCount(count, c.elementMin, c.maxCount), c.result);
  }
}

TEST(StreamTest, RawAndTypedPopsLeaveEverythingOnFailure) {
  Stream in = StreamOf({1, 2, 3});
  uint8_t buffer[4] = {9, 9, 9, 9};
  EXPECT_FALSE(in.Pop(buffer, 0));
  uint32_t value = 0xDEADBEEF;
  EXPECT_FALSE(in.Pop(value));
  EXPECT_EQ(value, 0xDEADBEEFu);
  EXPECT_EQ(in.RdPos(), 0u);
  EXPECT_TRUE(in.Pop(buffer, 3));
  EXPECT_EQ(in.RdPos(), 3u);
  EXPECT_FALSE(in.Pop(buffer, 1));
  // Re-readable from the start.
  in.RdPos(0);
  uint16_t first = 0;
  EXPECT_TRUE(in.Pop(first));
  EXPECT_EQ(first, 0x0201);
}

// A flag is one byte on the wire, and a peer may send any byte: each is
// held as 0 or 1, never as the byte itself.
TEST(StreamTest, FlagsReadAnyByteAsFalseOrTrue) {
  Stream in = StreamOf({0x00, 0x01, 0x02, 0xFF, 0x80});
  for (const uint8_t expected : {0, 1, 1, 1, 1}) {
    bool flag = expected == 0;
    ASSERT_TRUE(in.Pop(flag));
    uint8_t held = 0xAA;
    std::memcpy(&held, &flag, 1);
    EXPECT_EQ(held, expected);
  }
  bool untouched = true;
  EXPECT_FALSE(in.Pop(untouched));
  EXPECT_TRUE(untouched);
}

// What each failed pop leaves behind: a short value pop nothing changed, a
// refused text or count its count consumed.
TEST(StreamTest, FailedPopsLeaveWhatTheirFormSays) {
  Stream in = StreamOf({2, 0, 0, 0, 'a', 0, 'b', 0, 7});
  std::wstring text;
  ASSERT_TRUE(in.Pop(text));
  uint8_t byte = 0;
  ASSERT_TRUE(in.Pop(byte));
  uint32_t value = 0xDEADBEEF;
  EXPECT_FALSE(in.Pop(value));
  EXPECT_EQ(value, 0xDEADBEEFu);
  EXPECT_EQ(in.RdPos(), 9u);
  in.RdPos(0);
  text = L"old";
  EXPECT_FALSE(in.Pop(text, 1)) << "a text over its maximum";
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(in.RdPos(), 4u);
  in.RdPos(0);
  uint32_t count = 0;
  EXPECT_FALSE(in.PopCount(count, 8)) << "a count the bytes left cannot hold";
  EXPECT_EQ(in.RdPos(), 4u);
}

// A text with no count left is an empty text that was read, not a failure.
TEST(StreamTest, MissingTextCountsReadAsEmptyTexts) {
  Stream in = StreamOf({7, 0, 0});
  uint8_t byte = 0;
  ASSERT_TRUE(in.Pop(byte));
  std::wstring wide = L"old";
  EXPECT_TRUE(in.Pop(wide));
  EXPECT_TRUE(wide.empty());
  std::string narrow = "old";
  EXPECT_TRUE(in.Pop(narrow));
  EXPECT_TRUE(narrow.empty());
  Kt::vstring text(L"old");
  EXPECT_TRUE(in.Pop(text));
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(in.RemainSize(), 2u) << "nothing consumed";
}

TEST(StreamTest, RemainSizeNeverExceedsTheData) {
  Stream s = StreamOf({1, 2, 3, 4});
  s.RdPos(10);
  EXPECT_EQ(s.RemainSize(), 0u);

  // Data cut below the write position: pops stop at the end of the data.
  Stream cut = StreamOf({1, 2, 3, 4, 5, 6, 7, 8});
  cut.Data().resize(2);
  EXPECT_EQ(cut.RemainSize(), 2u);
  uint32_t value = 0;
  EXPECT_FALSE(cut.Pop(value));
  std::vector<uint8_t> bytes;
  cut.RdPos(0);
  EXPECT_FALSE(cut.Pop(bytes));
}

TEST(StreamTest, ModifyDataStaysInsideTheData) {
  Stream s;
  const size_t countAt = s.WrPos();
  s.Push(uint32_t{0});
  s.Push(uint16_t{0xAAAA});
  s.Push(uint16_t{0xBBBB});
  const uint32_t count = 2;
  const uint32_t patch = 0xFFFFFFFF;
  EXPECT_EQ(s.ModifyData(countAt, &count, sizeof(count)), 0);
  EXPECT_EQ(StreamBytes(s), (Bytes{0x02, 0, 0, 0, 0xAA, 0xAA, 0xBB, 0xBB}));

  EXPECT_EQ(s.ModifyData(s.Size() - 4, &patch, 4), 0);
  EXPECT_EQ(StreamBytes(s), (Bytes{0x02, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

  Stream untouched = StreamOf({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(untouched.ModifyData(untouched.Size() - 2, &patch, 4), Kt::E_FAIL);
  EXPECT_EQ(untouched.ModifyData(SIZE_MAX - 1, &patch, 4), Kt::E_FAIL);  // offset + size wraps
  EXPECT_EQ(untouched.ModifyData(7, &patch, 0), Kt::E_FAIL);
  EXPECT_EQ(StreamBytes(untouched), (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(untouched.ModifyData(6, &patch, 0), 0);
}

TEST(StreamTest, ResizeAndPosAdjustForDirectFilling) {
  Stream s = StreamOf({1, 2, 3});
  s.Clear();
  s.Resize(10);
  EXPECT_EQ(s.Size(), 10u);
  EXPECT_EQ(s.WrPos(), 0u);
  s.Push(uint8_t{7});
  EXPECT_EQ(StreamBytes(s), Bytes{7});

  Stream filled;
  filled.Resize(4);
  std::memcpy(filled.Data().data(), "\x01\x02\x03\x04", 4);
  filled.PosAdjust();
  uint32_t value = 0;
  EXPECT_TRUE(filled.Pop(value));
  EXPECT_EQ(value, 0x04030201u);
}

TEST(StreamTest, PushingAStreamAppendsItsUnreadBytes) {
  Stream source = StreamOf({1, 2, 3, 4});
  uint8_t first = 0;
  source.Pop(first);
  Stream target(uint16_t{0x0009});
  target.Push(source);
  EXPECT_EQ(StreamBytes(target), (Bytes{0x09, 0x00, 2, 3, 4}));
  EXPECT_EQ(source.RdPos(), 1u);

  source.RdPos(4);
  target.Push(source);  // fully read: nothing
  target.Push(target);  // itself: nothing
  EXPECT_EQ(target.Size(), 5u);
}

TEST(StreamTest, CopySwapAndStopFlag) {
  Stream a = StreamOf({1, 2, 3});
  uint8_t skip = 0;
  a.Pop(skip);
  a.StopSignal(true);

  Stream copy(a);
  EXPECT_EQ(StreamBytes(copy), StreamBytes(a));
  EXPECT_EQ(copy.RdPos(), 1u);
  EXPECT_EQ(copy.WrPos(), 3u);
  EXPECT_TRUE(copy.StopSignal());

  copy.Clear();  // keeps the stop flag
  EXPECT_TRUE(copy.StopSignal());
  copy.Reset();
  EXPECT_FALSE(copy.StopSignal());
  copy.StopSignal(true);
  copy.Init();
  EXPECT_FALSE(copy.StopSignal());

  Stream b(uint16_t{5});
  b.Swap(a);
  EXPECT_TRUE(b.StopSignal());
  EXPECT_FALSE(a.StopSignal());
  EXPECT_EQ(b.RdPos(), 1u);
  EXPECT_EQ(StreamBytes(a), (Bytes{5, 0}));

  Stream empty;
  b = empty;
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b.RdPos(), 0u);
  EXPECT_EQ(b.WrPos(), 0u);
  EXPECT_FALSE(b.StopSignal());
}

}  // namespace
