#pragma once
// One packet of a player on the demo map, as a feature module's handler
// sees it: the session and its character, the packet's type, and where the
// answers and log lines go.
#include <cstdint>
#include <string>
#include <utility>

#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/Outgoing.h"
#include "tools/testserver/RoadLog.h"

namespace testserver {

struct WorldStep {
  const Tesk::SESSION_KEY& key;
  const std::string& sessionName;  // "switch#1"
  const DemoCharacter& character;  // the player on the map
  uint16_t type;
  Outgoings& out;
  RoadLog& log;

  void Send(Kt::Stream&& packet, uint32_t delayMs = 0) { out.push_back({key, std::move(packet), false, delayMs}); }
  void Log(const std::string& what) const { log.Line(sessionName + " " + std::to_string(type) + ": " + what); }
};

}  // namespace testserver
