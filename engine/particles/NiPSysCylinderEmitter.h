#pragma once
// Starts particles in a cylinder about the emitter object's z axis: the
// distance from the axis is spread evenly up to the radius (so particles
// crowd towards the axis), z within +-height/2.
#include "engine/particles/NiPSysVolumeEmitter.h"

class NiPSysCylinderEmitter : public NiPSysVolumeEmitter {
  NiDeclareTypeRecord

      public : NiPSysCylinderEmitter() = default;
  NiPSysCylinderEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fRadius, float fHeight, float fSpeed,
                        float fSpeedVar, float fDeclination, float fDeclinationVar, float fPlanarAngle,
                        float fPlanarAngleVar, const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan,
                        float fLifeSpanVar, float fRadiusVar);

  void ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                               NiParticleRecord& kInfo) override;

  float GetRadius() const { return m_fRadius; }
  void SetRadius(float fValue) { m_fRadius = fValue; }
  float GetHeight() const { return m_fHeight; }
  void SetHeight(float fValue) { m_fHeight = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fRadius = 0.0f;
  float m_fHeight = 0.0f;
};
