#pragma once
// Makes the effect follow a node: the target's world transform becomes the
// effect's local one (upright when the effect asks), scaled by the effect
// scale; a looping effect also takes the target's tint.
#include "client/world/effects/QdParticleProcessor.h"
#include "engine/system/NiPointer.h"

class NiAVObject;

class QdParticleProcessorAttachToNode : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : explicit QdParticleProcessorAttachToNode(NiAVObject* pkTarget);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;
  NiAVObject* GetTarget() const { return m_spTarget; }

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  NiPointer<NiAVObject> m_spTarget;
};
