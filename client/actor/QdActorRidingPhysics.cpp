/*
 * Sets up the physics of a ridden actor from its model path and refreshes its positions on each
 * update. Setup needs a scene, the physics manager, an actor manager and a KFM tool with a model
 * path; when one is missing it ends without creating anything.
 */
#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/WorldPhysicsLock.h"
#include "engine/animation/NiActorManager.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/system/NiLogger.h"

void QdActor::InitRidingInfo(NiPhysXScene* pkScene, int32_t iGroup) {
  if (pkScene == nullptr || NiPhysXManager::GetPhysXManager() == nullptr) return;
  const std::string kID = GetID();
  const bool bLock = IWorld::GetCurrent() != nullptr && g_iUseAddUnitThread == 1;
  if (bLock) NiLogger("QdActor::InitRidingInfoName[%s] WaitSDKLock\n", kID.c_str());
  // Held until the function returns, so it covers InitRiding and the early exits; with bLock false
  // it is told not to lock.
  const WorldPhysicsLock kLock(bLock);
  NiActorManager* pkManager = GetActorManager();
  if (pkManager == nullptr) {
    NiLogger("QdActor::InitRidingInfo Name[%s] No AM\n", kID.c_str());
    return;
  }
  NiKFMTool* pkTool = pkManager->GetKFMTool();
  if (pkTool == nullptr) {
    NiLogger("QdActor::InitRidingInfo Name[%s] No KFM Tool\n", kID.c_str());
    return;
  }
  if (pkTool->GetModelPath().GetLength() == 0) {
    NiLogger("QdActor::InitRidingInfo Name[%s] No NIFPath\n", kID.c_str());
    return;
  }
  m_kPhysics.InitRiding(pkScene, iGroup, static_cast<const char*>(pkTool->GetFullModelPath()));
}

void QdActor::UpdateRiding(float, float) { m_kPhysics.UpdateRidingPositions(); }
