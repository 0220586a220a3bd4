#pragma once
// Everything a unit owns as items: one container per inventory type, money
// and a second balance, pending unbinds, item-use cool times and the
// abilities of the worn equipment.
#include <array>
#include <functional>
#include <list>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/util/HResult.h"
#include "rules/items/QdItemContainers.h"
#include "rules/items/SItemCoolTime.h"
#include "rules/items/SItemModifyOrder.h"
#include "rules/units/CAbilObject.h"

class CUnit;

namespace Kt {
class Stream;
class TimeStamp;
}

constexpr Kt::HRESULT E_NOT_ENOUGH_MONEY = static_cast<Kt::HRESULT>(0x80004006);
constexpr Kt::HRESULT E_NOT_ENOUGH_BALANCE = static_cast<Kt::HRESULT>(0x8000400D);
constexpr Kt::HRESULT E_ITEM_NO_CONTAINER = static_cast<Kt::HRESULT>(0x80004009);
constexpr Kt::HRESULT E_ITEM_NO_PRIMARY_CONTAINER = static_cast<Kt::HRESULT>(0x8000400C);
constexpr Kt::HRESULT E_ITEM_NOT_ENOUGH = static_cast<Kt::HRESULT>(0x80004010);
constexpr Kt::HRESULT E_RENTAL_EXPIRED = static_cast<Kt::HRESULT>(0x80004012);

// An item and its position from a row of the servers' item table: GUID at
// byte 0, type 32, slot 33, item number 34, count 38, the four enchant words
// from 40, state 72 and the creation date-time at 73. False when the row is
// shorter than that.
bool MakeItemFromDBRow(const uint8_t* row, size_t size, QdBase_Item& item, SItemPos& pos);

class QdInventory : public CAbilObject {
 public:
  static constexpr int64_t kMaxMoney = 9999999999999;
  // Flag of the record that leaves out the containers, money and unbinds.
  static constexpr uint16_t kWithoutItems = 0x1000;
  static constexpr int kContainerCount = 20;
  static constexpr int kSlotTableSize = 40;
  // The order of the record, the clear and the slot tables.
  static const std::array<uint8_t, kContainerCount>& RecordOrder();
  // Where the worn pet item lies.
  static inline const SItemPos kPetSlot{7, 26};

  using CONT_UNBIND = std::map<Kt::GUID, Kt::PackedTime>;
  using TRIPLE = std::tuple<int32_t, int32_t, int32_t>;

  QdInventory();
  QdInventory(const QdInventory& other);
  QdInventory& operator=(const QdInventory&) = delete;
  ~QdInventory() override = default;

  int32_t GetAbil(uint16_t type) const override;
  int32_t GetAbilWithoutUpgrade(uint16_t type) const;
  virtual void SetSlotTables(const uint8_t* reduced, const uint8_t* extended);
  // Sums the worn equipment and the worn cash equipment afresh; E_FAIL,
  // with nothing changed, without a unit.
  virtual Kt::HRESULT RefreshAbil(const CUnit* unit);

  // With exchangeOwner the owner GUID and name move too.
  void Swap(QdInventory& other, bool exchangeOwner);
  Kt::HRESULT GetContainer(uint8_t type, QdBaseItemContainer*& out);
  Kt::HRESULT GetContainer(uint8_t type, const QdBaseItemContainer*& out) const;
  void Clear();
  void ClearContainer(uint8_t type);

  void WriteToPacket(Kt::Stream& stream, uint16_t flags) const;
  // Inner read results are not reported: true. A part the stream cannot
  // give (a short stream, a count beyond the bytes left, a repeated key)
  // keeps what was read of it, and the following parts are still read.
  bool ReadFromPacket(Kt::Stream& stream, uint16_t flags);
  bool WriteContainerToPacket(uint8_t type, Kt::Stream& stream) const;
  // False only for a type without container.
  bool ReadContainerFromPacket(uint8_t type, Kt::Stream& stream);

  // Above kMaxMoney stores kMaxMoney.
  void SetMoney(int64_t money) { m_iMoney = money > kMaxMoney ? kMaxMoney : money; }
  int64_t GetMoney() const { return m_iMoney; }
  Kt::HRESULT ModifyMoney(int64_t delta, bool checkOnly);
  Kt::HRESULT ModifySecondBalance(int32_t delta, bool checkOnly);
  int32_t GetSecondBalance() const { return m_iSecondBalance; }
  void SetSecondBalance(int32_t balance) { m_iSecondBalance = balance; }

