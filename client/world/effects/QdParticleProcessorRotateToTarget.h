#pragma once
// Turns the effect's base direction towards a target node, from 80 units
// above the effect, and lifts the effect by those 80 units.
#include "client/world/effects/QdParticleProcessor.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiQuaternion.h"

class NiAVObject;

class QdParticleProcessorRotateToTarget : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : QdParticleProcessorRotateToTarget(NiAVObject* pkTarget, const NiPoint3& kBaseDir);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;

  // The turn from one direction to another (about z for opposite ones).
  static NiQuaternion QuaternionFromDirections(const NiPoint3& kFrom, const NiPoint3& kTo);

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  NiPointer<NiAVObject> m_spTarget;
  NiPoint3 m_kBaseDir;
};
