#include "rules/units/QdLogCont.h"

void QdLogCont::Commit() {
  if (m_kSender && !m_kRecords.empty()) m_kSender(m_kOwner, m_kRecords);
  m_kRecords.clear();
}
