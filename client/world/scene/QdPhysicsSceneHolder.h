#pragma once
// One physics scene owned for a tool: made, stepped and released under the
// SDK lock, with shape queries answered for one owning thread and a
// statistics banner for the engine log.
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/physics/NiPhysXScene.h"
#include "engine/system/NiPointer.h"
#include "platform/physics/NxGeometry.h"

class NxScene;
class NxShape;

// Time spent stepping: total seconds, steps, and when the last one began.
struct QdStepTimer {
  float m_fTotalSeconds = 0.0f;
  uint32_t m_uiSteps = 0;
  float m_fStartTime = 0.0f;
};

class QdPhysicsSceneHolder {
 public:
  explicit QdPhysicsSceneHolder(std::thread::id kOwner);
  ~QdPhysicsSceneHolder();
  QdPhysicsSceneHolder(const QdPhysicsSceneHolder&) = delete;
  QdPhysicsSceneHolder& operator=(const QdPhysicsSceneHolder&) = delete;

  // A new scene falling at the holder's acceleration; with threads the SDK
  // runs it on as many as there are processors. Null when the SDK refuses.
  NxScene* CreateScene(bool bMultithreaded);
  void ReleaseScene();
  // A scene loaded elsewhere (a map's scene file) replaces the one held.
  void Adopt(NiPhysXScene* pkScene);
  // A scale of 0 counts as 0.0001; the step is scale / steps per second
  // (0 without steps).
  void SetTiming(float fScale, float fStepsPerSecond, uint32_t uiMaxIterations, bool bFixed);
  const QdStepTimer& Simulate(float fTime, const std::function<void()>& kBetween);
  // Holds the SDK lock with no step running: a step still running is
  // fetched first, so the wait always ends.
  void LockAndWait();
  void Unlock();
  // The SDK scene, only on the owner thread.
  NxScene* GetQueryScene() const;
  uint32_t BoxQuery(const NiPoint3& kStart, const NiPoint3& kDirection, float fWidth, float fLength,
                    uint32_t uiGroups, uint32_t uiCount, NxShape** ppkShapes) const;
  uint32_t RaySphereQuery(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fRadius, uint32_t uiGroups,
                          uint32_t uiCount, NxShape** ppkShapes) const;
  bool RayImpact(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fMaxDistance, NiPoint3& kImpact) const;
  // The hit (its record kept until the next call), or null.
  const NxRaycastHit* RayShapeImpact(const NiPoint3& kOrigin, const NiPoint3& kDirection, float fMaxDistance,
                                     uint32_t uiGroup, NiPoint3& kImpact, NiPoint3& kShapePosition);
  // The banner and end lines, named.
  void DumpStatistics(const char* pcName) const;

  NiPhysXScene* GetScene() const { return m_spScene; }
  const QdStepTimer& GetStepTimer() const { return *m_pkTimer; }
  float GetTimeScale() const { return m_fTimeScale; }

 private:
  std::thread::id m_kOwner;
  NiPointer<NiPhysXScene> m_spScene;
  float m_fFallAcceleration = -490.0f;
  float m_fTimeScale = 1.0f;
  QdStepTimer* m_pkTimer;
  NxRaycastHit m_kLastHit;
};
