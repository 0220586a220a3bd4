/*
 * Drives the packet, wide text, GUID, point and quaternion classes from Lua and compares the
 * outcome with expected bytes or Lua conditions. For writing, a script fills a packet and Net_Send
 * passes it to RecordSend, which leaves its bytes as hexadecimal text in g_sent. For reading,
 * Received turns such text into g_received and hands the script a packet over it. SetUp must
 * install the sender and the helper functions before any script uses them, and TearDown removes
 * the sender. The last test works on the Lua stack directly to count copies of C++ values.
 */
#include <lua.hpp>

#include <cstdio>
#include <string>

#include "base/text/Stream.h"
#include "client/script/LuaClass.h"
#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"
#include "client/script/tests/ScriptFixture.h"
#include "platform/win32/MessageBox.h"

namespace {

// Replaced at each send, so it holds the latest packet and not a log of them.
std::string g_sent;

// The bytes sent, as lower-case hexadecimal pairs.
bool RecordSend(const Kt::Stream& packet) {
  g_sent.clear();
  char pair[4];
  for (uint32_t i = 0; i < packet.WrPos(); ++i) {
    // The first byte gets no leading space. The longer form, a space, two digits and the
    // terminator, fills the four characters of pair exactly.
    std::snprintf(pair, sizeof pair, i == 0 ? "%02x" : " %02x", packet.Data()[i]);
    g_sent += pair;
  }
  return true;
}

// Both helpers hold their text as a wide literal in C++, so the packet cases that use them do not
// depend on narrow text being converted.
lwWString WideAb() { return lwWString(L"ab"); }
bool IsWideAb(lwWString text) { return text.GetWString() == L"ab"; }

// A received packet handed to scripts: bytes from hexadecimal, not owned.
Kt::Stream g_received;
// The packet points at g_received, which therefore has to outlive this call. Each call replaces
// those bytes, so a packet from an earlier call must not be used afterwards.
lwPacket Received(const char* hex) {
  g_received = Kt::Stream();
  // In '01 02' the first step is 3, past two digits and a space; the second is 2 and lands on the
  // terminator. A single digit left at the end is not read.
  for (const char* p = hex; p[0] != '\0' && p[1] != '\0'; p += (p[2] == ' ' ? 3 : 2)) {
    unsigned byte = 0;
    std::sscanf(p, "%2x", &byte);
    g_received.Push(static_cast<uint8_t>(byte));
  }
  return lwPacket(&g_received, false);
}

class ValueClassTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    lwPacket::SetSender(RecordSend);
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::def(guard.GetState(), "WideAb", WideAb);
    lua_tinker::def(guard.GetState(), "IsWideAb", IsWideAb);
    lua_tinker::def(guard.GetState(), "Received", Received);
  }
  void TearDown() override {
    lwPacket::SetSender(nullptr);
    ScriptFixture::TearDown();
  }
  // Runs the pushes on a new packet p and gives the bytes sent. 13110 is 0x3336 and is written low
  // byte first, so the results begin with 36 33. The text (nothing) stays if no packet reached
  // RecordSend.
  std::string Sent(const std::string& pushes) {
    g_sent = "(nothing)";
    Run("local p = NewPacket(13110) " + pushes + " Net_Send(p)");
    return g_sent;
  }
};

