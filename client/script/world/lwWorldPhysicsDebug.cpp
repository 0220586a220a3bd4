// The "World" methods that switch the physics debugging aids: the debug
// drawing of the physics scene and its stepping.
#include "client/app/QdClientSwitches.h"
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"

namespace {

// The SDK parameters that draw the scene's shapes: the scale of the debug
// drawing and the collision shapes.
constexpr NxU32 kVisualizationScale = 9;
constexpr NxU32 kVisualizeCollisionShapes = 39;

NiPhysXScene* PhysicsOf(QdWorld* pkWorld) { return pkWorld != nullptr ? pkWorld->GetPhysXScene() : nullptr; }

// The scene steps again by the step it keeps.
void RetimeScene(NiPhysXScene& kScene, uint32_t uiMaxIter, bool bFixed) {
  if (NxScene* pkScene = kScene.GetPhysXScene()) {
    pkScene->setTiming(kScene.GetTimestep(), uiMaxIter, bFixed ? NX_TIMESTEP_FIXED : NX_TIMESTEP_VARIABLE);
  }
}

}  // namespace

void lwWorld::RegisterPhysicsDebugMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "SetPhysXDebug", &lwWorld::SetPhysXDebug);
  lua_tinker::AddMethod<lwWorld>(L, "SetDoFixedStep", &lwWorld::SetDoFixedStep);
  lua_tinker::AddMethod<lwWorld>(L, "SetMaxIter", &lwWorld::SetMaxIter);
}

void lwWorld::SetPhysXDebug(bool bOn) {
  ClientSwitches().bPhysXDebug = bOn;
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  NiPhysXManager* pkManager = NiPhysXManager::GetPhysXManager();
  if (NxPhysicsSDK* pkSDK = pkManager != nullptr ? pkManager->GetPhysXSDK() : nullptr) {
    pkSDK->setParameter(kVisualizationScale, bOn ? 1.0f : 0.0f);
    pkSDK->setParameter(kVisualizeCollisionShapes, bOn ? 1.0f : 0.0f);
  }
  if (NiPhysXScene* pkScene = PhysicsOf(pkWorld)) pkScene->SetDebugDrawing(bOn, pkWorld->GetSceneRoot());
}

void lwWorld::SetDoFixedStep(bool bFixed) {
  NiPhysXScene* pkScene = PhysicsOf(World());
  if (pkScene == nullptr) return;
  pkScene->SetFixedTimestep(bFixed);
  RetimeScene(*pkScene, 1, bFixed);
}

void lwWorld::SetMaxIter(int32_t iMaxIter) {
  NiPhysXScene* pkScene = PhysicsOf(World());
  if (pkScene == nullptr || iMaxIter < 0) return;
  RetimeScene(*pkScene, static_cast<uint32_t>(iMaxIter), pkScene->TestFlag(NiPhysXScene::FIXED_TIMESTEP));
}
