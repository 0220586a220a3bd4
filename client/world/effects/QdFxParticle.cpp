/*
 * Wraps a runtime effect node as a child of the particle and ends the particle when that effect
 * ends. Cloning takes two passes: CreateClone makes the new particle, then ProcessClone looks up
 * the copied effect node and points the new particle at it.
 */
#include "client/world/effects/QdFxParticle.h"

#include "client/world/effects/QdEffectWorld.h"
#include "engine/scene/NiCloneContext.h"
#include "platform/fxruntime/FxObject.h"

NiImplementTypeRecord(QdFxParticle, QdParticle);

bool QdFxParticle::Create(NiNode* pkObject, const char* pcID, const SEffectDef& kDef) {
  auto* pkFxObject = NiDynamicCast<FxObject>(pkObject);
  if (!pkFxObject) return false;
  m_spFxObject = pkFxObject;
  FxEffectHandle kHandle = pkFxObject->GetEffectHandle();
  if (kHandle.IsValid()) kHandle.SetPerInstanceFlag(0);
  pkFxObject->SetTranslate(NiPoint3::ZERO);
  AttachChild(pkFxObject, true);
  UpdateProperties();
  RefreshModelBound();
  UpdateEffects();
  Update(0.0f, true);
  ApplyDefinition(kDef);
  SetID(pcID ? pcID : "");
  return true;
}

void QdFxParticle::CheckFinished(float, float) {
  if (IsFinished() || !m_spFxObject) return;
  if (m_spFxObject->IsFinished()) SetFinished(true);
}

NiObject* QdFxParticle::CreateClone(NiCloneContext& kContext) {
  QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  // The template may have been built while no world existed, so its node gets the current camera
  // before the copying starts.
  if (pkCamera && m_spFxObject) m_spFxObject->SetCamera(pkCamera);
  auto* pkClone = new QdFxParticle;
  CopyParticleMembers(pkClone, kContext);
  return pkClone;
}

void QdFxParticle::ProcessClone(NiCloneContext& kContext) {
  QdParticle::ProcessClone(kContext);
  auto* pkClone = static_cast<QdFxParticle*>(kContext.GetClone(this));
  if (!pkClone) return;
  auto* pkObjectClone = static_cast<FxObject*>(kContext.GetClone(m_spFxObject));
  // Without a copy of the effect node, the new particle shares this one's node.
  pkClone->m_spFxObject = pkObjectClone ? pkObjectClone : static_cast<FxObject*>(m_spFxObject);
  if (pkObjectClone) pkObjectClone->GetEffectHandle().SetPerInstanceFlag(1);
}
