/*
 * Builds an event from its table row and links it to the class rows of its set, which FindClassRow
 * then looks up by class number.
 */
#include "rules/content/SJumpingCharEvent.h"

void SJumpingCharEvent::Set(const tagTblDefTableB139& row, const CONT_CLASS_TABLE* classTable) {
  iEventNo = row.m0;
  kStartTime = row.m4;
  kEndTime = row.m20;
  iValue1 = row.m36[0];
  iValue2 = row.m36[1];
  iClassSetNo = row.m36[2];
  if (classTable == nullptr) return;
  const auto set = classTable->find(iClassSetNo);
  if (set == classTable->end()) return;
  // The map keeps addresses of the set's own elements, so they hold only while the table keeps
  // those rows.
  for (const tagTblDefTableB140Elem& classRow : set->second) m_kClass[RowValue(classRow, kRowClass)] = &classRow;
}

const tagTblDefTableB140Elem* SJumpingCharEvent::FindClassRow(int32_t classNo) const {
  const auto found = m_kClass.find(classNo);
  return found == m_kClass.end() ? nullptr : found->second;
}

bool SJumpingCharEvent::IsInPeriod(const Kt::PackedTime& now) const {
  return Kt::PackedTime(kStartTime) < now && now < Kt::PackedTime(kEndTime);
}

int32_t SJumpingCharEvent::RowValue(const tagTblDefTableB140Elem& row, size_t offset) {
  return RawInt32At(row.bytes, offset);
}
