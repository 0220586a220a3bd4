/*
 * Casts a ray straight down, then sets the effect's height from the hit and its rotation from the
 * surface normal, keeping x and y. With no current world or no hit, the effect keeps its
 * placement.
 */
#include "client/world/effects/QdParticleProcessorAutoGround.h"

#include <algorithm>
#include <cmath>

#include "client/world/effects/QdEffectWorld.h"
#include "client/world/effects/QdParticle.h"

NiImplementTypeRecord(QdParticleProcessorAutoGround, QdParticleProcessor);

namespace {

// The ray starts this far above the effect and reaches this far down.
constexpr float GROUND_RAY_LIFT = 40.0f;
// Measured from the lifted start: with a lift of 40, ground is found down to 160 below the effect.
constexpr float GROUND_RAY_LENGTH = 200.0f;
constexpr int32_t GROUND_SHAPE_KIND = 3;
constexpr uint32_t GROUND_GROUP_MASK = 0x25303;
constexpr uint32_t GROUND_QUERY_FLAGS = 0x53;
// The effect floats this far above the hit.
constexpr float GROUND_CLEARANCE = 2.0f;

}  // namespace

int32_t QdParticleProcessorAutoGround::GetProcessorType() const { return QdParticle::PROCESSOR_AUTO_GROUND; }

bool QdParticleProcessorAutoGround::Process(QdParticle* pkParticle, float, float) {
  QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent();
  if (!pkWorld || !pkParticle) return false;
  const NiPoint3 kAt = pkParticle->GetTranslate();
  QdEffectWorld::RaycastHit kHit;
  if (!pkWorld->Raycast(NiPoint3(kAt.x, kAt.y, kAt.z + GROUND_RAY_LIFT), NiPoint3(0.0f, 0.0f, -1.0f), GROUND_SHAPE_KIND,
                        GROUND_GROUP_MASK, GROUND_RAY_LENGTH, GROUND_QUERY_FLAGS, kHit))
    return false;
  const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos would give
  // NaN; hence the clamp.
  const float fAngle = std::acos(std::clamp(kUp.Dot(kHit.kNormal), -1.0f, 1.0f));
  const NiPoint3 kAxis = NiPoint3::UnitCross(kHit.kNormal, kUp);
  NiMatrix3 kSlope = NiMatrix3::IDENTITY;
  // On level ground the normal is parallel to up and their cross product gives no axis, so the
  // identity stays.
  if (kAxis.SqrLength() > 0.0f) kSlope.SetAxisRotation(fAngle, kAxis.x, kAxis.y, kAxis.z);
  pkParticle->SetTranslate(NiPoint3(kAt.x, kAt.y, kHit.kPoint.z + GROUND_CLEARANCE));
  // Starts from the base rotation, not the current one; otherwise the tilt would add up every
  // frame.
  pkParticle->SetRotate(pkParticle->GetBaseRotation() * kSlope);
  return true;
}

NiObject* QdParticleProcessorAutoGround::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorAutoGround;
  CopyProcessorMembers(pkClone, kContext);
  return pkClone;
}
