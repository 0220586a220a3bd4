#pragma once
// The accumulator of the classic scene drawer. Opaque geometry goes to the
// batch renderer while one is set (or is drawn at once); blended geometry is
// sorted by a key kept in its own alpha property and, within one key, by
// depth, so that whole groups of transparent objects draw before or after
// others whatever their depth: the highest key first, key 0 last, each group
// farthest first. Without alpha grouping the order is by depth alone. The
// sorted list can be written once to the debug log.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/NiAlphaAccumulator.h"

class QdBatchRender;

class QdAlphaAccumulator : public NiAlphaAccumulator {
  NiDeclareTypeRecord

      public : QdAlphaAccumulator() = default;

  // Program-wide; on at start.
  static void SetUseAlphaGroup(bool bUse) { ms_bUseAlphaGroup = bUse; }
  static bool GetUseAlphaGroup() { return ms_bUseAlphaGroup; }

  void SetBatchRender(QdBatchRender* pkBatchRender) { m_pkBatchRender = pkBatchRender; }
  QdBatchRender* GetBatchRender() const { return m_pkBatchRender; }
  // The sorted list goes to the debug log after the next sort.
  void SetDumpOnce(bool bDump) { m_bDumpOnce = bDump; }

  // The sort key of a geometry: the extra value of its own alpha property,
  // 0 without one.
  static int32_t GetSortKey(const NiGeometry& kGeometry);

  void QueueVisibleArray(NiVisibleArray& kArray) override;
  void Sort() override;
  NiObject* CreateClone(NiCloneContext& kContext) override;

  // The sorted items of the last sort, first to last (tests).
  uint32_t GetSortedCount() const { return m_uiNumItems; }
  NiGeometry* GetSortedItem(uint32_t uiIndex) const { return m_apkItems[uiIndex]; }
  int32_t GetSortedKey(uint32_t uiIndex) const { return m_aiKeys[uiIndex]; }

 private:
  // Flag bit of spatial objects drawn unsorted.
  static constexpr uint16_t UNSORTED_OBJECT_MASK = 0x0040;

  struct SortEntry {
    NiGeometry* pkGeometry;
    float fDepth;
    int32_t iKey;
  };

  void DumpSorted() const;

  static bool ms_bUseAlphaGroup;

  std::unique_ptr<int32_t[]> m_aiKeys;
  std::vector<SortEntry> m_kSortEntries;
  QdBatchRender* m_pkBatchRender = nullptr;
  bool m_bDumpOnce = false;
};
