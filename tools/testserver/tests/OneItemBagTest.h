#pragma once
// A test server whose demo character enters the demo map with a starting
// bag of one item; the item change of that bag is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

class OneItemBagTest : public testing::Test {
 protected:
  // The item as a line of bag.xml.
  explicit OneItemBagTest(const std::string& item)
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  {{"bag.xml", "<BAG>\n" + item + "\n</BAG>\n"}}} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, start;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, start));
  }

  // The use (12422, its bytes) of the bag's item answered with the log
  // line and the item change that takes the item (its number's four bytes)
  // away; a second use of the emptied place is served by no one.
  void ExpectUseTakesTheItemAway(const Bytes& use, const std::string& line, const Bytes& itemNo) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, use));
    Bytes change;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, change));
    EXPECT_TRUE(m_kServer.Logged(line));
    // Behind the head (type, cause, the player, one event): the event's
    // kind 3, taken away; the item is the one before.
    ASSERT_GT(change.size(), 30u);
    EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_NE(std::search(change.begin(), change.end(), itemNo.begin(), itemNo.end()), change.end());
    ASSERT_TRUE(m_kClient.Send(m_kSession, use));
    EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

}  // namespace roadtest