// Text goes out as a four-byte count and its characters, 'ab' as 02 00 00 00 61 62; a wide text
// counts its two-byte units, and nil is written as count 0. The first three groups of a GUID are
// low byte first, the rest in reading order. PushPacket adds just the unread part, 02 03 after one
// byte was popped. An array pushed with a length of 3 but holding 2 bytes adds nothing.
TEST_F(ValueClassTest, PacketsWriteTheirWireForm) {
  struct Case {
    const char* pushes;
    const char* bytes;
  } cases[] = {
      {"p:PushInt(5)", "36 33 05 00 00 00"},
      {"p:PushString('ab')", "36 33 02 00 00 00 61 62"},
      {"p:PushString(nil)", "36 33 00 00 00 00"},
      {"p:PushWString(WideAb())", "36 33 02 00 00 00 61 00 62 00"},
      {"p:PushBool(true) p:PushChar(-1) p:PushWord(65535)", "36 33 01 ff ff ff"},
      {"local i = INT64() i:Set(-1, 0) p:PushInt64(i)", "36 33 ff ff ff ff ff ff ff ff"},
      {"p:PushPoint3(Point3(1, 0, 0))", "36 33 00 00 80 3f 00 00 00 00 00 00 00 00"},
      {"p:PushGuidForString('00000001-0002-0003-0405-060708090A0B')",
       "36 33 01 00 00 00 02 00 03 00 04 05 06 07 08 09 0a 0b"},
      {"local q = Received('01 02 03') q:PopByte() p:PushPacket(q)", "36 33 02 03"},
      {"local q = Received('07 08') p:PushArray(q:PopArray(2), 2)", "36 33 07 08"},
      {"local q = Received('07 08') p:PushArray(q:PopArray(2), 3)", "36 33"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sent(c.pushes), c.bytes) << c.pushes;
}

// A read that lacks bytes gives 0 or empty text and consumes nothing: after PopInt on 05 00 00,
// PopByte still finds 5. PopWStringBuffer instead takes a fixed number of bytes: of its 8 the text
// ends at the zero unit, giving 'ab', but 63 00 is consumed as well. PopUInt hands ff ff ff ff to
// Lua as -1.
TEST_F(ValueClassTest, PacketsReadTheirWireForm) {
  const char* cases[] = {
      "Received('05 00 00'):PopInt() == 0",
      "(function() local q = Received('05 00 00') q:PopInt() return q:PopByte() == 5 end)()",
      "Received('ff ff ff ff'):PopUInt() == -1",
      "Received('02 00 00 00 61 62'):PopString() == 'ab'",
      "Received('ff ff ff 7f 61'):PopString() == ''",
      // A count whose bytes are not there is not consumed either.
      "(function() local q = Received('05 00 00 00 61') q:PopString() return q:PopInt() == 5 end)()",
      "IsWideAb(Received('61 00 62 00 00 00 63 00'):PopWStringBuffer(8))",
      "(function() local q = Received('61 00 62 00 00 00 63 00') q:PopWStringBuffer(8) return q:PopByte() == 0 end)()",
      "(function() local q = Received('61 07') q:PopWStringBuffer(1) return q:PopByte() == 7 end)()",
      "IsWideAb(Received('02 00 00 00 61 00 62 00'):PopWString())",
      ("Received('01 00 00 00 02 00 03 00 04 05 06 07 08 09 0a 0b'):PopGuid():GetString() == "
       "'00000001-0002-0003-0405-060708090A0B'"),
      "Received('00 00 80 3f 00 00 00 40 00 00 40 40'):PopPoint3():GetY() == 2",
      "not Received('01'):IsNil() and NewPacket(0):Empty()",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
}

TEST_F(ValueClassTest, WideTextsReadBackAsWritten) {
  // U+1F600 does not fit one 16-bit unit; UTF-16 writes it as the pair D83D DE00. The text
  // survives only if writing and reading agree on the count and the split.
  const std::wstring beyondPlane = std::wstring(L"a") + static_cast<wchar_t>(0x1F600) + L"b";
  Kt::Stream stream;
  stream.Push(beyondPlane);
  EXPECT_EQ(lwPacket(&stream, false).PopWString().GetWString(), beyondPlane);

  Kt::Stream cut;  // a count of five with only one unit behind it
  cut.Push(uint32_t{5});
  cut.Push(uint16_t{0x61});
  lwPacket packet(&cut, false);
  EXPECT_TRUE(packet.PopWString().GetWString().empty());
  // The refused text left its count unread, so the same 5 comes back as a number.
  EXPECT_EQ(packet.PopInt(), 5);
}

TEST_F(ValueClassTest, OversizedRawReadsAreRefused) {
  Run("big = Received(string.rep('00 ', 5000)) block = big:PopArray(5000)");
  Run("p = NewPacket(1) p:PushArray(block, 5000) sent = Net_Send(p)");
  // These two bytes are what NewPacket(1) wrote by itself, so the 5000-byte block added nothing.
  EXPECT_EQ(g_sent, "01 00");
  EXPECT_TRUE(Is("big:PopWStringBuffer(1025) ~= nil and big:PopInt() == 0 and big:PopArray(4096) ~= nil"));
  EXPECT_TRUE(Is("big:PopArray(1) ~= nil and big:PopByte() == 0"));
}

// Sending or deleting a packet leaves the script's object nil, yet later pushes and pops on it
// pass without an error. A received packet was made as not owned, so DeletePacket leaves it
// readable.
TEST_F(ValueClassTest, ASentPacketIsNilForTheScript) {
  Run("p = NewPacket(7) p:PushInt(1) ok = Net_Send(p) p:PushInt(2) p:PopInt()");
  EXPECT_TRUE(Is("ok == true and p:IsNil() and p:Empty()"));
  Run("d = NewPacket(7) DeletePacket(d) d:PushInt(3)");
  EXPECT_TRUE(Is("d:IsNil()"));
  EXPECT_TRUE(Is("Net_Send(NewPacket(0)) == false"));
  Run("r = Received('01 02') DeletePacket(r)");
  EXPECT_TRUE(Is("not r:IsNil() and r:PopByte() == 1"));
}

// The accepted form is 8-4-4-4-12 digits in either case, without braces. An underscore for the
// last hyphen or a missing final digit gives a nil GUID.
TEST_F(ValueClassTest, GuidTextRoundTripsInUpperCase) {
  const char* cases[] = {
      "GUID():IsNil() and GUID(nil):IsNil()",
      "GUID():GetString() == '00000000-0000-0000-0000-000000000000'",
      "GUID('abcdef01-2345-6789-abcd-ef0123456789'):GetString() == 'ABCDEF01-2345-6789-ABCD-EF0123456789'",
      "GUID():Set('{ABCDEF01-2345-6789-ABCD-EF0123456789}') == false",
      "GUID():Set(nil) == false",
      // Cut short after three groups were read: nothing of them is kept.
      "GUID('ABCDEF01-2345-6789-ABCD_EF0123456789'):IsNil()",
      "GUID('ABCDEF01-2345-6789-ABCD-EF012345678'):IsNil()",
      "GUID('ABCDEF01-2345-6789-ABCD-EF0123456789'):IsEqual(GUID('abcdef01-2345-6789-abcd-ef0123456789'))",
      "(function() local a = GUID() local b = GUID() a:Generate() return not a:IsEqual(b) end)()",
      "DATETIME() ~= nil",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
  // Boxes shown earlier are cleared so that the count must be exactly one, and it is asserted
  // before element 0 is used.
  win32::MessageBox::ClearShown();
  Run("GUID('00000001-0002-0003-0405-060708090A0B'):MsgBox('caption')");
  ASSERT_EQ(win32::MessageBox::Shown().size(), 1u);
  EXPECT_EQ(win32::MessageBox::Shown()[0].text, L"00000001-0002-0003-0405-060708090A0B");
  EXPECT_EQ(win32::MessageBox::Shown()[0].caption, L"caption");
}

TEST_F(ValueClassTest, PointsAndQuaternions) {
  const char* cases[] = {
      "(function() local p = Point2(1.9, -1.9) return p:GetX() == 1 and p:GetY() == -1 end)()",
      "(function() local p = Point2(2147483647, 0) p:IncX(1) return p:GetX() == -2147483648 end)()",
      "Point2(1, 2):IsEqual(Point2(1, 2)) and not Point2(1, 2):IsEqual(Point2(2, 1))",
      "(function() local p = Point2F(0.5, 1) p:IncX(1) return p:GetX() == 1.5 end)()",
      "(function() local p = Point3(3, 0, 4) p:Unitize() return math.abs(p:GetX() - 0.6) < 1e-6 and "
      "math.abs(p:GetZ() - 0.8) < 1e-6 end)()",
      "(function() local p = Point3(0.0000005, 0, 0) p:Unitize() return p:IsZero() end)()",
      "(function() local p = Point3(1, 2, 3) local r = p:Cross(Point3(1, 2, 3)) return p:IsZero() and r:IsZero() end)()",
      "(function() local p = Point3(1, 0, 0) p:Rotate(Point3(0, 0, 1), math.pi / 2) return math.abs(p:GetX()) < 1e-6 "
      "and math.abs(p:GetY() - 1) < 1e-6 end)()",
      "(function() local p = Point3(1, 2, 3) local q = p:_Multiply(2) return p:GetX() == 1 and q:GetZ() == 6 end)()",
      "(function() local p = Point3(1, 2, 3) p:Multiply(2) return p:GetZ() == 6 end)()",
      "Point3(1, 2, 3):Distance(Point3(4, 6, 3)) == 5 and Point3(4, 6, 3):Distance(Point3(1, 2, 3)) == 5",
      "Point3():IsZero()",
      "Quaternion4(0, 0, 0, 1):GetW() == 1",
      "(function() local q = Quaternion(1, Point3(0, 0, 0)) return math.abs(q:GetW() - math.cos(0.5)) < 1e-6 "
      "and q:GetX() == 0 end)()",
      "(function() local q = Quaternion4(1, 2, 3, 4):Multiply(Quaternion4(0, 0, 0, 1)) return q:GetX() == 1 "
      "and q:GetY() == 2 and q:GetZ() == 3 and q:GetW() == 4 end)()",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
  // Too few arguments or an argument of another class raises a Lua error, which pcall reports as
  // false.
  EXPECT_FALSE(Is("pcall(function() return Quaternion(1) end)"));
  EXPECT_FALSE(Is("pcall(function() return Point3(1, 2, 3):Dot(Point2(1, 2)) end)"));
}

}  // namespace

namespace {

// Counts its live copies, to see scripts free the values they were given.
template <int Kind>
struct LiveCount {
  static inline int alive = 0;
  LiveCount() { ++alive; }
  // Copies must be counted too, or their destructors would take alive below the true number. Moves
  // also come here, as no move constructor is declared.
  LiveCount(const LiveCount&) { ++alive; }
  ~LiveCount() { --alive; }
};

template <typename T>
void PushAndCollect(lua_State* L) {
  // The temporary T() is gone by the end of this statement, so the one left alive is the copy in
  // Lua. Popping drops the last reference to it and the full collection then frees it.
  lua_tinker::PushValue(L, T());
  EXPECT_EQ(T::alive, 1) << "the script holds its copy";
  lua_pop(L, 1);
  lua_gc(L, LUA_GCCOLLECT, 0);
}

}  // namespace

TEST_F(ValueClassTest, ValuesOfClassesThisStateDoesNotKnowAreStillFreed) {
  using Unnamed = LiveCount<0>;
  using NamedElsewhere = LiveCount<1>;
  // A class registered in another state has its name but no table here.
  std::snprintf(lua_tinker::ClassName<NamedElsewhere>::name, sizeof lua_tinker::ClassName<NamedElsewhere>::name,
                "%s", "NamedElsewhere");
  QdScriptState::Lock guard(QdScriptState::Instance());
  PushAndCollect<Unnamed>(guard.GetState());
  PushAndCollect<NamedElsewhere>(guard.GetState());
  // A copy that was not freed would leave 1 here, and one destroyed twice would give -1.
  EXPECT_EQ(Unnamed::alive, 0);
  EXPECT_EQ(NamedElsewhere::alive, 0);
}
