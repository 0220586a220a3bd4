#pragma once
// The realm quest information of the demo: the request (19504: the event's
// ID as a text) for the demo's one realm goal is answered with its state
// (19506: the ID, the running flag, the realm's count and the goal);
// another ID is refused with a log line.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class RealmQuestInfo {
 public:
  static constexpr uint16_t kInfoRequest = 19504;
  static constexpr uint16_t kInfo = 19506;
  // The event of demo/xml/Start/REALM_QUEST_EVENT.xml.
  static constexpr const wchar_t* kDemoEvent = L"DEMO_REALM_GOAL";
  static constexpr uint8_t kRunning = 1;
  static constexpr uint32_t kRealmCount = 37;
  static constexpr uint32_t kRealmGoal = 100;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnRequest(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
