#pragma once
// The packets a player sends on the demo map, by type: each feature module
// registers the types it serves, so the road grows no switch with every
// feature. Several modules may serve one type; each is offered the packet
// in the order they registered, from the body's start, until one takes it.
// Handlers run under the road's lock, which also guards the modules' state.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {

enum class WorldAnswer {
  Taken,      // served (answered, logged or refused with a log line)
  NotTaken,   // not this module's: the next one is asked
  Malformed,  // the body does not hold what its type says: the session closes
};

class WorldPacketTable {
 public:
  using Handler = std::function<WorldAnswer(WorldStep& step, Kt::Stream& body)>;
  // Told of a session that leaves the map, so a module can drop its state.
  using LeaveHandler = std::function<void(const Kt::GUID& session)>;
  // The module's timed work for one session on the map, on the server's
  // timer (the step's type is 0: no packet came).
  using TickHandler = std::function<void(WorldStep& step)>;

  void Add(uint16_t type, Handler handler);
  void AddLeave(LeaveHandler handler);
  void AddTick(TickHandler handler);

  // NotTaken when no module takes the packet.
  WorldAnswer Dispatch(WorldStep& step, Kt::Stream& body) const;
  void Leave(const Kt::GUID& session) const;
  void Tick(WorldStep& step) const;

 private:
  std::map<uint16_t, std::vector<Handler>> m_kHandlers;
  std::vector<LeaveHandler> m_kLeaveHandlers;
  std::vector<TickHandler> m_kTickHandlers;
};

}  // namespace testserver
