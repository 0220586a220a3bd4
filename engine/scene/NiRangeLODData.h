#pragma once
// Level-of-detail data that picks a child by the distance of a centre point
// along the camera's view direction: each child has a range of distances,
// scaled with the node into world space.
#include <cstdint>
#include <memory>

#include "engine/scene/NiLODData.h"
#include "engine/system/NiPoint3.h"

class NiRangeLODData : public NiLODData {
  NiDeclareTypeRecord

 public:
  NiRangeLODData() = default;

  const NiPoint3& GetCenter() const { return m_kCenter; }
  void SetCenter(const NiPoint3& kCenter) { m_kCenter = kCenter; }
  const NiPoint3& GetWorldCenter() const { return m_kWorldCenter; }

  uint32_t GetRangeCount() const { return m_uiNumRanges; }
  // Keeps the first ranges that still fit; new ranges are empty.
  void SetRangeCount(uint32_t uiCount);
  // Index below the range count.
  void SetRange(uint32_t uiIndex, float fNear, float fFar);
  void GetRange(uint32_t uiIndex, float& fNear, float& fFar) const;
  void GetWorldRange(uint32_t uiIndex, float& fNear, float& fFar) const;

  int GetLODLevel(const NiCamera* pkCamera, NiLODNode* pkLOD) const override;
  void UpdateWorldData(NiLODNode* pkLOD) override;
  NiLODData* Duplicate() const override;
  int GetLODIndex(int iLevel) const override;

  // The centre, the range count and each range's near and far, as level-of-
  // detail nodes of old files also hold them.
  void LoadRanges(NiNIFStream& kStream);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  struct Range {
    float m_fNear = 0.0f;
    float m_fFar = 0.0f;
    float m_fWorldNear = 0.0f;
    float m_fWorldFar = 0.0f;
  };

  // A copy with the centre and every range value.
  void CopyRangesTo(NiRangeLODData& kDest) const;

  NiPoint3 m_kCenter = NiPoint3::ZERO;
  NiPoint3 m_kWorldCenter = NiPoint3::ZERO;
  uint32_t m_uiNumRanges = 0;
  std::unique_ptr<Range[]> m_pkRanges;
};
