#pragma once
#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiBox.h"

class NiBoxBV : public NiBoundingVolume {
 public:
  NiBoxBV() = default;
  NiBoxBV(const NiPoint3& kExtents, const NiPoint3& kCenter, const NiPoint3& kAxis0, const NiPoint3& kAxis1,
          const NiPoint3& kAxis2);

  const NiBox& GetBox() const { return m_kBox; }
  void SetBox(const NiBox& kBox) { m_kBox = kBox; }

  // The outward normal of the feature named by a sign (-1, 0, +1) per axis,
  // as seen along a direction: an axis counts when the direction is not
  // perpendicular to it (every axis for the zero direction). One axis is
  // given unchanged, several are summed and made unit.
  NiPoint3 GetFeatureNormal(int iSign0, int iSign1, int iSign2, const NiPoint3& kDir) const;

  // Pulls a contact point found near a box's surface onto it: unless a tiny
  // sphere at the point meets box A over the step, the point's coordinates
  // in box A's frame at time t snap to the faces within 1 %; then the same
  // for box B.
  static void ClampContactPoint(float fTime, const NiBoxBV& kBoxA, const NiPoint3& kVA, const NiBoxBV& kBoxB,
                                const NiPoint3& kVB, float fAt, NiPoint3& kPoint);

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) const override;
  int GetType() const override { return BOX_BV; }
  void UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) override;
  NiBoundingVolume* Create() const override { return new NiBoxBV; }
  NiBoundingVolume* Clone() const override { return new NiBoxBV(*this); }
  void Copy(const NiBoundingVolume& kOther) override;
  bool operator==(const NiBoundingVolume& kOther) const override;
  void AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const override;

 private:
  NiBox m_kBox;
};
