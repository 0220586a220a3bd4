#pragma once
// Level-of-detail data that picks a child by the size on screen of a
// bounding sphere: one proportion per level, in decreasing order of detail;
// the first level whose proportion the sphere reaches is shown.
#include <cstdint>
#include <memory>

#include "engine/scene/NiLODData.h"
#include "engine/system/NiBound.h"

class NiScreenLODData : public NiLODData {
  NiDeclareTypeRecord

 public:
  NiScreenLODData() = default;

  // A bound of radius 0 is taken from the node's children at the world
  // update.
  const NiBound& GetBound() const { return m_kBound; }
  void SetBound(const NiBound& kBound) { m_kBound = kBound; }
  const NiBound& GetWorldBound() const { return m_kWorldBound; }

  uint32_t GetProportionCount() const { return m_uiNumProportions; }
  // Keeps the first proportions that still fit; new ones are 0.
  void SetProportionCount(uint32_t uiCount);
  // Index below the proportion count.
  void SetProportion(uint32_t uiIndex, float fProportion) { m_pfProportions[uiIndex] = fProportion; }
  float GetProportion(uint32_t uiIndex) const { return m_pfProportions[uiIndex]; }

  // The world bound merged from the node's children, and the model bound
  // taken back from it.
  void ComputeBoundFromChildren(NiLODNode* pkLOD);

  int GetLODLevel(const NiCamera* pkCamera, NiLODNode* pkLOD) const override;
  void UpdateWorldData(NiLODNode* pkLOD) override;
  NiLODData* Duplicate() const override;
  int GetLODIndex(int iLevel) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // A copy with the bound and the proportions.
  NiScreenLODData* CopyLevels() const;

  NiBound m_kBound;
  NiBound m_kWorldBound;
  uint32_t m_uiNumProportions = 0;
  std::unique_ptr<float[]> m_pfProportions;
};
