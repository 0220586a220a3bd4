#pragma once
// Draws opaque geometry as soon as it is queued and sorts the blended
// geometry back to front for the close of the accumulation.
#include "engine/scene/NiBackToFrontAccumulator.h"

class NiAlphaAccumulator : public NiBackToFrontAccumulator {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiAlphaAccumulator; }

  NiAlphaAccumulator() = default;

  // Whether a set no-sorter bit of an alpha property draws at once.
  bool GetObserveNoSortHint() const { return m_bObserveNoSortHint; }
  void SetObserveNoSortHint(bool bObserve) { m_bObserveNoSortHint = bObserve; }
  // Whether blended geometry sorts by its nearest point instead of its
  // centre.
  bool GetSortByClosestPoint() const { return m_bSortByClosestPoint; }
  void SetSortByClosestPoint(bool bClosest) { m_bSortByClosestPoint = bClosest; }

  // Opaque geometry, geometry that asks not to be sorted and geometry with
  // flag bit 6 are drawn at once; the rest goes to the front of the queue.
  void QueueVisibleArray(NiVisibleArray& kArray) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;

 protected:
  float GetDepth(const NiGeometry& kGeometry, const NiPoint3& kViewDir) const override;

 private:
  // Flag bit of spatial objects drawn unsorted.
  static constexpr uint16_t NO_SORT_MASK = 0x0040;

  bool m_bObserveNoSortHint = true;
  bool m_bSortByClosestPoint = false;
};
