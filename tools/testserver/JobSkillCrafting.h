#pragma once
// Job-skill crafting in the crafting window: the creation request (20042:
// the save index and the materials registered) of the copper ring (save
// index 4, two copper ores exactly) is answered by the session's creation
// history with that entry first (20040, at most ten entries) and the
// result (20043: success, the ring). Other materials are refused with the
// result "materials do not fill the recipe" (0x80004CAF), another save
// index with "no recipe" (0x80004CAE), each with the request's save index.
// More materials than a window registers, a list past the body's end or
// bytes after it close the session.
#include <cstdint>
#include <deque>
#include <map>

#include "base/text/GUID.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class JobSkillCrafting {
 public:
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnCreate(WorldStep& step, Kt::Stream& body);

  std::map<Kt::GUID, std::deque<int32_t>> m_kHistory;
};

}  // namespace testserver
