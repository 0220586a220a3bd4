#pragma once
// An effect instance whose scene comes from a scene file. It is over once a
// non-looping effect has played past the last key of its controllers, or
// its count-down ran out.
#include "client/world/effects/QdParticle.h"

class QdNifParticle : public QdParticle {
  NiDeclareTypeRecord

      public : QdNifParticle() = default;

  // Attaches the effect scene, applies the definition and checks the
  // scene's controllers and alpha properties; false without a scene.
  bool Create(NiNode* pkRoot, const char* pcID, const SEffectDef& kDef) override;
  void CheckFinished(float fTime, float fFrameTime) override;
  float GetMaxKeyTime() const { return m_fMaxKeyTime; }
  // Attached to an actor, the effect takes the character's alpha and fades
  // with it.
  bool IsFollowCharacterAlpha() const { return m_bFollowCharacterAlpha; }
  void SetFollowCharacterAlpha(bool bFollow) { m_bFollowCharacterAlpha = bFollow; }

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  // The latest end key time of the subtree's controllers; looping
  // "colorshadow" effects get looping controllers, and destination alpha
  // blending becomes additive.
  void CheckControllers(NiObjectNET* pkObject);

  float m_fMaxKeyTime = 0.0f;
  bool m_bFollowCharacterAlpha = false;
};
