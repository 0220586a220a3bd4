/*
 * Pins down how a GUID is laid out in memory, read from text, ordered and created. GuidBytes and
 * GuidOf copy raw bytes out of and into a GUID, so layout and order can be checked without going
 * through the parser. kLayoutBytes is the layout expected for the text that most of the tests
 * share. The parsing tests check both the result of Set and what a refused text leaves in the
 * fields.
 */
#include "base/text/GUID.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

Bytes GuidBytes(const Kt::GUID& guid) {
  Bytes bytes(sizeof(guid));
  std::memcpy(bytes.data(), &guid, sizeof(guid));
  return bytes;
}

// The bytes must number at least sizeof(GUID), since memcpy reads that many whatever the vector
// holds.
Kt::GUID GuidOf(const Bytes& bytes) {
  Kt::GUID guid;
  std::memcpy(&guid, bytes.data(), sizeof(guid));
  return guid;
}

// The first three groups are stored low byte first, so 00112233 becomes 33 22 11 00, while the
// last eight bytes keep the order of the text.
const Bytes kLayoutBytes = vtest::HexBytes("33 22 11 00  55 44  77 66  88 99 AA BB CC DD EE FF");

TEST(GUIDTest, ByteLayoutMatchesTextForm) {
  const Kt::GUID parsed(std::wstring(L"00112233-4455-6677-8899-AABBCCDDEEFF"));
  EXPECT_EQ(GuidBytes(parsed), kLayoutBytes);
  EXPECT_EQ(GuidOf(kLayoutBytes).str(), L"00112233-4455-6677-8899-AABBCCDDEEFF");
  // The braces copy the field, so EXPECT_EQ binds its reference to the copy and not to the member.
  EXPECT_EQ(uint32_t{parsed.Data1}, 0x00112233u);
  EXPECT_EQ(uint16_t{parsed.Data2}, 0x4455);
  EXPECT_EQ(uint16_t{parsed.Data3}, 0x6677);

  Kt::GUID lower;
  EXPECT_TRUE(lower.Set(L"00112233-4455-6677-8899-aabbccddeeff"));
  EXPECT_EQ(lower, parsed);

  Kt::Stream stream;
  stream.Push(parsed);
  // A stream carries the raw 16 bytes, not the text form.
  EXPECT_EQ(Bytes(stream.Data().begin(), stream.Data().end()), kLayoutBytes);
}

