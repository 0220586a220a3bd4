#pragma once
// The blessing of the festival's event quests: every demo character has
// done two of the seven (1959 and 1960), as its record tells the client,
// and the request for their blessing at the guide (19041: the guide's
// GUID) puts the blessing's effect on the player (13100). A request at
// another NPC is refused with a log line.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

class QdMyQuest;

namespace testserver {

class EventQuestEffect {
 public:
  static constexpr uint16_t kRequest = 19041;
  // The effect of tables/effect.txt the blessing brings.
  static constexpr int32_t kBlessing = 408201;
  static constexpr int32_t kDoneQuests[] = {1959, 1960};

  // The event quests every demo character has done.
  static void MarkDone(QdMyQuest& quests);
  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnRequest(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
