/*
 * Holds the operations in which some container kinds differ from the base container. Worn items
 * are checked against their equip position, pass-through kinds report an insertion without storing
 * the item, and rented safes carry an expiry ahead of their items.
 */
#include "rules/items/QdItemContainers.h"

#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemGameLog.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint64_t kClockTicksPerSecond = 10000000;
// Rings stand at either ring slot.
constexpr int kDoubleSlotEquipPos = 10;
constexpr int kSecondSlotOfDouble = 30;

}  // namespace

Kt::HRESULT QdFitItemContainer::CanModify(const QdItemWrapper& wrapper) const {
  // An empty wrapper has no item to look up, so it is accepted at whatever slot it names.
  if (wrapper.IsEmpty()) return 0;
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(wrapper.ItemNo());
  if (def == nullptr) {
    tablelog::Post(tablelog::kInfoLog, 5, "QdFitItemContainer::CanModify", 659,
                   L" Cannot Get ItemDef ItemNo[" + std::to_wstring(wrapper.ItemNo()) + L"]");
    return E_ITEM_CANNOT_MERGE;
  }
  if (!def->IsType(2)) return E_ITEM_CANNOT_MERGE;
  const int equipPos = def->GetEquipPos();
  const int slot = wrapper.Pos().y;
  // Equip position 10 fits slots 10 and 30, while position 3 fits slot 3 alone. The base check
  // runs only once the slot fits.
  const bool fits = slot == equipPos || (equipPos == kDoubleSlotEquipPos && slot == kSecondSlotOfDouble);
  return fits ? QdBaseItemContainer::CanModify(wrapper) : E_ITEM_CANNOT_MERGE;
}

template <uint8_t Type, int Slots>
Kt::HRESULT TPassThroughItemContainer<Type, Slots>::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(this->size()));
  return 0;
}

template <uint8_t Type, int Slots>
Kt::HRESULT TPassThroughItemContainer<Type, Slots>::ReadFromPacket(Kt::Stream& stream) {
  uint32_t ignored = 0;
  // The count is read just to move the stream past it; WriteToPacket puts no items after it.
  stream.Pop(ignored);
  return 0;
}

template <uint8_t Type, int Slots>
Kt::HRESULT TPassThroughItemContainer<Type, Slots>::SetItem(uint64_t cause, QdItemWrapper& wrapper,
                                                            CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  QdItemWrapper empty;
  // The empty "before" item takes the same position, so both sides of the event name one slot.
  empty.Pos(wrapper.Pos());
  events.push_back(this->MakeEvent(QdItemChangeEvent::kInserted, cause, empty, wrapper));
  AddItemInsertLog(this->OwnerGuid(), logs, wrapper);
  return 0;
}

// The template bodies above live in this source file, so each Type and Slots pair in use needs an
// explicit instantiation here or its users will not link.
template class TPassThroughItemContainer<9, 100>;
template class TPassThroughItemContainer<10, 50>;

Kt::HRESULT QdRentalSafeItemContainer::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_iRentalExpiry);
  return QdSafeItemContainer::WriteToPacket(stream);
}

Kt::HRESULT QdRentalSafeItemContainer::ReadFromPacket(Kt::Stream& stream) {
  // The expiry must be read first, mirroring WriteToPacket, or the item data would be read from
  // the wrong offset.
  stream.Pop(m_iRentalExpiry);
  return QdSafeItemContainer::ReadFromPacket(stream);
}

void QdRentalSafeItemContainer::Swap(QdRentalSafeItemContainer& other) {
  QdBaseItemContainer::Swap(other);
  // The expiry has to move with the items it covers.
  std::swap(m_iRentalExpiry, other.m_iRentalExpiry);
}

bool QdRentalSafeItemContainer::IsRentalValid() const {
  // The last second still counts: an expiry equal to the current time is valid.
  return m_iRentalExpiry >= Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kClockTicksPerSecond);
}
