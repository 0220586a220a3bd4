#pragma once
// A test server whose demo character enters the demo map with the
// starting bag given as bag.xml (with any more files of the map); the
// bag's item change is kept, and the
// bytes of an item change of one item changed in place are written out
// for the work done on the bag's first item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

// 12348 of cause 0 for the player, one event of kind 2 (no flags, null
// GUIDs): the item of that GUID, number, count 1 and creation date at the
// place (2 bytes), after and before, each with its enchant block or, when
// the block given is empty, without one.
Bytes InPlaceChange(const Kt::GUID& player, const Bytes& guid, uint32_t itemNo, const Bytes& date, const Bytes& place,
                    const Bytes& enchantAfter, const Bytes& enchantBefore);

class StartingBagTest : public testing::Test {
 protected:
  explicit StartingBagTest(const std::string& bagXml) : StartingBagTest(MapFiles{{"bag.xml", bagXml}}) {}
  explicit StartingBagTest(const MapFiles& files)
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  files} {}

  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.Next(m_kSession, m_kStart));
  }

  // The bag's first event: after the change's head (22 bytes), the count,
  // the event's kind, flags and GUIDs (4 + 44), the item's GUID, then its
  // number, count, state and creation date, its write flag and enchant
  // block.
  Bytes FirstGuid() const { return Slice(m_kStart, kFirstItemAt, 16); }
  Bytes FirstDate() const { return Slice(m_kStart, kFirstItemAt + 23, 4); }
  Bytes FirstFlagAndEnchant() const { return Slice(m_kStart, kFirstItemAt + 27, 33); }

  // No log line so far holds the text.
  bool NoneLogged(const std::string& text) const {
    const std::vector<std::string> lines = m_kServer.LogLines();
    return std::none_of(lines.begin(), lines.end(),
                        [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  static constexpr size_t kFirstItemAt = 22 + 48;

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kStart;  // the starting bag's item change
};

}  // namespace roadtest
