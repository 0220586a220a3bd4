// The unbinding against the test server over the loopback address, bytes
// written by hand: the bound sword of bag.xml (BOUND) is unbound with the
// unbinding scroll, answered with success and the scroll's number, and
// told in an item change that clears its bound bit; asked again, for an
// empty place or without the scroll, it is refused with the failure's
// code and no item changes. A short or long body closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kUnbindBagXml =
    "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\" BOUND=\"1\"/>\n<ITEM NO=\"98000380\" KIND=\"2\" "
    "SLOT=\"30\" COUNT=\"1\"/>\n</BAG>\n";

// 16263: the scroll at (2, 30), the sword at (1, 10).
const Bytes kUnbindSword = {0x87, 0x3f, 0x02, 0x1e, 0x01, 0x0a};
// 16264 with the code as given and the scroll's number 98000380.
Bytes UnbindResult(const Bytes& code) { return Join(Join(Bytes{0x88, 0x3f}, code), Bytes{0xfc, 0x5d, 0xd7, 0x05}); }

class ItemUnbindTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.Next(m_kSession, m_kStart));
  }

  bool NoUnbinding() const {
    const std::vector<std::string> lines = m_kServer.LogLines();
    return std::none_of(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.find("unbinding of item") != std::string::npos; });
  }

  RoadServer m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                       &testserver::SteadyMilliseconds, {{"bag.xml", kUnbindBagXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kStart;  // the starting bag's item change
};

TEST_F(ItemUnbindTest, TheBoundSwordIsUnboundOnce) {
  // The starting bag's first event is the sword's: after the change's head
  // (22 bytes), the count, the event's kind, flags and GUIDs (4 + 44), its
  // GUID, then number, count, state and the creation date.
  const Bytes guid = Slice(m_kStart, 22 + 48, 16);
  const Bytes date = Slice(m_kStart, 22 + 48 + 23, 4);
  // It arrives bound: the write flag 1 and bit 60 of the enchant block's
  // first word.
  ASSERT_EQ(Slice(m_kStart, 22 + 48 + 27, 9), (Bytes{0x01, 0, 0, 0, 0, 0, 0, 0, 0x10}));

  ASSERT_TRUE(m_kClient.Send(m_kSession, kUnbindSword));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, UnbindResult({0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0, one event of kind 2: the sword after without an
  // enchant block (write flag 0), the sword before with its bound bit.
  const Bytes sword = {0x31, 0x75, 0x00, 0x00, 0x01, 0x00, 0x00};
  const Bytes place = {0x01, 0x0a, 0x00, 0x00, 0x00};
  Bytes bound(32, 0x00);
  bound[7] = 0x10;
  Bytes expected = Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer));
  expected = Join(expected, Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
  expected = Join(expected, Bytes(40, 0x00));
  expected = Join(Join(Join(Join(expected, guid), sword), date), Bytes{0x00});
  expected = Join(expected, place);
  expected = Join(Join(Join(Join(expected, guid), sword), date), Bytes{0x01});
  expected = Join(Join(Join(expected, bound), place), Bytes(4, 0x00));
  EXPECT_EQ(change, expected);
  EXPECT_TRUE(m_kServer.Logged("unbinding of item 30001 at (1, 10) with item 98000380 at (2, 30) (16264, 12348)"));

  // Again: no longer bound, 0x8000400B.
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUnbindSword));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, UnbindResult({0x0b, 0x40, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("unbinding at (1, 10) refused: item 30001 is not bound"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(ItemUnbindTest, AnEmptyPlaceOrAMissingScrollIsRefused) {
  // The sword's place empty, (1, 0): 0x8000400E.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x87, 0x3f, 0x02, 0x1e, 0x01, 0x00}));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, UnbindResult({0x0e, 0x40, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("unbinding at (1, 0) refused: nothing lies there"));
  // No scroll at (2, 29): 0x8000400A and no scroll number.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x87, 0x3f, 0x02, 0x1d, 0x01, 0x0a}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0x88, 0x3f, 0x0a, 0x40, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("unbinding at (1, 10) refused: no unbinding item at (2, 29)"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
  EXPECT_TRUE(NoUnbinding());
}

class ItemUnbindBrokenTest : public ItemUnbindTest, public testing::WithParamInterface<Bytes> {};

TEST_P(ItemUnbindBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 16263: closed: malformed body"));
  EXPECT_TRUE(NoUnbinding());
}

// One position and a half; a byte past the two positions.
INSTANTIATE_TEST_SUITE_P(Sizes, ItemUnbindBrokenTest,
                         testing::Values(Bytes{0x87, 0x3f, 0x02, 0x1e, 0x01},
                                         Bytes{0x87, 0x3f, 0x02, 0x1e, 0x01, 0x0a, 0x00}));

}  // namespace
}  // namespace roadtest
