/*
 * Keeps the records of a pick in an array that owns them, and hands them out again from the front
 * once the valid count is reset.
 */
#include "engine/collision/NiPickResults.h"

#include "engine/collision/NiPickRecord.h"

NiPickResults::~NiPickResults() {
  // Runs over the allocated size and not the valid count, since records past that count are owned
  // too.
  for (uint32_t i = 0; i < m_kRecords.GetSize(); ++i) delete m_kRecords.GetAt(i);
}

void NiPickResults::Swap(uint32_t uiA, uint32_t uiB) {
  NiPickRecord* pkA = m_kRecords.GetAt(uiA);
  m_kRecords.SetAt(uiA, m_kRecords.GetAt(uiB));
  m_kRecords.SetAt(uiB, pkA);
}

NiPickRecord* NiPickResults::AddResult(NiAVObject* pkObject) {
  NiPickRecord* pkRecord;
  if (m_uiValid < m_kRecords.GetSize()) {
    // Nothing of the earlier pick may show through a record filled only in part.
    pkRecord = m_kRecords.GetAt(m_uiValid);
    *pkRecord = NiPickRecord();
  } else {
    pkRecord = new NiPickRecord;
    if (m_kRecords.SetAtGrow(m_uiValid, pkRecord) < 0) {
      delete pkRecord;
      return nullptr;
    }
  }
  pkRecord->m_spObject = pkObject;
  ++m_uiValid;
  return pkRecord;
}
