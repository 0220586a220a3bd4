#pragma once
// The demo's defence mission, asked for only from the mission window. The
// mission information request (13434, no body) is answered with the
// information of its one mission (13435: one level offered, a defence
// mission, the player alone and so its master); the entry request (13436:
// i32 mission, i32 level) starts the defence on the demo map itself, the
// player staying where it stands (13470, stage 1), and gives the team its
// points (13495). A guardian's install (13497) at a free install point
// adds it to the guardian list (13498) and lowers the points by its cost
// (13495); a skill of an installed guardian (13501) is learned (13502) for
// its cost. The defence's start also sets the point copy machine going.
// Refusals are logged; the log lines name the install point.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/PointCopyMachine.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoMission {
 public:
  static constexpr int32_t kMission = 30801;
  static constexpr int32_t kGuardianKey = 30802;
  static constexpr int32_t kGuardianSkill = 30803;
  static constexpr int32_t kStartPoints = 100;
  static constexpr int32_t kInstallCost = 30;
  static constexpr int32_t kSkillCost = 20;
  // The defence team of a strategy-defence map.
  static constexpr int32_t kTeam = 1;

  explicit DemoMission(PointCopyMachine& machine) : m_kMachine(machine) {}

  void Register(WorldPacketTable& table);

 private:
  struct Guardian {
    int32_t key = 0;
    Kt::GUID unit;
  };
  struct Defence {
    int32_t points = 0;
    std::map<std::wstring, Guardian> guardians;  // by install point
  };

  WorldAnswer OnInformation(WorldStep& step, Kt::Stream& body) const;
  WorldAnswer OnEnter(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnInstall(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnLearnSkill(WorldStep& step, Kt::Stream& body);
  // The running defence of the session, or null, logged, without one.
  Defence* Running(WorldStep& step);
  static Kt::Stream Points(const Defence& defence);
  static Kt::Stream GuardianList(const WorldStep& step, const Defence& defence);

  PointCopyMachine& m_kMachine;  // set going as the defence starts
  std::map<Kt::GUID, Defence> m_kDefences;  // by session GUID
};

}  // namespace testserver
