#pragma once
// The modifier that creates particles, with the launch parameters of each
// (speed, direction cone about +z, colour, radius, life span, each with a
// spread). It does nothing in the system update: the emitter controller
// decides how many particles are born when, and the emitter's kinds place
// each new particle.
#include <cstdint>

#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

struct NiParticleRecord;

class NiPSysEmitter : public NiPSysModifier {
  NiDeclareTypeRecord

      public :
      // Creates up to usCount particles whose ages at fTime are given; stops
      // when the data is full and skips those already dead at birth.
      virtual void
      EmitParticles(float fTime, uint16_t usCount, const float* pfAges);
  // Sets a new particle's position and may turn its velocity into the
  // emitter's frame.
  virtual void ComputeStartState(NiPoint3& kPosition, NiParticleRecord& kInfo) = 0;

  void Update(float, NiPSysData*) override {}

  float GetSpeed() const { return m_fSpeed; }
  void SetSpeed(float fValue) { m_fSpeed = fValue; }
  float GetSpeedVar() const { return m_fSpeedVar; }
  void SetSpeedVar(float fValue) { m_fSpeedVar = fValue; }
  float GetDeclination() const { return m_fDeclination; }
  void SetDeclination(float fValue) { m_fDeclination = fValue; }
  float GetDeclinationVar() const { return m_fDeclinationVar; }
  void SetDeclinationVar(float fValue) { m_fDeclinationVar = fValue; }
  float GetPlanarAngle() const { return m_fPlanarAngle; }
  void SetPlanarAngle(float fValue) { m_fPlanarAngle = fValue; }
  float GetPlanarAngleVar() const { return m_fPlanarAngleVar; }
  void SetPlanarAngleVar(float fValue) { m_fPlanarAngleVar = fValue; }
  const NiColorA& GetInitialColor() const { return m_kInitialColor; }
  void SetInitialColor(const NiColorA& kValue) { m_kInitialColor = kValue; }
  float GetInitialRadius() const { return m_fInitialRadius; }
  void SetInitialRadius(float fValue) { m_fInitialRadius = fValue; }
  float GetRadiusVar() const { return m_fRadiusVar; }
  void SetRadiusVar(float fValue) { m_fRadiusVar = fValue; }
  float GetLifeSpan() const { return m_fLifeSpan; }
  void SetLifeSpan(float fValue) { m_fLifeSpan = fValue; }
  float GetLifeSpanVar() const { return m_fLifeSpanVar; }
  void SetLifeSpanVar(float fValue) { m_fLifeSpanVar = fValue; }

  // The radius spread from 10.3.0.2 on.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysEmitter() : NiPSysModifier(nullptr, ORDER_EMITTER) {}
  NiPSysEmitter(const char* pcName, uint32_t uiOrder, float fSpeed, float fSpeedVar, float fDeclination,
                float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar, const NiColorA& kInitialColor,
                float fInitialRadius, float fLifeSpan, float fLifeSpanVar, float fRadiusVar);
  void CopyMembers(NiPSysEmitter* pkDest, NiCloneContext& kContext);

 private:
  float m_fSpeed = 0.0f;
  // Full width: speeds lie within +-half of it.
  float m_fSpeedVar = 0.0f;
  // From +z, radians; spreads are half widths.
  float m_fDeclination = 0.0f;
  float m_fDeclinationVar = 0.0f;
  // About +z from +x, radians.
  float m_fPlanarAngle = 0.0f;
  float m_fPlanarAngleVar = 0.0f;
  NiColorA m_kInitialColor{1.0f, 1.0f, 1.0f, 1.0f};
  float m_fInitialRadius = 1.0f;
  float m_fRadiusVar = 0.0f;
  float m_fLifeSpan = 0.0f;
  // Full width.
  float m_fLifeSpanVar = 0.0f;
};
