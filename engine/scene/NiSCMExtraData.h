#pragma once
// Per-object cache of the shader constants that come from an object's extra
// data: two lists (one per group of constant maps) of tagged extra-data
// entries, which the shaders fill and reuse. It exists only at run time: its
// owner neither saves nor clones it.
#include <cstdint>

#include "engine/scene/NiExtraData.h"

class NiSCMExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  // An extra data found for a constant, under the tag of its pass and
  // register.
  struct Entry {
    uint32_t m_uiTag;
    NiExtraData* m_pkExtraData;
  };
  static constexpr uint32_t CACHE_COUNT = 2;

  // A capacity of 0 leaves that list without entries.
  NiSCMExtraData(const NiFixedString& kName, uint32_t uiFirstCapacity, uint32_t uiSecondCapacity);
  ~NiSCMExtraData() override;
  NiSCMExtraData(const NiSCMExtraData&) = delete;
  NiSCMExtraData& operator=(const NiSCMExtraData&) = delete;

  bool IsStreamable() const override { return false; }
  bool IsCloneable() const override { return false; }

  // The lists are 0 and 1; a list of capacity 0 has no entry array. The
  // fill count is the shaders' cursor into the entries.
  uint32_t GetCapacity(uint32_t uiCache) const { return m_akCaches[uiCache].m_uiCapacity; }
  uint32_t GetFillCount(uint32_t uiCache) const { return m_akCaches[uiCache].m_uiFillCount; }
  void SetFillCount(uint32_t uiCache, uint32_t uiCount) { m_akCaches[uiCache].m_uiFillCount = uiCount; }
  Entry* GetEntries(uint32_t uiCache) const { return m_akCaches[uiCache].m_pkEntries; }

 private:
  struct Cache {
    uint32_t m_uiCapacity = 0;
    uint32_t m_uiFillCount = 0;
    Entry* m_pkEntries = nullptr;
  };
  Cache m_akCaches[CACHE_COUNT];
};
