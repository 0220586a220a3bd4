#pragma once
// The demo's event quest, which runs on the whole server: the meadow's cooks
// ask every player for three slime jellies (the slime's drop, item 20001),
// handed in at the guide. Its state (17401: running, the player's state, the
// six texts, the asked item and count, no rewards, no money) is told by the
// modules that announce it. A hand-in at the guide (17402, the NPC's GUID)
// while the bag of other items holds the three jellies takes them (12348)
// and completes the quest (17409); from then on its state tells it
// complete. A hand-in at another NPC, without the jellies or after the
// completion is refused with a log line, unanswered; a body other than
// one GUID closes the session. Nothing is kept when a session leaves.
#include <cstdint>
#include <set>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoEventQuest {
 public:
  static constexpr int32_t kAskedItem = 20001;
  static constexpr uint16_t kAskedCount = 3;

  explicit DemoEventQuest(PlayerBags& bags);
  void Register(WorldPacketTable& table);
  // The state as the session's player has it (17401).
  Kt::Stream State(const Kt::GUID& session) const;

 private:
  WorldAnswer OnHandIn(WorldStep& step, Kt::Stream& body);
  // How many of the asked item the session's bag of other items holds.
  uint32_t Held(const Kt::GUID& session) const;
  void TakeAsked(WorldStep& step);

  PlayerBags& m_kBags;
  const Kt::GUID m_kGuide;
  std::set<Kt::GUID> m_kCompleted;  // by session GUID
};

}  // namespace testserver
