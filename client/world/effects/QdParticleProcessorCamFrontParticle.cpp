/*
 * Derives the effect's position and rotation from the current camera on every call, so nothing
 * carries over between frames. Without a current world or camera the effect is left where it is.
 */
#include "client/world/effects/QdParticleProcessorCamFrontParticle.h"

#include "client/world/effects/QdEffectWorld.h"
#include "client/world/effects/QdParticle.h"
#include "engine/scene/NiCamera.h"

NiImplementTypeRecord(QdParticleProcessorCamFrontParticle, QdParticleProcessor);

QdParticleProcessorCamFrontParticle::QdParticleProcessorCamFrontParticle(const NiPoint3& kOffset)
    : m_kOffset(kOffset) {}

int32_t QdParticleProcessorCamFrontParticle::GetProcessorType() const { return QdParticle::PROCESSOR_CAM_FRONT; }

bool QdParticleProcessorCamFrontParticle::Process(QdParticle* pkParticle, float, float) {
  QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  if (!pkCamera || !pkParticle) return false;
  const NiMatrix3& kRotate = pkCamera->GetWorldRotate();
  // The camera's columns run view, up, right, while the offset is stored as right, view, up; hence
  // the crossed pairing below. An offset of (0, 10, 0) puts the effect 10 units ahead of the
  // camera.
  const NiPoint3 kView = kRotate.GetCol(0);
  const NiPoint3 kUp = kRotate.GetCol(1);
  const NiPoint3 kRight = kRotate.GetCol(2);
  pkParticle->SetTranslate(pkCamera->GetWorldTranslate() + kView * m_kOffset.y + kRight * m_kOffset.x +
                           kUp * m_kOffset.z);
  // World up is used instead of the camera's up, so rolling the camera does not roll the effect.
  const NiPoint3 kZ(0.0f, 0.0f, 1.0f);
  const NiPoint3 kToward = -kView;
  pkParticle->SetRotate(NiMatrix3(NiPoint3::UnitCross(kZ, kToward), kToward, kZ));
  return true;
}

NiObject* QdParticleProcessorCamFrontParticle::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorCamFrontParticle(m_kOffset);
  CopyProcessorMembers(pkClone, kContext);
  return pkClone;
}