  const Kt::GUID& GetOwnerGuid() const { return m_kOwnerGuid; }
  void SetOwnerGuid(const Kt::GUID& guid) { m_kOwnerGuid = guid; }
  const std::wstring& GetOwnerName() const { return m_kOwnerName; }
  void SetOwnerName(const std::wstring& name) { m_kOwnerName = name; }
  const Kt::GUID& GetAccountGuid() const { return m_kAccountGuid; }
  void SetAccountGuid(const Kt::GUID& guid) { m_kAccountGuid = guid; }
  const Kt::GUID& GetUsingExpCard() const { return m_kExpCardGuid; }
  void SetUsingExpCard(const Kt::GUID& guid) { m_kExpCardGuid = guid; }

  int32_t GetMaxIDX(uint8_t type) const;
  uint8_t GetReducedSlotCount(uint8_t type) const;
  uint8_t GetExtendableSlotCount(uint8_t type) const;
  // The container's extension mark: non-zero once it was extended; 0 for
  // a kind it does not hold.
  uint8_t GetContainerExtendByte(uint8_t type) const;
  bool RestoreReducedSlots(uint8_t type, uint8_t count);
  // Refused beyond the absolute maximum (the additional safe's is 0).
  bool ExtendSlots(uint8_t type, uint8_t count);
  bool GetReducedSlotTable(uint8_t (&out)[kSlotTableSize]) const;
  bool GetExtendedSlotTable(uint8_t (&out)[kSlotTableSize]) const;

  void GetGroupTally(std::map<int32_t, int32_t>& out) const { out = m_kGroupTally; }
  const std::set<int32_t>& GetCompleteSets() const { return m_kCompleteSets; }
  const std::map<int32_t, std::set<TRIPLE>>& GetTripleGroups() const { return m_kTripleGroups; }
  void AddToGroupTally(int32_t group, int32_t amount);
  int GetPetItemCount() const;

  // Item-use cool times, in milliseconds of the game clock's elapsed time.
  static constexpr int kCoolTimeBlobSize = 256;
  bool CheckCoolTime(int32_t itemNo, uint8_t mask, uint32_t now) const;
  bool GetCoolTime(int32_t itemNo, SItemCoolTime& out) const;
  void AddCoolTime(int32_t itemNo, uint8_t mask, uint32_t now, int32_t rate);
  void ReduceCoolTimes(uint32_t now, int32_t rate);
  void ClearCoolTimes();
  // Group cool times with more than five minutes left, at most 19 records.
  void SaveCoolTimes(uint32_t now, uint8_t (&blob)[kCoolTimeBlobSize]) const;
  void LoadCoolTimes(uint32_t elapsed, const uint8_t (&blob)[kCoolTimeBlobSize]);

  // Lookups and counts. Searches walk the bags (1, 2, 3, 4, 8, 15), the
  // safes unless left out, then the worn items (7, 11); the post box and the
  // market are reached only by position.
  using CONT_ITEM_POS_ENTRY = std::pair<int32_t, std::list<SItemPos>>;
  Kt::HRESULT GetItem(const SItemPos& pos, QdBase_Item& out) const;
  Kt::HRESULT GetItem(uint8_t type, uint8_t slot, QdBase_Item& out) const { return GetItem(SItemPos(type, slot), out); }
  Kt::HRESULT GetItemGuid(const SItemPos& pos, Kt::GUID& out) const;
  Kt::HRESULT GetPetSlotItem(QdBase_Item& out) const { return GetItem(kPetSlot, out); }
  Kt::HRESULT GetPetSlotGuid(Kt::GUID& out) const { return GetItemGuid(kPetSlot, out); }
  Kt::HRESULT GetItemByGuid(const Kt::GUID& guid, QdBase_Item& out, SItemPos& pos, bool leaveSafesOut) const;
  Kt::HRESULT GetItemByGuid(const Kt::GUID& guid, QdBase_Item& out, bool leaveSafesOut) const;
  Kt::HRESULT GetExpCardItem(QdBase_Item& out, SItemPos& pos) const;
  Kt::HRESULT GetFirstItem(int32_t itemNo, SItemPos& pos, bool leaveSafesOut, bool skipExpired) const;
  Kt::HRESULT GetFirstItemInType(uint8_t type, int32_t itemNo, SItemPos& pos, bool skipExpired) const;
  Kt::HRESULT GetNextItem(int32_t itemNo, SItemPos& pos) const;
  uint8_t GetPlusLevelAt(const SItemPos& pos) const;
  // Items counted in amounts count their count, others one each.
  int32_t GetTotalCount(int32_t itemNo, bool leaveSafesOut) const;
  int32_t GetTotalCountInBags(int32_t itemNo) const;
  uint32_t GetItemCount(uint8_t type) const;
  int32_t GetEmptyPosCount(uint8_t type) const;
  bool GetFirstEmptyPos(uint8_t type, SItemPos& out) const;
  bool GetNextEmptyPos(uint8_t type, SItemPos& pos) const;
  Kt::HRESULT CanInsert(const QdBase_Item& item) const;
  Kt::HRESULT GetItemList(uint8_t type, std::list<QdItemWrapper>& out, bool skipExpired) const;
  Kt::HRESULT GetItemMap(uint8_t type, std::map<int32_t, QdItemWrapper>& out, bool skipExpired) const;
  Kt::HRESULT GetItemVector(uint8_t type, std::vector<QdItemWrapper>& out, bool skipExpired) const;
  Kt::HRESULT GetItemNoSet(uint8_t type, std::set<int32_t>& out, bool skipExpired) const;
  Kt::HRESULT GetItemCountMap(uint8_t type, std::map<int32_t, int32_t>& out, bool skipExpired) const;
  Kt::HRESULT GetItemPosMap(uint8_t type, std::map<int32_t, CONT_ITEM_POS_ENTRY>& out, bool skipExpired) const;
  // By item category (ability 5019); E_FAIL when nothing was found.
  Kt::HRESULT GetItemsByCategory(int32_t category, std::map<int32_t, int32_t>& out, bool skipExpired) const;
  Kt::HRESULT GetItemsByCategoryInType(uint8_t type, int32_t category, std::map<int32_t, int32_t>& out,
                                       bool skipExpired) const;
  Kt::HRESULT GetItemsByCategoryInType(uint8_t type, int32_t category, std::map<int32_t, QdItemWrapper>& out,
                                       bool skipExpired) const;
  Kt::HRESULT GetItemsByCategoryInType(uint8_t type, int32_t category,
                                       std::map<int32_t, CONT_ITEM_POS_ENTRY>& out, bool skipExpired) const;

