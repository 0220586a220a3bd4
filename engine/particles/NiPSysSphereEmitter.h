#pragma once
// Starts particles in a ball about the emitter object: the distance and
// both angles are spread evenly, so particles crowd towards the centre and
// the z axis.
#include "engine/particles/NiPSysVolumeEmitter.h"

class NiPSysSphereEmitter : public NiPSysVolumeEmitter {
  NiDeclareTypeRecord

      public : NiPSysSphereEmitter() = default;
  NiPSysSphereEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fRadius, float fSpeed, float fSpeedVar,
                      float fDeclination, float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar,
                      const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan, float fLifeSpanVar,
                      float fRadiusVar);

  void ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                               NiParticleRecord& kInfo) override;

  float GetRadius() const { return m_fRadius; }
  void SetRadius(float fValue) { m_fRadius = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fRadius = 0.0f;
};
