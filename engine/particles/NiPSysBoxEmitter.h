/*
 * Declares an emitter that adds three box dimensions to the volume emitter and overrides the
 * choice of the start position. The dimensions are read afresh for each start position, so a
 * setter affects later particles and leaves those already placed alone.
 */
#pragma once
// Starts particles in a box centred on the emitter object: x within
// +-width/2, y within +-height/2, z within +-depth/2.
#include "engine/particles/NiPSysVolumeEmitter.h"

class NiPSysBoxEmitter : public NiPSysVolumeEmitter {
  NiDeclareTypeRecord

      public : NiPSysBoxEmitter() = default;
  NiPSysBoxEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fWidth, float fHeight, float fDepth,
                   float fSpeed, float fSpeedVar, float fDeclination, float fDeclinationVar, float fPlanarAngle,
                   float fPlanarAngleVar, const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan,
                   float fLifeSpanVar, float fRadiusVar);

  void ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                               NiParticleRecord& kInfo) override;

  float GetWidth() const { return m_fWidth; }
  // Stored unchecked, like the other dimensions. A negative value only mirrors the offset within
  // the same range.
  void SetWidth(float fValue) { m_fWidth = fValue; }
  float GetHeight() const { return m_fHeight; }
  void SetHeight(float fValue) { m_fHeight = fValue; }
  float GetDepth() const { return m_fDepth; }
  void SetDepth(float fValue) { m_fDepth = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // With all three dimensions at zero, each local start position is the emitter's origin.
  float m_fWidth = 0.0f;
  float m_fHeight = 0.0f;
  float m_fDepth = 0.0f;
};
