/*
 * Hands out queued indices in order and finds the item name that belongs to one through its table
 * row.
 */
#include "client/actor/QdJobSkillSaveIdxQueue.h"

#include "base/memory/TSingleton.h"
#include "rules/items/ItemNameText.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

int32_t QdJobSkillSaveIdxQueue::PopFront() {
  // An empty queue gives 0, which looks the same as a stored 0.
  if (IsEmpty()) return 0;
  const int32_t front = m_kIndices.front();
  m_kIndices.pop_front();
  return front;
}

bool GetJobSkillSaveIdxBookName(int32_t saveIdx, std::wstring& name) {
  const CONT_DEF_JOBSKILL_SAVEIDX* table = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(table);
  // A missing table or row returns false with name untouched.
  if (table == nullptr) return false;
  const auto row = table->find(saveIdx);
  if (row == table->end()) return false;
  const int32_t bookItemNo = row->second.bookItemNo;
  return GetItemNameFromTable(bookItemNo, name);
}
