/*
 * Adds a position and change marks to the base item and extends its clearing and its wire record
 * to cover them. The marks add up: setting one leaves the other as it is, so a wrapper can be both
 * changed and removed until Clear zeroes them.
 */
#include "rules/items/QdItemWrapper.h"

#include "base/text/Stream.h"
#include "rules/items/QdItem_ExtInfo.h"

QdItemWrapper::QdItemWrapper() : QdBase_Item(Cleared{}) {}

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
  // A null item leaves the held item in place under the removed mark, while an empty one is copied
  // over it. The base assignment leaves the position alone.
  if (item != nullptr) QdBase_Item::operator=(*item);
}

void QdItemWrapper::SetPosMarked(const SItemPos& pos) {
  m_byChanged = 1;
  m_kPos = pos;
}

void QdItemWrapper::WriteToPacket(Kt::Stream& stream) const {
  QdBase_Item::WriteToPacket(stream);
  stream.Push(m_kPos);
  stream.Push(m_byFirstMark);
  stream.Push(m_byChanged);
  stream.Push(m_byRemoved);
}

void QdItemWrapper::ReadFromPacket(Kt::Stream& stream) {
  QdBase_Item::ReadFromPacket(stream);
  stream.Pop(m_kPos);
  stream.Pop(m_byFirstMark);
  stream.Pop(m_byChanged);
  stream.Pop(m_byRemoved);
}

uint64_t QdItemWrapper::MinWireSize() const {
  const uint64_t extension = ExtInfo() != nullptr ? ExtInfo()->MinRecordSize() : 0;
  return QdBase_Item::kFixedRecordSize - 1 + extension + sizeof(SItemPos) + 3;
}
