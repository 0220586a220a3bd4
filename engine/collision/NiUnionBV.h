#pragma once
// A union of volumes it owns. Slots empty only after a removal; everything
// that visits the children visits the filled slots in order.
#include "engine/collision/NiBoundingVolume.h"
#include "engine/system/NiTArray.h"

class NiUnionBV : public NiBoundingVolume {
 public:
  NiUnionBV() : m_kBoundingVolumes(2, 1) {}
  ~NiUnionBV() override;
  NiUnionBV(const NiUnionBV&) = delete;
  NiUnionBV& operator=(const NiUnionBV&) = delete;

  // Ignores null and a volume already held; takes ownership.
  void AddBoundingVolume(NiBoundingVolume* pkBV);
  // Empties its slot and deletes it.
  void RemoveBoundingVolume(NiBoundingVolume* pkBV);
  void RemoveAllBoundingVolumes();
  uint32_t GetSize() const { return m_kBoundingVolumes.GetSize(); }
  NiBoundingVolume* GetBoundingVolume(uint32_t uiIndex) const {
    return uiIndex < m_kBoundingVolumes.GetSize() ? m_kBoundingVolumes.GetAt(uiIndex) : nullptr;
  }
  void SetHitChildIndex(uint32_t uiIndex) { m_uiHitChild = uiIndex; }

  // Fails the load on a child of an unknown kind and on a count larger than
  // the file can hold.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) const override;
  int GetType() const override { return UNION_BV; }
  uint32_t GetHitChildIndex() const override { return m_uiHitChild; }
  void UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) override;
  NiBoundingVolume* Create() const override;
  NiBoundingVolume* Clone() const override;
  // Only from another union.
  void Copy(const NiBoundingVolume& kOther) override;
  bool operator==(const NiBoundingVolume& kOther) const override;
  void AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const override;

 private:
  NiTPrimitiveArray<NiBoundingVolume*> m_kBoundingVolumes;
  uint32_t m_uiHitChild = 0;
};
