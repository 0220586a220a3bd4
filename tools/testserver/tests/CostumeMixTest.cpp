// The costume mix's request against the test server, bytes written by hand:
// the demo's bags hold no costume, so a request whose positions fit its
// count is answered with "nothing to mix"; one whose body does not fit its
// count closes the session.
#include <gtest/gtest.h>

#include "tools/testserver/tests/CashShopRoad.h"

namespace roadtest {
namespace {

using CostumeMixTest = CashShopRoad;

TEST_F(CostumeMixTest, AWholeRequestFindsNothingToMix) {
  struct Case {
    Bytes request;
    const char* logged;
  };
  const Case cases[] = {
      {Bytes{0x6D, 0x44, 0x00, 0x00, 0x00, 0x00}, " 17517: the costume mix finds nothing to mix in 0 slots (17523)"},
      {Bytes{0x6D, 0x44, 0x02, 0x00, 0x00, 0x00, 0x01, 0x03, 0x01, 0x04},
       " 17517: the costume mix finds nothing to mix in 2 slots (17523)"},
  };
  for (const Case& each : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, each.request));
    Bytes told;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17523, told));
    EXPECT_EQ(told, (Bytes{0x73, 0x44}));
    EXPECT_TRUE(m_kServer.Logged(each.logged));
  }
}

TEST_F(CostumeMixTest, ARequestShortOfItsPositionsClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes{0x6D, 0x44, 0x02, 0x00, 0x00, 0x00, 0x01, 0x03}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
