#pragma once
// A player's talk with an NPC of the map (17751): the NPC's GUID, nothing
// after it. The client opens the NPC's own talk itself; the server only
// logs whom the player talks to, and refuses, with a log line, a talk with
// a GUID no NPC of the demo map carries. A talk with an NPC whose menu
// opens a store is answered as a server does, with that store (its
// module's opener).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class NpcTalk {
 public:
  static constexpr uint16_t kTalk = 17751;
  // The smith of All_Npc.xml; the guide is the quests' one.
  static constexpr const char* kSmithGuid = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A02";

  using StoreOpener = std::function<void(WorldStep& step)>;

  NpcTalk();

  void Register(WorldPacketTable& table);
  // One more NPC of the demo map, whose talk opens its store.
  void AddStoreNpc(const Kt::GUID& npc, StoreOpener open);

 private:
  WorldAnswer OnTalk(WorldStep& step, Kt::Stream& body) const;

  // The NPCs of the demo map.
  std::vector<Kt::GUID> m_kNpcs;
  std::map<Kt::GUID, StoreOpener> m_kStores;
};

}  // namespace testserver
