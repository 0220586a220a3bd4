#pragma once
// A player's talk with an NPC of the map (17751): the NPC's GUID, nothing
// after it. The client opens the NPC's own talk itself; the server only
// logs whom the player talks to, and refuses, with a log line, a talk with
// a GUID no NPC of the demo map carries.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class NpcTalk {
 public:
  static constexpr uint16_t kTalk = 17751;
  // The smith of All_Npc.xml; the guide is the quests' one.
  static constexpr const char* kSmithGuid = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02";

  NpcTalk();

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnTalk(WorldStep& step, Kt::Stream& body) const;

  // The NPCs of the demo map.
  std::vector<Kt::GUID> m_kNpcs;
};

}  // namespace testserver
