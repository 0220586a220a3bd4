/*
 * Aims an effect at a target node: Process builds the direction from a point above the effect to
 * the target and hands it, with the stored base direction, to QuaternionFromDirections, whose turn
 * becomes the effect's rotation. CreateClone passes on the same target and base direction.
 */
#include "client/world/effects/QdParticleProcessorRotateToTarget.h"

#include <algorithm>
#include <cmath>

#include "client/world/effects/QdEffectWorld.h"
#include "client/world/effects/QdParticle.h"
#include "engine/scene/NiCloneContext.h"

NiImplementTypeRecord(QdParticleProcessorRotateToTarget, QdParticleProcessor);

namespace {

constexpr float TARGET_AIM_HEIGHT = 80.0f;

}  // namespace

QdParticleProcessorRotateToTarget::QdParticleProcessorRotateToTarget(NiAVObject* pkTarget, const NiPoint3& kBaseDir)
    : m_spTarget(pkTarget), m_kBaseDir(kBaseDir) {}

int32_t QdParticleProcessorRotateToTarget::GetProcessorType() const { return QdParticle::PROCESSOR_ROTATE_TO_TARGET; }

NiQuaternion QdParticleProcessorRotateToTarget::QuaternionFromDirections(const NiPoint3& kFrom, const NiPoint3& kTo) {
  // Both directions must be unit length for the dot product to be a cosine. The clamp catches
  // rounding such as 1.0000001, for which acos would give NaN. From (1,0,0) to (0,1,0) the dot is
  // 0, so the turn is 90 degrees about z.
  const float fAngle = std::acos(std::clamp(kFrom.Dot(kTo), -1.0f, 1.0f));
  NiPoint3 kAxis = NiPoint3::UnitCross(kFrom, kTo);
  if (kAxis.SqrLength() == 0.0f) kAxis = NiPoint3(0.0f, 0.0f, 1.0f);
  NiQuaternion kTurn;
  kTurn.SetAxisAngle(fAngle, kAxis);
  kTurn.Normalize();
  return kTurn;
}

bool QdParticleProcessorRotateToTarget::Process(QdParticle* pkParticle, float, float) {
  if (!QdEffectWorld::GetCurrent() || !m_spTarget || !pkParticle) return false;
  const NiPoint3 kLift(0.0f, 0.0f, TARGET_AIM_HEIGHT);
  // The direction starts at the lifted position, so a target 80 units above the effect is aimed at
  // horizontally.
  NiPoint3 kDir = m_spTarget->GetWorldTranslate() - (pkParticle->GetWorldTranslate() + kLift);
  kDir.Unitize();
  pkParticle->SetRotate(QuaternionFromDirections(m_kBaseDir, kDir));
  pkParticle->SetTranslate(pkParticle->GetTranslate() + kLift);
  return true;
}

NiObject* QdParticleProcessorRotateToTarget::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorRotateToTarget(m_spTarget, m_kBaseDir);
  CopyProcessorMembers(pkClone, kContext);
  return pkClone;
}