TEST(GUIDTest, NarrowTextForms) {
  const Kt::GUID expected(std::wstring(L"00112233-4455-6677-8899-AABBCCDDEEFF"));
  EXPECT_EQ(Kt::GUID(std::string("00112233-4455-6677-8899-aabbccddeeff")), expected);

  Kt::GUID braced;
  // Given as a const char*, the text has its first character skipped and the 36 after it read; a
  // std::string is read from its start.
  EXPECT_TRUE(braced.Set("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
  EXPECT_EQ(braced, expected);
  EXPECT_TRUE(braced.Set("{00112233-4455-6677-8899-AABBCCDDEEFF"));  // the closing brace is not read

  Kt::GUID refused;
  EXPECT_FALSE(refused.Set("00112233-4455-6677-8899-AABBCCDDEEFF"));  // no brace: 35 left
  EXPECT_FALSE(refused.Set(""));
  EXPECT_FALSE(refused.Set(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(refused.Set(std::string("00112233-4455-6677-8899-AABBCCDDEEF")));
  // The refusals above wrote no field, so the GUID is still null.
  EXPECT_TRUE(refused.IsNull());

  // A narrow text is read after conversion, so it is measured in characters.
  EXPECT_TRUE(refused.Set(std::string("\xC3\xA9") + "0112233-4455-6677-8899-AABBCCDDEEFF"));
  // The two bytes of the accented letter convert to one character, which makes 36 in all. It is no
  // hex digit, so the first group reads as 0.
  EXPECT_EQ(uint32_t{refused.Data1}, 0u);
}

TEST(GUIDTest, VstringTakesTheTextForm) {
  const Kt::GUID guid(std::wstring(L"00112233-4455-6677-8899-AABBCCDDEEFF"));
  Kt::vstring text = guid;
  EXPECT_EQ(text, std::wstring(L"00112233-4455-6677-8899-AABBCCDDEEFF"));
  Kt::vstring line;
  line << L"[" << guid << L"]";
  EXPECT_EQ(line, std::wstring(L"[00112233-4455-6677-8899-AABBCCDDEEFF]"));
}

TEST(GUIDTest, NullGuid) {
  const Kt::GUID null;
  EXPECT_TRUE(null.IsNull());
  EXPECT_TRUE(Kt::IsNullGuid(null));
  EXPECT_FALSE(Kt::IsNotNullGuid(null));
  EXPECT_EQ(null, Kt::GUID::NullData());
  EXPECT_EQ(null.str(), L"00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(GuidBytes(null), Bytes(16, 0));

  Kt::GUID one = GuidOf(kLayoutBytes);
  EXPECT_TRUE(one.IsNotNull());
  one.Clear();
  EXPECT_TRUE(one.IsNull());
}

// One set bit anywhere, in either half, makes a key.
TEST(GUIDTest, ASingleSetByteIsNotNull) {
  for (size_t at = 0; at < sizeof(Kt::GUID); ++at) {
    Bytes bytes(sizeof(Kt::GUID), 0);
    // At bytes 7 and 15 this is the sign bit of a 64-bit half, which a check for values above 0
    // would miss.
    bytes[at] = 0x80;
    EXPECT_FALSE(GuidOf(bytes).IsNull()) << "byte " << at;
    EXPECT_TRUE(GuidOf(bytes).IsNotNull()) << "byte " << at;
  }
}

TEST(GUIDTest, ParsingRules) {
  struct Case {
    const wchar_t* text;
    bool accepted;
    const char* bytes;  // expected layout when accepted
  };
  // In the case with shifted dashes, 0011223 reads as 0x00011223, and 34455 as 0x3445, its first
  // four digits.
  const Case cases[] = {
      {L"00112233-4455-6677-8899-AABBCCDDEEF", false, nullptr},    // 35 characters
      {L"00112233-4455-6677-8899-AABBCCDDEEFF0", false, nullptr},  // 37 characters
      {L"001122334455667788990AABBCCDDEEFF012", false, nullptr},   // no dash
      {L"-0112233-4455-6677-8899-AABBCCDDEEFF", false, nullptr},   // empty first group
      {L"00112233-4455-6677-8899AABBCCDDEEFF-", false, nullptr},   // last groups run off the end
      {L"0-1-2-333333333333333333333333333-FF", false, nullptr},   // last group starts past the end
      {L"0011223-34455-6677-8899-AABBCCDDEEFF", true,              // groups where the dashes say
       "23 12 01 00 45 34 77 66 88 99 AA BB CC DD EE FF"},
      {L"X0112233-4455-6677-8899-AABBCCDDEEFF", true,              // a non-hex start reads as 0
       "00 00 00 00 55 44 77 66 88 99 AA BB CC DD EE FF"},
      {L"00112233-44G5-6677-8899-AABBCCDDEEFF", true,              // digits up to the first other character
       "33 22 11 00 44 00 77 66 88 99 AA BB CC DD EE FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    Kt::GUID guid;
    EXPECT_EQ(guid.Set(c.text), c.accepted);
    // A refused case has no expected bytes, so its layout is not compared.
    if (c.accepted) {
      EXPECT_EQ(GuidBytes(guid), vtest::HexBytes(c.bytes));
    }
  }
}

TEST(GUIDTest, MalformedTextKeepsFieldsAlreadyRead) {
  // The 0xEE fill shows which fields the parser wrote: Data1 is replaced before the text fails,
  // while the last byte keeps its fill.
  Kt::GUID guid = GuidOf(Bytes(16, 0xEE));
  EXPECT_FALSE(guid.Set(L"00112233-4455-6677-8899AABBCCDDEEFF-"));
  EXPECT_EQ(uint32_t{guid.Data1}, 0x00112233u);
  EXPECT_EQ(guid.Data4[7], 0xEE);
}

TEST(GUIDTest, OrderReadsEachHalfAsSigned64BitNumber) {
  Bytes low(16, 0), high(16, 0);
  // Each half is read low byte first, so byte 7 is the top byte of the first half. 0x80 there
  // gives the lowest signed value and 0x7F a large positive one; an unsigned comparison would turn
  // the order round.
  low[7] = 0x80;  // negative first half
  high[7] = 0x7F;
  EXPECT_LT(GuidOf(low), GuidOf(high));
  EXPECT_GT(GuidOf(high), GuidOf(low));

  // Equal first halves: the second half decides, again signed.
  Bytes a(16, 0), b(16, 0);
  // The second half of a is negative through its top byte, while that of b is 1, so a comes first.
  a[15] = 0xFF;
  b[8] = 0x01;
  EXPECT_LT(GuidOf(a), GuidOf(b));
  EXPECT_FALSE(GuidOf(a) < GuidOf(a));

  // The larger key is listed first, so only the map's ordering can bring the value 1 to the front.
  std::map<Kt::GUID, int> keyed = {{GuidOf(high), 2}, {GuidOf(low), 1}};
  EXPECT_EQ(keyed.begin()->second, 1);
}

TEST(GUIDTest, CreatedGuidsAreRandomVersion4AndRoundTrip) {
  const Kt::GUID a = Kt::GUID::Create();
  const Kt::GUID b = Kt::GUID::Create();
  EXPECT_TRUE(a.IsNotNull());
  EXPECT_NE(a, b);
  // The top four bits of Data3 hold the version, and the top two bits of Data4[0] the variant,
  // binary 10.
  EXPECT_EQ(a.Data3 >> 12, 4);
  EXPECT_EQ(a.Data4[0] & 0xC0, 0x80);

  const std::wstring text = a.str();
  EXPECT_EQ(text.size(), 36u);
  EXPECT_EQ(Kt::GUID(text), a);
}

}  // namespace
