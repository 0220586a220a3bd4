/*
 * Applies start, end and width together through SetEndPos; a new start alone leaves the built ends
 * unchanged.
 */
#include "client/script/feature/QdLinkedPlane.h"

#include "client/script/ScriptBorrowRegistry.h"

QdLinkedPlane::~QdLinkedPlane() { ScriptBorrowRegistry::Leave(this); }

void QdLinkedPlane::SetEndPos(const NiPoint3& kPos) {
  m_kEnd = kPos;
  m_kBuiltStart = m_kStart;
  m_kBuiltEnd = m_kEnd;
}

void QdLinkedPlane::SetWidth(float fWidth) {
  m_fWidth = fWidth;
  SetEndPos(m_kEnd);
}
