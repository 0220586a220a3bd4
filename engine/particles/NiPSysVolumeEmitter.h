#pragma once
// An emitter whose particles start inside a volume placed by a scene object
// of the same scene (at the system's origin without one). The kinds give
// the volume's shape.
#include "engine/particles/NiPSysEmitter.h"
#include "engine/system/NiTransform.h"

class NiAVObject;

class NiPSysVolumeEmitter : public NiPSysEmitter {
  NiDeclareTypeRecord

      public :
      // Works out the transform from the emitter object's frame into the
      // system's, then lets the shape place the particle.
      void
      ComputeStartState(NiPoint3& kPosition, NiParticleRecord& kInfo) override;
  // Picks a point of the volume, carries it and the velocity's direction
  // through the transform.
  virtual void ComputeVolumeStartState(const NiTransform& kEmitterToSystem, NiPoint3& kPosition,
                                       NiParticleRecord& kInfo) = 0;

  NiAVObject* GetEmitterObject() const { return m_pkEmitterObject; }
  void SetEmitterObject(NiAVObject* pkObject) { m_pkEmitterObject = pkObject; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysVolumeEmitter() = default;
  NiPSysVolumeEmitter(const char* pcName, NiAVObject* pkEmitterObject, float fSpeed, float fSpeedVar,
                      float fDeclination, float fDeclinationVar, float fPlanarAngle, float fPlanarAngleVar,
                      const NiColorA& kInitialColor, float fInitialRadius, float fLifeSpan, float fLifeSpanVar,
                      float fRadiusVar);
  void CopyMembers(NiPSysVolumeEmitter* pkDest, NiCloneContext& kContext);
  // Rotated, scaled and moved: the point; rotated only: the velocity.
  static void PlaceInSystem(const NiTransform& kEmitterToSystem, const NiPoint3& kLocal, NiPoint3& kPosition,
                            NiParticleRecord& kInfo);

 private:
  NiAVObject* m_pkEmitterObject = nullptr;
};
