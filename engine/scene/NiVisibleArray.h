#pragma once
// The geometry a culling pass found visible, in the order it was found. It
// grows by its growth step; emptying it keeps the capacity for the next frame.
#include <cstdint>
#include <memory>

class NiGeometry;

class NiVisibleArray {
 public:
  explicit NiVisibleArray(uint32_t uiCapacity = 1024, uint32_t uiGrowBy = 1024);
  NiVisibleArray(const NiVisibleArray&) = delete;
  NiVisibleArray& operator=(const NiVisibleArray&) = delete;

  uint32_t GetCount() const { return m_uiCount; }
  uint32_t GetAllocatedSize() const { return m_uiCapacity; }
  uint32_t GetGrowBy() const { return m_uiGrowBy; }
  // The index must be below the count.
  NiGeometry& GetAt(uint32_t uiIndex) const { return *m_apkItems[uiIndex]; }

  void Add(NiGeometry& kGeometry);
  void RemoveAll() { m_uiCount = 0; }

 private:
  std::unique_ptr<NiGeometry*[]> m_apkItems;
  uint32_t m_uiCount = 0;
  uint32_t m_uiCapacity;
  uint32_t m_uiGrowBy;
};
