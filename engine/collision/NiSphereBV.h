#pragma once
#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiSphere.h"

class NiSphereBV : public NiBoundingVolume {
 public:
  explicit NiSphereBV(float fRadius = 1.0f, const NiPoint3& kCenter = NiPoint3::ZERO);

  const NiSphere& GetSphere() const { return m_kSphere; }
  void SetSphere(const NiSphere& kSphere) { m_kSphere = kSphere; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) const override;
  int GetType() const override { return SPHERE_BV; }
  void UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) override;
  NiBoundingVolume* Create() const override { return new NiSphereBV; }
  NiBoundingVolume* Clone() const override { return new NiSphereBV(*this); }
  void Copy(const NiBoundingVolume& kOther) override;
  bool operator==(const NiBoundingVolume& kOther) const override;
  void AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const override;

  // The record of the reserved kind: points A, B, C and three values; the
  // sphere keeps A as centre and the third value as radius.
  static NiBoundingVolume* LoadReserved(NiNIFStream& kStream);

 private:
  NiSphere m_kSphere;
};
