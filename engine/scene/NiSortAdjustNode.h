#pragma once
// A node that marks the geometry its subtree adds to the visible set, so
// that sorting can treat it differently: in the marking mode each such
// object gets the sort-adjust bit of its flags, otherwise the bit is
// cleared. An inner node's marks are overwritten by the outer node's.
#include <cstdint>

#include "engine/scene/NiNode.h"

class NiSortAdjustNode : public NiNode {
  NiDeclareTypeRecord

 public:
  // Sorting modes; any value but MARK acts as UNMARK.
  static constexpr int32_t UNMARK = 0;
  static constexpr int32_t MARK = 1;
  // The flag bit of the marked geometry.
  static constexpr uint16_t SORT_ADJUSTED_MASK = 0x0040;

  NiSortAdjustNode() = default;

  int32_t GetSortingMode() const { return m_iSortingMode; }
  void SetSortingMode(int32_t iMode) { m_iSortingMode = iMode; }

  void CollectVisible(NiCullingProcess& kProcess) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

 protected:
  void CopyMembers(NiSortAdjustNode* pkDest, NiCloneContext& kContext);

 private:
  int32_t m_iSortingMode = UNMARK;
};
