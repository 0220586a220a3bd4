/*
 * Copies a target node's world placement onto the effect, in the first slot, so that later ones
 * such as auto-ground start from the position set here. Without a target the effect is left as it
 * is.
 */
#include "client/world/effects/QdParticleProcessorAttachToNode.h"

#include "client/world/effects/QdParticle.h"
#include "engine/scene/NiCloneContext.h"

NiImplementTypeRecord(QdParticleProcessorAttachToNode, QdParticleProcessor);

QdParticleProcessorAttachToNode::QdParticleProcessorAttachToNode(NiAVObject* pkTarget) : m_spTarget(pkTarget) {}

int32_t QdParticleProcessorAttachToNode::GetProcessorType() const { return QdParticle::PROCESSOR_ATTACH_TO_NODE; }

bool QdParticleProcessorAttachToNode::Process(QdParticle* pkParticle, float, float) {
  if (!pkParticle || !m_spTarget) return false;
  const NiTransform& kWorld = m_spTarget->GetWorldTransform();
  pkParticle->SetTranslate(kWorld.m_Translate);
  pkParticle->SetRotate(pkParticle->IsNoFollowParentRotation() ? NiMatrix3::IDENTITY : kWorld.m_Rotate);
  // Computed afresh from the target instead of the effect's current scale, so it does not grow
  // from frame to frame: a target scale of 2 and an effect scale of 1.5 give 3 each time.
  pkParticle->SetScale(kWorld.m_fScale * pkParticle->GetEffectScale());
  if (pkParticle->IsLoop()) {
    const NiColorA& kOwn = pkParticle->GetLocalTint();
    const NiColorA& kTarget = m_spTarget->GetWorldTint();
    pkParticle->SetTintColor(NiColorA(kOwn.r * kTarget.r, kOwn.g * kTarget.g, kOwn.b * kTarget.b, kOwn.a * kTarget.a));
  }
  return true;
}

NiObject* QdParticleProcessorAttachToNode::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorAttachToNode(m_spTarget);
  CopyProcessorMembers(pkClone, kContext);
  return pkClone;
}

