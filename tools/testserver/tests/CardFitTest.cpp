// The card fitting against the test server over the loopback address,
// bytes written by hand: with a table dump whose card table gives the fern
// card (31106) card number 2 in a first socket, the card goes into the
// open blade's open, empty first socket in success, is used up and both
// items change; a blade without an open socket, and then the card's empty
// place, are refused with their codes. A body short of or past its fields
// closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/items/QdInventoryUtil.h"
#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The fern card in the consumables' slot 27, the open blade at (1, 28), the
// plain blade at (1, 23) with no socket made.
MapFiles CardFitFiles() {
  MapFiles files = ItemDumpFiles(31106, {{5019, 18}, {599, 1}}, [](DefTables& tables) {
    tabletest::At<118>(tables)[QdInventoryUtil::SocketCardKey(1, 2)] = 31106;
  });
  files.emplace_back("bag.xml",
                     "<BAG>\n<ITEM NO=\"31106\" KIND=\"2\" SLOT=\"27\" COUNT=\"1\"/>\n"
                     "<ITEM NO=\"31105\" KIND=\"1\" SLOT=\"28\" COUNT=\"1\" SOCKET1=\"1\"/>\n"
                     "<ITEM NO=\"31010\" KIND=\"1\" SLOT=\"23\" COUNT=\"1\"/>\n</BAG>\n");
  return files;
}

// 17108: the card at (2, 27), then the target and the insurance as given.
Bytes FitRequest(const Bytes& rest) { return Join(Bytes{0xd4, 0x42, 0x02, 0x1b}, rest); }

// The target's place, the socket ward 31102 (7E 79) once.
Bytes FitInto(uint8_t slot) { return {0x01, slot, 0x7e, 0x79, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}; }

class CardFitTest : public MapFilesTest {
 protected:
  CardFitTest() : MapFilesTest(CardFitFiles()) {}
};

TEST_F(CardFitTest, TheCardGoesIntoAnOpenEmptySocketOnce) {
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Send(m_kSession, FitRequest(FitInto(0x17))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // The code 0x80004453, not fitted, the card 31106 (82 79).
  EXPECT_EQ(result, (Bytes{0xd5, 0x42, 0x53, 0x44, 0x00, 0x80, 0x00, 0x82, 0x79, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(
      "card fitting of item 31106 into item 31010 at (1, 23) refused: no open, empty socket takes it"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, FitRequest(FitInto(0x1c))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd5, 0x42, 0x00, 0x00, 0x00, 0x00, 0x01, 0x82, 0x79, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the neutral cause for the player, two events: the blade
  // changed in place (kind 2), the card taken away.
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  // The blade after, by its enchant block's first two words: socket 1 open
  // (bits 62-63 = 1) with card 2 (bit 35 of the second word: 08 in its
  // byte 4).
  EXPECT_TRUE(Holds(change, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00,
                             0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("card item 31106 fitted into socket 1 of item 31105 at (1, 28) as card 2, 1 of "
                               "insurance item 31102 added (17109, 12348)"));

  // The card is gone from its place.
  ASSERT_TRUE(m_kClient.Send(m_kSession, FitRequest(FitInto(0x1c))));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xd5, 0x42, 0x51, 0x44, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("card fitting of (2, 27) into (1, 28) refused: nothing lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class CardFitBrokenTest : public CardFitTest, public testing::WithParamInterface<Bytes> {};

TEST_P(CardFitBrokenTest, ABodyNotOfItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, FitRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17108: closed: malformed body"));
  const std::vector<std::string> lines = m_kServer.LogLines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("card ") != std::string::npos &&
                                                                line.find("fitt") != std::string::npos; }));
}

// The count cut short; a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, CardFitBrokenTest,
                         testing::Values(Bytes{0x01, 0x1c, 0x7e, 0x79, 0x00, 0x00, 0x01, 0x00, 0x00},
                                         Bytes{0x01, 0x1c, 0x7e, 0x79, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));

}  // namespace
}  // namespace roadtest
