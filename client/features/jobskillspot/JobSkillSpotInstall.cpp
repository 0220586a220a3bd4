/*
 * Hands the world, the gatherer, the packet receiver, the actors' tool question and the reset step
 * to their registries, so that packets, questions and resets all reach the one shared manager
 * instance.
 */
#include "client/features/jobskillspot/JobSkillSpotInstall.h"

#include "client/actor/ActorUtilSeams.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/jobskillspot/ProgramJobSkillGatherer.h"
#include "client/features/jobskillspot/ProgramJobSkillSpotWorld.h"
#include "client/features/jobskillspot/QdClientJobSkillLocationMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"

namespace {

void RecvSpotPacket(uint16_t usType, Kt::Stream& kPacket) {
  QdClientJobSkillLocationMgr::Instance().RecvPacket(usType, kPacket);
}

}  // namespace

void InstallJobSkillSpots() {
  // Static because the manager keeps bare pointers to both objects and uses them long after this
  // function has returned.
  static ProgramJobSkillSpotWorld s_kWorld;
  static ProgramJobSkillGatherer s_kGatherer;
  QdClientJobSkillLocationMgr::SetWorld(&s_kWorld);
  QdClientJobSkillLocationMgr::SetGatherer(&s_kGatherer);
  Ports().Install(EPacketReceiver::JobSkillGatherTimer, &RecvSpotPacket);
  ActorUtilSeams::Get().jobSkillTool = [](const std::string& kTriggerId, int32_t& iToolType, bool& bFlag) {
    const QdClientJobSkillLocationMgr& kSpots = QdClientJobSkillLocationMgr::Instance();
    // The kind is asked first because only its result tells an unknown spot from an inactive one.
    if (!kSpots.GetLocationKind(kTriggerId, iToolType)) return false;
    bFlag = kSpots.IsLocationActive(kTriggerId);
    return true;
  };
  QdResetRegistry::Instance().Add(QdResetRegistry::JOB_SKILL_GATHER,
                                  [] { QdClientJobSkillLocationMgr::Instance().ClearSpots(); });
}
