#pragma once
// A test of one client on the demo map of a server run over the given map
// files, which hold a starting bag: the player has walked onto the map and
// the bag's item change is read.
#include <gtest/gtest.h>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

class MapFilesTest : public testing::Test {
 protected:
  explicit MapFilesTest(const MapFiles& files)
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  files} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, start;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.Next(m_kSession, start));
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

}  // namespace roadtest
