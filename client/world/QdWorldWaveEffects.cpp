// Ripples where an actor stands in or wades through water: the wave
// object under the actor is picked and its stop or move effect set on the
// surface, turned to the surface and, when moving, to the way it goes.
#include <algorithm>
#include <cmath>

#include "client/actor/QdActor.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"

namespace {

constexpr float kPickRise = 9.0f;
constexpr float kWaveReach = 33.0f;
constexpr float kEffectRise = 2.0f;

// The turn of unit vector kFrom onto unit vector kTo; kFallbackAxis when
// their cross product is shorter than the limit.
NiMatrix3 TurnOnto(const NiPoint3& kFrom, const NiPoint3& kTo, const NiPoint3& kFallbackAxis, float fMinCross) {
  const float fAngle = std::acos(std::clamp(kFrom.Dot(kTo), -1.0f, 1.0f));
  NiPoint3 kAxis = kFrom.Cross(kTo);
  const float fLength = kAxis.Length();
  kAxis = fLength < fMinCross || fLength <= 0.0f ? kFallbackAxis : kAxis * (1.0f / fLength);
  NiMatrix3 kTurn;
  kTurn.SetAxisRotation(fAngle, kAxis.x, kAxis.y, kAxis.z);
  return kTurn;
}

NiPoint3 UnitOrZero(const NiPoint3& kVector) {
  const float fLength = kVector.Length();
  return fLength > 0.0f ? kVector * (1.0f / fLength) : NiPoint3::ZERO;
}

}  // namespace

void QdWorld::UpdateWaveEffect(QdIWorldObject* pkObject, bool bMoving) {
  QdActor* pkActor = dynamic_cast<QdActor*>(pkObject);
  if (pkActor == nullptr) return;
  NiPick kPick(0, 8);
  kPick.m_eResultSpace = NiPick::WORLD_COORDINATES;
  kPick.m_eHitMode = NiPick::FIND_FIRST;
  kPick.m_eTestLevel = NiPick::TEST_TRIANGLES;
  kPick.m_bWantNormal = true;
  const NiPoint3 kOrigin = pkActor->GetPos() + NiPoint3(0.0f, 0.0f, kPickRise);
  const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
  for (const SWaveEffect& kWave : m_kContWaveEffect) {
    if (kWave.pkObject == nullptr) continue;
    kPick.ClearResults();
    kPick.SetTarget(kWave.pkObject);
    if (!kPick.PickObjects(kOrigin, NiPoint3(0.0f, 0.0f, -1.0f))) continue;
    const NiPickRecord* pkHit = kPick.GetResults().GetAt(0);
    if (pkHit == nullptr || pkHit->m_fDistance > kWaveReach) continue;
    const std::string& kEffect = bMoving ? kWave.kMoveEffectID : kWave.kStopEffectID;
    if (kEffect.empty()) continue;
    const NiPointer<NiAVObject> spParticle = QdWorldServices::Get().MakeParticle(kEffect, 1.0f);
    NiAVObject* pkParticle = spParticle;
    if (pkParticle == nullptr) continue;
    NiMatrix3 kRotate = TurnOnto(kUp, UnitOrZero(pkHit->m_kNormal), kUp, 0.0f);
    if (bMoving) {
      const NiPoint3 kAlong = UnitOrZero(pkActor->GetMovingDir());
      kRotate = kRotate * TurnOnto(NiPoint3(1.0f, 0.0f, 0.0f), kAlong, kUp, 0.5f);
    }
    pkParticle->SetRotate(kRotate);
    AttachParticle(pkParticle, pkHit->m_kIntersect + NiPoint3(0.0f, 0.0f, kEffectRise), 0.0f);
  }
}