  // Changes routed to the container of the position's type.
  Kt::HRESULT SetItemDirect(const QdBase_Item& item, const SItemPos& pos);
  Kt::HRESULT AddItemDirect(const QdBase_Item& item, const SItemPos& pos);
  Kt::HRESULT SetItem(uint64_t cause, QdItemWrapper& item, CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs);
  // With merge, into the container of the item's primary type.
  Kt::HRESULT InsertItem(uint64_t cause, QdItemWrapper& item, bool merge, CONT_ITEM_CHANGE_EVENT& events,
                         CONT_LOG_CONT& logs);
  Kt::HRESULT ModifyCount(uint64_t cause, const SItemCountModify& modify, CONT_ITEM_CHANGE_EVENT& events,
                          CONT_LOG_CONT& logs);
  Kt::HRESULT PopItem(uint64_t cause, const SItemPos& pos, QdItemWrapper& out, bool remove,
                      CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs);
  Kt::HRESULT SwapItem(const SItemPos& pos, QdBase_Item& item, bool checkGuid);
  // The quest-item map goes to the container's arrange.
  Kt::HRESULT SortItems(uint8_t type, const CUnit& unit, const CONT_QUEST_ITEM& questItems,
                        CONT_ITEM_MODIFY_ORDER& orders) const;
  // Mirrors a received item; false without a container or when it cannot be
  // placed.
  bool ApplyItem(const SItemPos& pos, const QdBase_Item* item);
  // Inserts each item at its own position; items that enter while unbinding
  // start their unbind at the game clock's date.
  void InsertItemList(const std::list<QdItemWrapper>& items);
  Kt::HRESULT ModifyCountByItemNo(uint64_t cause, int32_t itemNo, int32_t amount, CONT_ITEM_CHANGE_EVENT& events,
                                  CONT_LOG_CONT& logs);
  // Checks the free positions before it changes any stack.
  Kt::HRESULT AddItemByItemNo(uint64_t cause, int32_t itemNo, int32_t amount, CONT_ITEM_CHANGE_EVENT& events,
                              CONT_LOG_CONT& logs);
  Kt::HRESULT RemoveItemByItemNo(uint64_t cause, int32_t itemNo, int32_t amount, CONT_ITEM_CHANGE_EVENT& events,
                                 CONT_LOG_CONT& logs);
  static Kt::HRESULT MergeStack(QdItemWrapper& target, QdItemWrapper& source, uint64_t& cause);
  // A check that the type holds count pieces; with a list, the orders that
  // would take them (taken back when the count is not there).
  Kt::HRESULT RemoveCountInType(uint8_t type, int32_t itemNo, int32_t count, CONT_ITEM_MODIFY_ORDER* orders) const;
  bool HasUnbindItem(const Kt::GUID& guid) const { return m_kUnbind.count(guid) != 0; }
  bool AddUnbindItem(const Kt::GUID& guid, const Kt::PackedTime& date) { return m_kUnbind.emplace(guid, date).second; }
  bool RemoveUnbindItem(const Kt::GUID& guid) { return m_kUnbind.erase(guid) != 0; }
  // Orders that finish the unbinds whose date has come.
  void CheckUnbindItems(CONT_ITEM_MODIFY_ORDER& orders);
  // Orders that mark the worn and house items whose use time is over (the
  // worn abilities refreshed when there were any), and the house's order
  // with its item kinds when a house item expired.
  Kt::HRESULT CheckExpiredItems(CONT_ITEM_MODIFY_ORDER& orders, const CUnit* unit);
  // Orders that mark the worn items whose cards expired; the refresh's
  // result when there were any.
  Kt::HRESULT CheckExpiredWornItems(CONT_ITEM_MODIFY_ORDER& orders, const CUnit* unit);
  QdRentalSafeItemContainer* GetRentalSafe(uint8_t type);
  Kt::HRESULT SetRentalExpire(uint8_t type, int64_t seconds);
  // The expiry as a date; a date that does not convert changes nothing.
  Kt::HRESULT SetRentalTime(uint8_t type, const Kt::TimeStamp& date);
  Kt::HRESULT CheckRentalSafe(uint8_t type);
  int64_t GetRentalTimeLeft(uint8_t type);
  int32_t GetHomeItemKindCount() const;

