// The pet upgrade against the test server over the loopback address, bytes
// written by hand: the ember egg at (2, 31), a pet of class 910 at level
// 20, becomes class 911 and then 912 in item changes of its place; at step
// 2 its line ends and it is refused, and so is a place without a pet. A
// body without the server time closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kPetBagXml =
    "<BAG>\n<ITEM NO=\"30721\" KIND=\"2\" SLOT=\"31\" COUNT=\"1\" PET_CLASS=\"910\" PET_LEVEL=\"20\"/>\n"
    "<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" COUNT=\"1\"/>\n</BAG>\n";

// 19111: the position, then the server time 0x01020304.
Bytes UpgradeRequest(uint8_t kind, uint8_t slot) { return {0xa7, 0x4a, kind, slot, 0x04, 0x03, 0x02, 0x01}; }

class PetUpgradeTest : public MapFilesTest {
 protected:
  PetUpgradeTest() : MapFilesTest(MapFiles{{"bag.xml", kPetBagXml}}) {}
};

TEST_F(PetUpgradeTest, TheEggGrowsTwoStepsAndNoFurther) {
  for (const char* line : {"pet upgrade at (2, 31): class 910 to 911 at level 20 (12348)",
                           "pet upgrade at (2, 31): class 911 to 912 at level 20 (12348)"}) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(0x02, 0x1f)));
    Bytes change;
    ASSERT_TRUE(m_kClient.Next(m_kSession, change));
    // 12348 of the neutral cause for the player, one event of kind 2.
    EXPECT_EQ(Slice(change, 0, 6), (Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(m_kServer.Logged(line));
  }
  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(0x02, 0x1f)));
  EXPECT_TRUE(m_kServer.Logged("pet upgrade of class 912 refused: its line ends there"));
  // The sword, and an empty place.
  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(0x01, 0x0a)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, UpgradeRequest(0x02, 0x00)));
  EXPECT_TRUE(m_kServer.Logged("pet upgrade at (1, 10) refused: no pet lies there"));
  EXPECT_TRUE(m_kServer.Logged("pet upgrade at (2, 0) refused: no pet lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(PetUpgradeTest, ABodyWithoutTheServerTimeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0xa7, 0x4a, 0x02, 0x1f, 0x04, 0x03}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 19111: closed: malformed body"));
  EXPECT_TRUE(m_kServer.NeverLogged("pet upgrade at"));
}

}  // namespace
}  // namespace roadtest
