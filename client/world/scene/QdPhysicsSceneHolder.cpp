/*
 * Owns a physics scene, steps it and answers spatial queries on it. Stepping and release take the
 * SDK lock and wait for a running step first. Queries take no lock; they are answered on the owner
 * thread alone and find nothing elsewhere. The scene wrapper can exist without an SDK scene
 * inside, which is why both are checked before use.
 */
#include "client/world/scene/QdPhysicsSceneHolder.h"

#include <algorithm>
#include <chrono>

#include "client/app/QdComputerInfo.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"

namespace {

constexpr uint32_t STATISTICS_CHANNEL = 15;

NxVec3 ToNx(const NiPoint3& kPoint) { return NxVec3(kPoint.x, kPoint.y, kPoint.z); }
NiPoint3 FromNx(const NxVec3& kVector) { return NiPoint3(kVector.x, kVector.y, kVector.z); }

// A ray's direction made unit, as the SDK expects.
NxRay RayOf(const NiPoint3& kOrigin, const NiPoint3& kDirection) {
  NiPoint3 kUnit = kDirection;
  kUnit.Unitize();
  return NxRay{ToNx(kOrigin), ToNx(kUnit)};
}

}  // namespace

QdPhysicsSceneHolder::QdPhysicsSceneHolder(std::thread::id kOwner) : m_kOwner(kOwner), m_pkTimer(new QdStepTimer) {}

QdPhysicsSceneHolder::~QdPhysicsSceneHolder() {
  ReleaseScene();
  delete m_pkTimer;
}

NxScene* QdPhysicsSceneHolder::CreateScene(bool bMultithreaded) {
  // Made before the SDK is looked up, so without an SDK the result is null while the wrapper
  // stays, empty.
  m_spScene = new NiPhysXScene;
  NxSceneDesc kDesc;
  kDesc.gravity = NxVec3(0.0f, 0.0f, m_fFallAcceleration);
  kDesc.simType = 0;
  if (bMultithreaded) {
    // Clamped before the cast, since a negative count would turn into a huge unsigned one.
    kDesc.internalThreadCount = static_cast<NxU32>(std::max(0, QdComputerInfo::Get().iProcessorCount));
    kDesc.threadMask = 0xFFFFFFFE;
    kDesc.flags |= 8;
  }
  NiPhysXManager* pkManager = NiPhysXManager::GetPhysXManager();
  NxPhysicsSDK* pkSDK = pkManager ? pkManager->GetPhysXSDK() : nullptr;
  if (!pkSDK) return nullptr;
  // Held to the end of the function, so it covers both creating the scene and handing it to the
  // wrapper.
  NiPhysXManager::SDKLock kLock(*pkManager);
  NxScene* pkScene = pkSDK->createScene(kDesc);
  m_spScene->SetPhysicsScene(pkScene);
  return pkScene;
}

void QdPhysicsSceneHolder::ReleaseScene() {
  if (!m_spScene) return;
  // No step may be running while the scene is taken apart. The wrapper is dropped after Unlock,
  // once its contents are gone.
  LockAndWait();
  if (m_spScene->GetSnapshot()) m_spScene->RemoveSnapshotObjects();
  m_spScene->ClearSnapshot();
  m_spScene->ReleasePhysicsScene();
  Unlock();
  m_spScene = nullptr;
}

void QdPhysicsSceneHolder::Adopt(NiPhysXScene* pkScene) {
  // Adopting the scene already held must do nothing, or it would be released and then kept. Null
  // just releases the current one.
  if (pkScene == m_spScene) return;
  ReleaseScene();
  m_spScene = pkScene;
}

