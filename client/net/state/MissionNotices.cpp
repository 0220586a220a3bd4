/*
 * Turns packets into calls on scripts, ports, the world and the local player, and keeps no state
 * between calls. The handlers that carry data pop their fields in packet order into locals. Where
 * a port, pilot or player is needed and turns out null, that part of the work is skipped. The lock
 * and unlock handlers read nothing from the packet and work as a pair.
 */
#include "client/net/state/MissionNotices.h"

#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IMissionPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/SEventParam.h"
#include "client/net/state/LocalPlayer.h"
#include "client/script/ScriptCall.h"

namespace {

// The input-lock type the server's lock and unlock use, on both lock sets.
constexpr int32_t kServerInputLock = 27;
constexpr int32_t kMoveLockKind = 1;
constexpr int32_t kKeyLockKind = 0;

// The mission font sheet's mark of a mark kind; -1 for kinds without one.
int32_t MissionMarkIndex(uint32_t kind) {
  switch (kind) {
    case 6:
      return 0;
    case 7:
      return 1;
    case 10:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void Recv_MissionScore(Kt::Stream& packet) {
  uint32_t kind = 0;
  packet.Pop(kind);
  // A kind outside 1 to 4 ends here, before the value is popped.
  if (kind < 1 || kind > 4) return;
  int32_t value = 0;
  packet.Pop(value);
  switch (kind) {
    case 1:
      return CallScript("MissionUpdateSense", value);
    case 2:
      return CallScript("MissionUpdateAbility", value);
    case 3:
      return CallScript("MissionUpdateTotalScore", value);
    // Only kind 4 gets here; its value was popped but the script call takes none.
    default:
      return CallScript("MissionUpdateScoreAni");
  }
}

void Recv_MissionCompleteValues(Kt::Stream& packet) {
  uint32_t itemNo = 0;
  int32_t count = 0;
  packet.Pop(itemNo);
  packet.Pop(count);
  IMissionPort* mission = Ports().mission;
  if (mission == nullptr) return;
  mission->SetResultItemNo(static_cast<int32_t>(itemNo));
  mission->SetResultItemCount(count);
}

void Recv_ShowMissionMark(Kt::Stream& packet) {
  uint32_t kind = 0;
  Kt::GUID guid;
  packet.Pop(kind);
  packet.Pop(guid);
  const int32_t index = MissionMarkIndex(kind);
  IDispatchRegistry* registry = Ports().registry;
  // Kinds other than 6, 7 and 10 gave -1 and stop before the pilot lookup.
  if (index < 0 || registry == nullptr) return;
  IDispatchPilot* pilot = registry->FindPilot(guid);
  IDispatchActor* actor = pilot != nullptr ? pilot->GetActor() : nullptr;
  if (actor == nullptr) return;
  POINT3 pos = actor->GetPos();
  POINT3 markPos;
  // The actor's own position is the fallback, used when GetMarkNodePos answers false.
  if (actor->GetMarkNodePos(markPos)) pos = markPos;
  if (IDispatchWorld* world = registry->GetWorld()) world->ShowMissionMark(index, pos);
}

void Recv_ChainAttack(Kt::Stream& packet) {
  uint32_t count = 0;
  int32_t value = 0;
  packet.Pop(count);
  packet.Pop(value);
  if (IStateWindowPort* windows = Ports().windows) windows->SetChainAttack(count, value);
}

void Recv_PlayerRecordMap(Kt::Stream& packet) {
  IDispatchPlayer* player = LocalPlayerRecord();
  if (player == nullptr) return;
  uint32_t count = 0;
  // One entry is two 32-bit values, so PopCount is told 8 bytes per entry. When it fails, the
  // player's present records stay as they are.
  if (!packet.PopCount(count, 2 * sizeof(int32_t))) return;
  std::map<int32_t, int32_t> records;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    int32_t value = 0;
    packet.Pop(key);
    packet.Pop(value);
    records.emplace(key, value);  // a repeated key keeps its first value
  }
  // Handed over once, after the whole loop; a count of 0 passes an empty map.
  player->SetRecordMap(records);
}

void Recv_LockPlayerInput(Kt::Stream&) {
  // The script call does not depend on the registry, so it runs even when the port is null.
  CallScript("LockGlobalHotKey", true);
  if (IDispatchRegistry* registry = Ports().registry) {
    registry->LockPlayerInput(SEventParam{kServerInputLock, kMoveLockKind});
    registry->LockPlayerInput(SEventParam{kServerInputLock, kKeyLockKind});
  }
}

void Recv_UnlockPlayerInput(Kt::Stream&) {
  CallScript("LockGlobalHotKey", false);
  if (IDispatchRegistry* registry = Ports().registry) {
    // Both kinds must match those locked in Recv_LockPlayerInput, with the same type, or one lock
    // would stay held.
    registry->UnlockPlayerInput(SEventParam{kServerInputLock, kMoveLockKind});
    registry->UnlockPlayerInput(SEventParam{kServerInputLock, kKeyLockKind});
  }
}
