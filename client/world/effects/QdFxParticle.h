#pragma once
// An effect instance that shows one effect of the effects runtime. It is
// over once the runtime's effect is. A clone shows a new effect of the same
// name (the clone's own effect node) seen through the world's camera.
#include "client/world/effects/QdParticle.h"

class FxObject;

class QdFxParticle : public QdParticle {
  NiDeclareTypeRecord

      public : QdFxParticle() = default;

  // False for a null object or one that is no effect node.
  bool Create(NiNode* pkObject, const char* pcID, const SEffectDef& kDef) override;
  void CheckFinished(float fTime, float fFrameTime) override;
  FxObject* GetFxObject() const { return m_spFxObject; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;

 private:
  NiPointer<FxObject> m_spFxObject;
};
