/*
 * Keeps lists of callbacks in the order they were added and runs them: a packet goes down its
 * type's list until one answers, while leaves and ticks reach each callback in their list.
 */
#include "tools/testserver/WorldPacketTable.h"

#include <utility>

namespace testserver {

void WorldPacketTable::Add(uint16_t type, Handler handler) { m_kHandlers[type].push_back(std::move(handler)); }

void WorldPacketTable::AddLeave(LeaveHandler handler) { m_kLeaveHandlers.push_back(std::move(handler)); }

void WorldPacketTable::AddTick(TickHandler handler) { m_kTickHandlers.push_back(std::move(handler)); }

WorldAnswer WorldPacketTable::Dispatch(WorldStep& step, Kt::Stream& body) const {
  const auto found = m_kHandlers.find(step.type);
  if (found == m_kHandlers.end()) return WorldAnswer::NotTaken;
  const uint32_t start = body.RdPos();
  for (const Handler& handler : found->second) {
    // A handler that declined may already have read from the body, so the position goes back
    // before each call. Taken and Malformed both end the loop.
    body.RdPos(start);
    const WorldAnswer answer = handler(step, body);
    if (answer != WorldAnswer::NotTaken) return answer;
  }
  return WorldAnswer::NotTaken;
}

void WorldPacketTable::Leave(const Kt::GUID& session) const {
  for (const LeaveHandler& handler : m_kLeaveHandlers) handler(session);
}

void WorldPacketTable::Tick(WorldStep& step) const {
  for (const TickHandler& handler : m_kTickHandlers) handler(step);
}

}  // namespace testserver
