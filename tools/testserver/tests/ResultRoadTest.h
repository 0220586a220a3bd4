#pragma once
// The fixture of the result screens' server tests: a player walked onto
// the demo map of a server whose map holds the result file given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

class ResultRoadTest : public testing::Test {
 protected:
  explicit ResultRoadTest(const char* resultXml)
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  {{"result.xml", resultXml}}} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
  }

  // No line of the server's log holds the words.
  bool NeverLogged(const std::string& words) const {
    const std::vector<std::string> lines = m_kServer.LogLines();
    return std::none_of(lines.begin(), lines.end(),
                        [&](const std::string& line) { return line.find(words) != std::string::npos; });
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

}  // namespace roadtest
