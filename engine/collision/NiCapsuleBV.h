#pragma once
// A capsule by centre, unit axis, extent (centre to the tip of a cap, the
// cap included) and radius; its segment follows from them. A capsule whose
// extent equals its radius is a sphere.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCapsule.h"

class NiCapsuleBV : public NiBoundingVolume {
 public:
  NiCapsuleBV(float fRadius = 1.0f, float fExtent = 1.0f, const NiPoint3& kCenter = NiPoint3::ZERO,
              const NiPoint3& kAxis = NiPoint3(1, 0, 0));

  const NiPoint3& GetCenter() const { return m_kCenter; }
  const NiPoint3& GetAxis() const { return m_kAxis; }
  float GetExtent() const { return m_fExtent; }
  float GetRadius() const { return m_kCapsule.m_fRadius; }
  const NiCapsule& GetCapsule() const { return m_kCapsule; }
  void Set(float fRadius, float fExtent, const NiPoint3& kCenter, const NiPoint3& kAxis);

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) const override;
  int GetType() const override { return CAPSULE_BV; }
  void UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) override;
  NiBoundingVolume* Create() const override { return new NiCapsuleBV; }
  NiBoundingVolume* Clone() const override { return new NiCapsuleBV(*this); }
  void Copy(const NiBoundingVolume& kOther) override;
  bool operator==(const NiBoundingVolume& kOther) const override;
  void AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const override;

 private:
  NiPoint3 m_kCenter;
  NiPoint3 m_kAxis;
  float m_fExtent = 0.0f;
  NiCapsule m_kCapsule;
};
