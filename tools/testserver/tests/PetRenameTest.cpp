// The pet rename against the test server over the loopback address, bytes
// written by hand: Pip in the pet slot (7, 26) takes the name "Nib" in an
// item change of the pet slot, which its later grow keeps; another place,
// a name of no or too many characters and a rename item are refused with
// nothing sent. A name count past the body, or a byte after the fields,
// closes the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// 19100: the place, then the rest as given.
Bytes RenameRequest(uint8_t kind, uint8_t slot, const Bytes& rest) { return Join(Bytes{0x9c, 0x4a, kind, slot}, rest); }

// "Nib": three UTF-16 units behind their count.
const Bytes kNib = {0x03, 0x00, 0x00, 0x00, 'N', 0x00, 'i', 0x00, 'b', 0x00};

bool HoldsNib(const Bytes& change) {
  const Bytes units(kNib.begin() + 4, kNib.end());
  return std::search(change.begin(), change.end(), units.begin(), units.end()) != change.end();
}

class PetRenameTest : public MapFilesTest {
 protected:
  // A starting bag of the sword, whose item change the fixture reads.
  PetRenameTest()
      : MapFilesTest({{"bag.xml", "<BAG>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n</BAG>\n"}}) {}
};

TEST_F(PetRenameTest, PipTakesTheNameAndKeepsItWhenItGrows) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RenameRequest(0x07, 0x1a, kNib)));
  Bytes change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of the neutral cause, one event of kind 2 (changed in place).
  EXPECT_EQ(Slice(change, 0, 6), (Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(HoldsNib(change));
  EXPECT_TRUE(m_kServer.Logged("pet rename at (7, 26) to \"Nib\" (12348)"));

  // 19101: the pet slot, change kind 1.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x9d, 0x4a, 0x07, 0x1a, 0x01}));
  Bytes grown;
  ASSERT_TRUE(m_kClient.Next(m_kSession, grown));
  EXPECT_TRUE(HoldsNib(grown));
}

TEST_F(PetRenameTest, RefusalsSendNothing) {
  // The sword's place; no name; 21 units; a rename item at (15, 0).
  ASSERT_TRUE(m_kClient.Send(m_kSession, RenameRequest(0x01, 0x0a, kNib)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, RenameRequest(0x07, 0x1a, {0x00, 0x00, 0x00, 0x00})));
  Bytes longName = {0x15, 0x00, 0x00, 0x00};
  for (int i = 0; i < 21; ++i) longName.insert(longName.end(), {'a', 0x00});
  ASSERT_TRUE(m_kClient.Send(m_kSession, RenameRequest(0x07, 0x1a, longName)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, RenameRequest(0x07, 0x1a, Join(kNib, {0x0f, 0x00}))));
  EXPECT_TRUE(m_kServer.Logged("pet rename at (1, 10) to \"Nib\" refused: no pet lies there"));
  EXPECT_TRUE(m_kServer.Logged("pet rename at (7, 26) to \"\" refused: a name has 1 to 20 characters"));
  EXPECT_TRUE(m_kServer.Logged("pet rename at (7, 26) to \"" + std::string(21, 'a') +
                               "\" refused: a name has 1 to 20 characters"));
  EXPECT_TRUE(m_kServer.Logged("pet rename at (7, 26) to \"Nib\" with a rename item refused: the demo has none"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class PetRenameBrokenTest : public PetRenameTest, public testing::WithParamInterface<Bytes> {};

TEST_P(PetRenameBrokenTest, ABodyThatDoesNotEndWithItsFieldsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RenameRequest(0x07, 0x1a, GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 19100: closed: malformed body"));
  EXPECT_TRUE(m_kServer.NeverLogged("pet rename at"));
}

// Five units counted, one given; one byte after the name.
INSTANTIATE_TEST_SUITE_P(Bodies, PetRenameBrokenTest,
                         testing::Values(Bytes{0x05, 0x00, 0x00, 0x00, 'N', 0x00}, Join(kNib, {0x0f})));

}  // namespace
}  // namespace roadtest
