#pragma once
// Collects geometry during an accumulation and draws it at the close sorted
// by distance along the camera's view direction, farthest first, so that
// blended geometry composes correctly.
#include <cstdint>
#include <memory>

#include "engine/scene/NiAccumulator.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiTPointerList.h"

class NiGeometry;

class NiBackToFrontAccumulator : public NiAccumulator {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiBackToFrontAccumulator; }

  NiBackToFrontAccumulator() = default;

  // Queues the array's geometry behind what is queued.
  void QueueVisibleArray(NiVisibleArray& kArray) override;
  // Sorts and draws the queue with the current renderer, then empties it;
  // without a renderer the queue is kept for the next close.
  void CloseAccumulation() override;
  // Fills the sort arrays from the queue and sorts them by depth.
  virtual void Sort();

  NiObject* CreateClone(NiCloneContext& kContext) override;

 protected:
  using ItemList = NiTPointerList<NiGeometry*>;

  // The sort key of a queued geometry.
  virtual float GetDepth(const NiGeometry& kGeometry, const NiPoint3& kViewDir) const;
  // Ascending depth over the items low to high.
  void SortObjectsByDepth(int32_t iLow, int32_t iHigh);
  // The median of the depths at low, middle and high.
  float ChoosePivot(int32_t iLow, int32_t iHigh) const;

  ItemList m_kItems;
  uint32_t m_uiNumItems = 0;
  uint32_t m_uiMaxItems = 0;
  std::unique_ptr<NiGeometry*[]> m_apkItems;
  std::unique_ptr<float[]> m_afDepths;
  uint32_t m_uiCurrItem = 0;
};
