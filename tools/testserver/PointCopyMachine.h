#pragma once
// The point copy machine of the demo's defence: the defence's start sets
// it going for the player (13530: the user's name, its charges, the
// current and next accumulated points and the monsters those points may
// kill). The kill request (13535, no body) spends the kill's points on the
// monsters (13532: the counts after it, no kills left); the exchange
// request (13533, no body) turns the accumulated points into strategic
// points (13531: the points gained), which ends the machine's use. A
// request while the machine is not in use is refused with a log line; a
// request with a body closes the session.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PointCopyMachine {
 public:
  static constexpr int32_t kCharges = 3;
  static constexpr int32_t kCurrentPoints = 120;
  static constexpr int32_t kNextPoints = 200;
  static constexpr int32_t kKills = 5;
  // What killing the monsters costs of the accumulated points.
  static constexpr int32_t kKillCost = 50;

  void Register(WorldPacketTable& table);
  // The machine set going for the player of the step.
  void Start(WorldStep& step);

 private:
  struct Machine {
    int32_t charges = 0;
    int32_t current = 0;
    int32_t next = 0;
    int32_t kills = 0;
  };

  WorldAnswer OnKill(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnExchange(WorldStep& step, Kt::Stream& body);
  // The machine in use for the session, or null, logged, without one.
  Machine* InUse(WorldStep& step, const char* what);

  std::map<Kt::GUID, Machine> m_kMachines;  // by session GUID, while in use
};

}  // namespace testserver
