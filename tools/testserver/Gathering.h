#pragma once
// Gathering at the meadow's herbs. The demo's gathering request (20005:
// i32 job skill, the spot's trigger name as a narrow text) of the herb
// skill at the herbs ("trg_herbs") is answered, the session's first with
// the meadow's spot list before it (20001: the herbs, kind 1, on), by the
// gathering's start (20003: the skill, the spot, 3000 ms) and, once the
// time has passed, its result (20004: stopped, a success) and the spot
// gone (20002: the herbs off) and the herb expertness raised (12348, job
// skill event 101); the session's first start is followed by
// the state of the demo's event quest (17401, DemoEventQuest), whose jelly
// the gatherer may have too. Spent herbs, another spot or skill are refused
// with a log line, unanswered; a name past its count or the body's end, or
// bytes after it, close the session.
#include <cstdint>
#include <set>

#include "base/text/GUID.h"
#include "tools/testserver/DemoEventQuest.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Gathering {
 public:
  // The job skill the herbs are gathered with.
  static constexpr int32_t kHerbSkill = 700000101;

  explicit Gathering(const DemoEventQuest& eventQuest) : m_kEventQuest(eventQuest) {}
  void Register(WorldPacketTable& table);

 private:
  WorldAnswer OnGatherRequest(WorldStep& step, Kt::Stream& body);

  const DemoEventQuest& m_kEventQuest;
  // Sessions told the spot list, and those that picked the herbs.
  std::set<Kt::GUID> m_kTold;
  std::set<Kt::GUID> m_kPicked;
};

}  // namespace testserver
