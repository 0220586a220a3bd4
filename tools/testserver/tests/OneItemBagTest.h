#pragma once
// A test server whose demo character enters the demo map with a starting
// bag of one item; the item change of that bag is taken.
#include <gtest/gtest.h>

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

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

}  // namespace roadtest
