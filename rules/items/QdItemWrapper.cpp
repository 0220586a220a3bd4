#include "rules/items/QdItemWrapper.h"

QdItemWrapper::QdItemWrapper() { QdBase_Item::Clear(); }

QdItemWrapper::QdItemWrapper(const QdBase_Item& item, const SItemPos& pos) : QdItemWrapper() {
  QdBase_Item::operator=(item);
  m_kPos = pos;
}

void QdItemWrapper::Clear() {
  QdBase_Item::Clear();
  m_byFirstMark = 0;
  m_byChanged = 0;
  m_byRemoved = 0;
  m_kPos = SItemPos();
}

void QdItemWrapper::AssignMarked(const QdBase_Item* item) {
  if (item == nullptr || item->IsEmpty()) {
    m_byRemoved = 1;
  } else {
    m_byChanged = 1;
  }
  if (item != nullptr) QdBase_Item::operator=(*item);
}

void QdItemWrapper::SetPosMarked(const SItemPos& pos) {
  m_byChanged = 1;
  m_kPos = pos;
}