// Returns with the SDK lock held, so each call needs its Unlock. A pending step is fetched with a
// blocking call, then polled until the scene reports that it is idle.
void QdPhysicsSceneHolder::LockAndWait() {
  NiPhysXManager* pkManager = NiPhysXManager::GetPhysXManager();
  if (!pkManager) return;
  pkManager->LockSDK();
  if (m_spScene && m_spScene->IsSimulating()) m_spScene->FetchStepResults(m_spScene->GetNextTime(), true);
  while (m_spScene && m_spScene->IsSimulating()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void QdPhysicsSceneHolder::Unlock() {
  if (NiPhysXManager* pkManager = NiPhysXManager::GetPhysXManager()) pkManager->UnlockSDK();
}

void QdPhysicsSceneHolder::SetTiming(float fScale, float fStepsPerSecond, uint32_t uiMaxIterations, bool bFixed) {
  // Avoids the division by zero below; time then almost stands still.
  if (fScale == 0.0f) fScale = 0.0001f;
  m_fTimeScale = fScale;
  float fStep = fStepsPerSecond / fScale;
  // 60 steps per second at scale 2 give 60 / 2 = 30, hence a step of 1/30 second. A rate of 0
  // leaves the step at 0. The step is not stored here, so without a scene just the time scale is
  // remembered.
  if (fStep > 0.0f) fStep = 1.0f / fStep;
  if (!m_spScene) return;
  m_spScene->SetTimestep(fStep);
  m_spScene->SetFixedTimestep(bFixed);
  if (NxScene* pkScene = m_spScene->GetPhysXScene())
    pkScene->setTiming(fStep, uiMaxIterations, bFixed ? NX_TIMESTEP_FIXED : NX_TIMESTEP_VARIABLE);
}

// Sources go in before the step and destinations come out after its results are fetched. kBetween
// runs between the two with the SDK lock held, so it sees the finished step. The timer adds up
// over calls and counts a step even without a scene.
const QdStepTimer& QdPhysicsSceneHolder::Simulate(float fTime, const std::function<void()>& kBetween) {
  m_pkTimer->m_fStartTime = NiSystemSeconds();
  if (m_spScene) {
    m_spScene->ApplySources(fTime, false);
    LockAndWait();
    m_spScene->StepSimulation(fTime, false);
    m_spScene->FetchStepResults(fTime, true);
    if (kBetween) kBetween();
    m_spScene->ApplyDestinations(fTime, false);
    Unlock();
  }
  m_pkTimer->m_fTotalSeconds += NiSystemSeconds() - m_pkTimer->m_fStartTime;
  ++m_pkTimer->m_uiSteps;
  return *m_pkTimer;
}

NxScene* QdPhysicsSceneHolder::GetQueryScene() const {
  if (!m_spScene || std::this_thread::get_id() != m_kOwner) return nullptr;
  return m_spScene->GetPhysXScene();
}

// kDirection must have unit length, as it is used unscaled for both the centre and the axes. From
// the origin along (1, 0, 0) with length 10 and width 2, the centre is (5, 0, 0) and the half
// sizes are (5, 1, 1).
uint32_t QdPhysicsSceneHolder::BoxQuery(const NiPoint3& kStart, const NiPoint3& kDirection, float fWidth,
                                        float fLength, uint32_t uiGroups, uint32_t uiCount, NxShape** ppkShapes) const {
  NxScene* pkScene = GetQueryScene();
  if (!pkScene) return 0;
  NiPoint3 kSide = kDirection.Cross(NiPoint3(0, 0, 1));
  // A vertical direction has no cross product with z, so y is used instead.
  if (kSide.Length() < 0.001f) kSide = kDirection.Cross(NiPoint3(0, 1, 0));
  const NiPoint3 kUp = kDirection.Cross(-kSide);
  NxBox kBox;
  kBox.center = ToNx(kStart + kDirection * (fLength / 2));
  kBox.extents = NxVec3(fLength / 2, fWidth / 2, fWidth / 2);
  const NiPoint3 akAxes[3] = {kDirection, kUp, kSide};
  // The axes form the matrix columns, in the order of the extents: length along the direction,
  // then width along up and side.
  for (int c = 0; c < 3; ++c) {
    kBox.rot.m[0][c] = akAxes[c].x;
    kBox.rot.m[1][c] = akAxes[c].y;
    kBox.rot.m[2][c] = akAxes[c].z;
  }
  return pkScene->overlapOBBShapes(kBox, NX_DYNAMIC_SHAPES, uiCount, ppkShapes, nullptr, uiGroups);
}

// Two stages: the ray finds the nearest static shape within 1000 units, then dynamic shapes around
// that point are collected. If the ray hits nothing the result is 0. uiGroups filters the second
// stage alone.
uint32_t QdPhysicsSceneHolder::RaySphereQuery(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fRadius,
                                              uint32_t uiGroups, uint32_t uiCount, NxShape** ppkShapes) const {
  NxScene* pkScene = GetQueryScene();
  if (!pkScene) return 0;
  NxRaycastHit kHit;
  if (!pkScene->raycastClosestShape(RayOf(kOrigin, kDirection), NX_STATIC_SHAPES, kHit, 1, 1000.0f, 1)) return 0;
  NxSphere kSphere;
  kSphere.center = kHit.worldImpact;
  kSphere.radius = fRadius;
  return pkScene->overlapSphereShapes(kSphere, NX_DYNAMIC_SHAPES, uiCount, ppkShapes, nullptr, uiGroups);
}

// Tests static shapes alone, over at least 0.1 units. kImpact is left unchanged when nothing is
// hit.
bool QdPhysicsSceneHolder::RayImpact(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fMaxDistance,
                                     NiPoint3& kImpact) const {
  NxScene* pkScene = GetQueryScene();
  if (!pkScene) return false;
  NxRaycastHit kHit;
  if (!pkScene->raycastClosestShape(RayOf(kOrigin, kDirection), NX_STATIC_SHAPES, kHit, 0xFFFFFFFF,
                                    std::max(fMaxDistance, 0.1f), 3))
    return false;
  kImpact = FromNx(kHit.worldImpact);
  return true;
}

const NxRaycastHit* QdPhysicsSceneHolder::RayShapeImpact(const NiPoint3& kOrigin, const NiPoint3& kDirection,
                                                         float fMaxDistance, uint32_t uiGroup, NiPoint3& kImpact,
                                                         NiPoint3& kShapePosition) {
  NxScene* pkScene = GetQueryScene();
  if (!pkScene) return nullptr;
  m_kLastHit = NxRaycastHit();
  // Group 4 gives bit 5, a mask of 32; group 31 wraps round to bit 0, a mask of 1.
  const uint32_t uiMask = 1u << ((uiGroup + 1) % 32);
  NxShape* pkShape = pkScene->raycastClosestShape(RayOf(kOrigin, kDirection), NX_DYNAMIC_SHAPES, m_kLastHit, uiMask,
                                                  std::max(fMaxDistance, 0.1f));
  if (!pkShape || !m_kLastHit.shape) return nullptr;
  kImpact = FromNx(m_kLastHit.worldImpact);
  kShapePosition = FromNx(m_kLastHit.shape->getGlobalPose().t);
  // Points into this object, so the next call overwrites it; copy what must last.
  return &m_kLastHit;
}

void QdPhysicsSceneHolder::DumpStatistics(const char* pcName) const {
  NxScene* pkScene = m_spScene ? m_spScene->GetPhysXScene() : nullptr;
  if (!pkScene) return;
  NxSceneStats kStats{};
  pkScene->getStats(kStats);
  pkScene->getStats2();
  NiLogger(STATISTICS_CHANNEL, "\n\n--------------- %s Physx statistics ---------------\n", pcName ? pcName : "");
  NiLogger(STATISTICS_CHANNEL, "--------------- physx statistics end ---------------\n\n");
}
