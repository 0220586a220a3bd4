#pragma once
// The items of one inventory type of one unit, by position. Changes that
// carry a cause append one item-change event each to the caller's list and
// one game-log record for the item owner; the direct operations change the
// items without either, to mirror what a server sent.
#include <cstdint>
#include <list>
#include <map>

#include "base/text/GUID.h"
#include "base/util/HResult.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemModifyOrder.h"
#include "rules/items/SItemPos.h"
#include "rules/units/QdLogContMap.h"

namespace Kt {
class Stream;
}
class CUnit;

// Item number to the quests that use the item.
using CONT_QUEST_ITEM = std::map<int32_t, std::list<int32_t>>;

using T_PT2 = SItemPos;

constexpr Kt::HRESULT E_ITEM_NO_EMPTY_SLOT = static_cast<Kt::HRESULT>(0x80004007);
constexpr Kt::HRESULT E_ITEM_CANNOT_MERGE = static_cast<Kt::HRESULT>(0x80004008);
constexpr Kt::HRESULT E_ITEM_BAD_POSITION = static_cast<Kt::HRESULT>(0x8000400A);
constexpr Kt::HRESULT E_ITEM_BAD_COUNT = static_cast<Kt::HRESULT>(0x8000400B);

// A count change of the item at a position, as the caller knows the item.
struct SItemCountModify {
  QdBase_Item kItem;
  SItemPos kPos;
  int32_t iDelta = 0;
  uint8_t byZero = 0;  // 1: the count becomes 0
};
using CONT_ITEM_COUNT_MODIFY = std::list<SItemCountModify>;

class QdBaseItemContainer : public std::map<T_PT2, QdItemWrapper> {
 public:
  // Cause bits the containers read.
  static constexpr uint64_t kCauseOverwrite = 0x4;
  static constexpr uint64_t kCauseOverwrite2 = 0x80000;
  static constexpr uint64_t kCauseRepair = 0x40000;
  static constexpr uint64_t kCauseMerged = 0x100000;
  // A position and the fixed part of an item record.
  static constexpr uint32_t kMinItemEntrySize = 30;

  QdBaseItemContainer(const Kt::GUID& ownerGuid, const Kt::GUID& unitGuid)
      : m_kOwnerGuid(ownerGuid), m_kUnitGuid(unitGuid) {}
  QdBaseItemContainer(const QdBaseItemContainer& other) : QdBaseItemContainer(other.m_kOwnerGuid, other.m_kUnitGuid) {
    *this = other;
  }
  // Items and counts; the GUIDs stay.
  QdBaseItemContainer& operator=(const QdBaseItemContainer& other);
  virtual ~QdBaseItemContainer() = default;

  virtual uint8_t InvType() const = 0;
  virtual int GetMaxIDX() const = 0;
  virtual int GetLimitIDX() const = 0;
  virtual Kt::HRESULT WriteToPacket(Kt::Stream& stream) const;
  // The record's items are added to the held ones; a position already held
  // keeps its first item, and one outside the container is not taken. 0.
  virtual Kt::HRESULT ReadFromPacket(Kt::Stream& stream);
  virtual Kt::HRESULT SetItem(uint64_t cause, QdItemWrapper& wrapper, CONT_ITEM_CHANGE_EVENT& events,
                              CONT_LOG_CONT& logs);
  virtual Kt::HRESULT CanModify(const QdItemWrapper& wrapper) const;
  virtual Kt::HRESULT FindEmptyPos(SItemPos& out) const;
  virtual Kt::HRESULT AddItemDirect(const QdBase_Item& item, const SItemPos& pos);
  // With merge, the item first fills the stacks it merges with; the rest goes
  // to the first free position.
  virtual Kt::HRESULT InsertItem(uint64_t cause, QdItemWrapper& wrapper, bool merge, CONT_ITEM_CHANGE_EVENT& events,
                                 CONT_LOG_CONT& logs);
  virtual Kt::HRESULT ModifyCount(uint64_t cause, const SItemCountModify& modify, CONT_ITEM_CHANGE_EVENT& events,
                                  CONT_LOG_CONT& logs);
  virtual Kt::HRESULT ModifyCountByItemNo(uint64_t cause, int32_t itemNo, int32_t delta,
                                          CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs);
  virtual Kt::HRESULT PopItem(uint64_t cause, const SItemPos& pos, QdItemWrapper& out, bool remove,
                              CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs);
  virtual Kt::HRESULT Clear();
  virtual Kt::HRESULT SetItemDirect(const QdBase_Item& item, const SItemPos& pos);
  // Plans a change of delta pieces over the stacks; achieved tells how much
  // the plan reaches. Removing with flag 0 takes an item not counted in
  // amounts as one piece, removed whole; with flag 1 its count is lowered.
  // Nothing changes.
  virtual bool CollectCountModify(int32_t itemNo, int32_t delta, CONT_ITEM_COUNT_MODIFY& out, int32_t& achieved,
                                  uint8_t flag) const;
  virtual bool CollectEmptyPos(std::list<SItemPos>& out, int wanted) const;
  virtual Kt::HRESULT GetItem(const SItemPos& pos, QdBase_Item& out) const;
  virtual Kt::HRESULT GetItemGuid(const SItemPos& pos, Kt::GUID& out) const;
  virtual int CountItemsInState(uint8_t state) const;
  virtual Kt::HRESULT SwapItem(const SItemPos& pos, QdBase_Item& item, bool checkGuid);

  // Orders that arrange the bags and safes from slot 0 in their kind's
  // order (items without a definition last, in their old order); other
  // kinds append nothing. The container itself does not change.
  virtual Kt::HRESULT SortItems(const CUnit& unit, const CONT_QUEST_ITEM& questItems,
                                CONT_ITEM_MODIFY_ORDER& orders) const;
  // Orders that mark time-limited items whose time is over, and items whose
  // socket cards have expired; true when an order was appended.
  bool MarkExpiredItems(CONT_ITEM_MODIFY_ORDER& orders) const;
  bool MarkExpiredCards(CONT_ITEM_MODIFY_ORDER& orders) const;

  void ClearItems() { clear(); }
  void Swap(QdBaseItemContainer& other);
  uint8_t GetPlusLevelAt(const SItemPos& pos) const;
  // Moves what fits of n into stack t; marks both and sets the merged bit.
  static Kt::HRESULT MergeItem(QdItemWrapper& t, QdItemWrapper& n, uint64_t& cause);

  uint8_t GetReducedCount() const { return m_byReduced; }
  void SetReducedCount(uint8_t count) { m_byReduced = count; }
  uint8_t GetExtendedCount() const { return m_byExtended; }
  void SetExtendedCount(uint8_t count) { m_byExtended = count; }
  const Kt::GUID& OwnerGuid() const { return m_kOwnerGuid; }
  const Kt::GUID& UnitGuid() const { return m_kUnitGuid; }

 protected:
  // The position names this container and a usable slot.
  bool IsUsablePos(const SItemPos& pos) const { return pos.x == InvType() && pos.y < GetMaxIDX(); }
  QdItemChangeEvent MakeEvent(int32_t type, uint64_t cause, const QdItemWrapper& before,
                              const QdItemWrapper& after) const {
    return QdItemChangeEvent(type, cause, m_kOwnerGuid, m_kUnitGuid, before, after);
  }

 private:
  const Kt::GUID& m_kOwnerGuid;
  const Kt::GUID& m_kUnitGuid;
  uint8_t m_byReduced = 0;
  uint8_t m_byExtended = 0;
};
