#pragma once
// The solid on the side a plane's normal faces (normal . X >= constant). The
// reference point is kept and streamed but takes no part in tests.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/system/NiPlane.h"

class NiHalfSpaceBV : public NiBoundingVolume {
 public:
  NiHalfSpaceBV();
  // The plane through the point with that normal, made unit.
  NiHalfSpaceBV(const NiPoint3& kCenter, const NiPoint3& kNormal);

  const NiPlane& GetPlane() const { return m_kPlane; }
  const NiPoint3& GetCenter() const { return m_kCenter; }
  // Normal and constant divided by the normal's length, when that exceeds
  // 1e-6; a shorter normal becomes zero with the constant 0.
  void SetPlane(const NiPlane& kPlane);

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) const override;
  int GetType() const override { return HALFSPACE_BV; }
  void UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) override;
  NiBoundingVolume* Create() const override { return new NiHalfSpaceBV; }
  NiBoundingVolume* Clone() const override { return new NiHalfSpaceBV(*this); }
  void Copy(const NiBoundingVolume& kOther) override;
  bool operator==(const NiBoundingVolume& kOther) const override;
  void AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const override;

 private:
  NiPlane m_kPlane;
  NiPoint3 m_kCenter;
};
