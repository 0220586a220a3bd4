// The antique collection against the test server over the loopback
// address, bytes written by hand: the old bronze coin (3, 27) becomes the
// bronze mirror at store kind 6, one coin taken and the mirror put into the
// first free slot of the other items in one item change; another store
// kind, item or target, or a position not holding the coin, is refused
// with 0x80004402; a body cut short or running past its fields closes the
// session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kCoinBagXml = "<BAG>\n<ITEM NO=\"31300\" KIND=\"3\" SLOT=\"27\" COUNT=\"1\"/>\n</BAG>\n";

// 17129: the counter's GUID 00..0F, then the store kind, the position, the
// antique's number and the target.
Bytes ChangeRequest(const Bytes& fields) {
  Bytes request = {0xe9, 0x42};
  for (uint8_t i = 0; i < 16; ++i) request.push_back(i);
  return Join(request, fields);
}
const Bytes kStoreKind6 = {0x06, 0x00, 0x00, 0x00};
const Bytes kCoinPlace = {0x03, 0x1b};
const Bytes kCoin = {0x44, 0x7a, 0x00, 0x00};    // 31300
const Bytes kMirror = {0x46, 0x7a, 0x00, 0x00};  // 31302
const Bytes kRefused = {0xea, 0x42, 0x02, 0x44, 0x00, 0x80};

class AntiqueChangeTest : public StartingBagTest {
 protected:
  AntiqueChangeTest() : StartingBagTest(kCoinBagXml) {}
};

TEST_F(AntiqueChangeTest, TheCoinBecomesTheMirror) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ChangeRequest(Join(Join(kStoreKind6, kCoinPlace), Join(kCoin, kMirror)))));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // 17130: success, the mirror given.
  EXPECT_EQ(result, Join(Bytes{0xea, 0x42, 0x00, 0x00, 0x00, 0x00}, kMirror));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 0 for the player, two events: the coin taken, the
  // mirror put in.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 4), (Bytes{0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("antique change of item 31300 at (3, 27) into item 31302: given at (3, 0) (17130, 12348)"));

  // The coin is gone: a second change finds nothing there.
  ASSERT_TRUE(m_kClient.Send(m_kSession, ChangeRequest(Join(Join(kStoreKind6, kCoinPlace), Join(kCoin, kMirror)))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, kRefused);
  EXPECT_TRUE(m_kServer.Logged("into item 31302 refused: the position does not hold it"));
}

TEST_F(AntiqueChangeTest, AnotherStoreItemOrTargetIsRefused) {
  const Bytes cases[] = {
      Join(Join(Bytes{0x05, 0x00, 0x00, 0x00}, kCoinPlace), Join(kCoin, kMirror)),   // store kind 5
      Join(Join(kStoreKind6, kCoinPlace), Join(Bytes{0x31, 0x75, 0x00, 0x00}, kMirror)),  // the sword 30001
      Join(Join(kStoreKind6, kCoinPlace), Join(kCoin, Bytes{0x47, 0x7a, 0x00, 0x00})),    // target 31303
  };
  for (const Bytes& fields : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, ChangeRequest(fields)));
    Bytes result;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    EXPECT_EQ(result, kRefused);
  }
  EXPECT_TRUE(m_kServer.Logged("into item 31302 refused: no such change at store kind 5"));
  EXPECT_TRUE(m_kServer.Logged("antique change of item 30001 at (3, 27) into item 31302 refused"));
  EXPECT_TRUE(m_kServer.Logged("into item 31303 refused: no such change at store kind 6"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
}

class AntiqueChangeBrokenTest : public AntiqueChangeTest, public testing::WithParamInterface<Bytes> {};

TEST_P(AntiqueChangeBrokenTest, ABodyOfAnotherSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, ChangeRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17129: closed: malformed body"));
}

// The target cut short, a byte past the target.
INSTANTIATE_TEST_SUITE_P(Bodies, AntiqueChangeBrokenTest,
                         testing::Values(Join(Join(kStoreKind6, kCoinPlace), Join(kCoin, Bytes{0x46, 0x7a})),
                                         Join(Join(kStoreKind6, kCoinPlace), Join(kCoin, Join(kMirror, {0x00})))));

}  // namespace
}  // namespace roadtest
