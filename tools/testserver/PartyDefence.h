#pragma once
// The party's defence of the demo: the requests to open the defence
// (15900), enter it (15902) and cancel it (15904), none with a body, are
// each answered by their answer (15901, 15903, 15905). Entering tires the
// player: the defence fatigue (ability 65101) rises by kEntryFatigue,
// told in an ability change (12419) before the answer. The restore potion's
// use (12422) takes one potion and lowers the fatigue by kRestored (not
// below 0); the use of another item is left to the other modules. A
// request with a body closes the session.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PartyDefence {
 public:
  static constexpr uint16_t kFatigueAbil = 65101;
  static constexpr int32_t kEntryFatigue = 1500;
  static constexpr int32_t kRestorePotion = 31305;
  static constexpr int32_t kRestored = 1000;

  explicit PartyDefence(PlayerBags& bags) : m_kBags(bags) {}

  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnEnter(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnUse(WorldStep& step, Kt::Stream& body);
  void SendFatigue(WorldStep& step, int32_t fatigue);

  PlayerBags& m_kBags;
  std::map<Kt::GUID, int32_t> m_kFatigue;  // by session GUID
};

}  // namespace testserver
