#pragma once
// The hits of a pick. Records past the valid count stay allocated and are
// reused by the next pick.
#include <cstdint>

#include "engine/system/NiTArray.h"

class NiAVObject;
class NiPickRecord;

class NiPickResults {
 public:
  NiPickResults(uint32_t uiCapacity, uint32_t uiGrowBy) : m_kRecords(uiCapacity, uiGrowBy) {}
  ~NiPickResults();
  NiPickResults(const NiPickResults&) = delete;
  NiPickResults& operator=(const NiPickResults&) = delete;

  uint32_t GetValidCount() const { return m_uiValid; }
  void SetValidCount(uint32_t uiValid) { m_uiValid = uiValid; }
  void ClearValid() { m_uiValid = 0; }
  // Allocated records, valid or not.
  uint32_t GetAllocatedRecords() const { return m_kRecords.GetSize(); }
  NiPickRecord* GetAt(uint32_t uiIndex) const { return m_kRecords.GetAt(uiIndex); }
  void Swap(uint32_t uiA, uint32_t uiB);

  // The next record, for the object: a kept one wiped clean, else a new one.
  // Null when the list cannot grow further.
  NiPickRecord* AddResult(NiAVObject* pkObject);

 private:
  NiTPrimitiveArray<NiPickRecord*> m_kRecords;
  uint32_t m_uiValid = 0;
};