  CONT_UNBIND& GetUnbindMap() { return m_kUnbind; }
  CONT_ITEM_COOLTIME& GetItemCoolTimes() { return m_kItemCoolTime; }
  CONT_ITEM_COOLTIME& GetGroupCoolTimes() { return m_kGroupCoolTime; }
  CAbilObject& GetUpgradeAbil() { return m_kUpgradeAbil; }

 private:
  void ForEachContainer(const std::function<void(QdBaseItemContainer&)>& visit);
  // False when the read stopped at a count refused or an entry cut short.
  bool ReadItemPart(Kt::Stream& stream);
  bool GetSlotTable(uint8_t (&out)[kSlotTableSize], bool extended) const;
  // Visits the items of one type in position order, leaving out expired
  // ones when asked; E_FAIL for a type without container.
  Kt::HRESULT VisitType(uint8_t type, bool skipExpired, const std::function<void(const QdItemWrapper&)>& visit) const;
  // The containers of a search: bags, then (unless left out) safes, then the
  // worn items; the additional safe joins the bags when asked.
  std::vector<uint8_t> SearchOrder(bool leaveSafesOut, bool withAddSafeInBags) const;
  int32_t CountOver(int32_t itemNo, const std::vector<uint8_t>& types) const;
  // The map and key of an item's cool time; null without a definition.
  const CONT_ITEM_COOLTIME* CoolTimeMapOf(int32_t itemNo, int32_t& key) const;

  QdEquipItemContainer m_kEquip;
  QdConsumeItemContainer m_kConsume;
  QdEtcItemContainer m_kEtc;
  QdCashItemContainer m_kCash;
  QdSafeItemContainer m_kSafe;
  QdCashSafeItemContainer m_kCashSafe;
  QdHomeItemContainer m_kHome;
  QdFitItemContainer m_kFit;
  QdPostItemContainer m_kPost;
  QdUserMarketItemContainer m_kUserMarket;
  QdFitCashItemContainer m_kFitCash;
  QdRentalSafeItemContainer_1 m_kRentalSafe1;
  QdRentalSafeItemContainer_2 m_kRentalSafe2;
  QdRentalSafeItemContainer_3 m_kRentalSafe3;
  QdShareRentalSafeItemContainer_1 m_kShareSafe1;
  QdShareRentalSafeItemContainer_2 m_kShareSafe2;
  QdShareRentalSafeItemContainer_3 m_kShareSafe3;
  QdShareRentalSafeItemContainer_4 m_kShareSafe4;
  QdPetItemContainer m_kPet;
  QdSafeAddItemContainer m_kSafeAdd;
  CONT_UNBIND m_kUnbind;
  int64_t m_iMoney = 0;
  int32_t m_iSecondBalance = 0;
  Kt::GUID m_kOwnerGuid;
  Kt::GUID m_kAccountGuid;
  std::wstring m_kOwnerName;
  Kt::GUID m_kExpCardGuid;
  CONT_ITEM_COOLTIME m_kItemCoolTime;
  CONT_ITEM_COOLTIME m_kGroupCoolTime;
  std::set<int32_t> m_kCompleteSets;
  std::map<int32_t, int32_t> m_kGroupTally;
  std::map<int32_t, std::set<TRIPLE>> m_kTripleGroups;
  CAbilObject m_kUpgradeAbil;
};
