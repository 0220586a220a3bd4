#pragma once
// An item with its inventory position and three mark bytes: the element of
// the inventory containers, and the item of an item-change event. Its own
// wire form is the item's record, the position and the three bytes; the
// containers write the item's record alone.
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

class QdItemWrapper : public QdBase_Item {
 public:
  // An empty item with a null GUID at (0, 0).
  QdItemWrapper();
  QdItemWrapper(const QdBase_Item& item, const SItemPos& pos);
  QdItemWrapper(const QdItemWrapper& other) = default;
  QdItemWrapper& operator=(const QdItemWrapper& other) = default;

  void Clear();
  // Marks the wrapper removed for an absent or empty item, else changed,
  // then takes the item.
  void AssignMarked(const QdBase_Item* item);
  void SetPosMarked(const SItemPos& pos);

  void WriteToPacket(Kt::Stream& stream) const;
  // Goes on past a field that cannot be read: a short record leaves the
  // rest at its values.
  void ReadFromPacket(Kt::Stream& stream);
  // The item's fewest bytes (its extension's included), the position and
  // the three bytes.
  uint64_t MinWireSize() const;

  const SItemPos& Pos() const { return m_kPos; }
  void Pos(const SItemPos& pos) { m_kPos = pos; }
  uint8_t FirstMark() const { return m_byFirstMark; }
  void FirstMark(uint8_t mark) { m_byFirstMark = mark; }
  bool IsChanged() const { return m_byChanged != 0; }
  bool IsRemoved() const { return m_byRemoved != 0; }

 private:
  SItemPos m_kPos;
  uint8_t m_byFirstMark = 0;
  uint8_t m_byChanged = 0;
  uint8_t m_byRemoved = 0;
};
