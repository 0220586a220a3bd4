/*
 * Holds a player's containers together with money, second balance, unbind dates, cool times and
 * the abilities drawn from worn items. Nearly everything reaches a container through GetContainer
 * by its type number, and whatever touches the whole set walks RecordOrder, which also fixes the
 * order in the packet. The ability side is separate: RefreshAbil rebuilds the totals from the two
 * worn containers, and GetAbil and GetAbilWithoutUpgrade read what it left behind. Those totals do
 * not follow an item change by themselves, so RefreshAbil has to run again after one.
 */
#include "rules/items/QdInventory.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/text/Stream.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/tables/TableLog.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/RuleLog.h"

namespace {

// An unbind entry and a cool-time entry each take 20 bytes.
constexpr uint64_t kMapEntrySize = 20;

// A repeated key stops the map; what was read stays.
// False when the count is refused or an entry is cut short: the record's
// read stops there. A key already present stops this map alone.
bool ReadCoolTimes(Kt::Stream& stream, CONT_ITEM_COOLTIME& out) {
  out.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, kMapEntrySize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    SItemCoolTime entry;
    if (!stream.Pop(key) || !stream.Pop(entry)) return false;
    if (!out.emplace(key, entry).second) return true;
  }
  return true;
}

void WriteCoolTimes(Kt::Stream& stream, const CONT_ITEM_COOLTIME& times) {
  stream.Push(static_cast<uint32_t>(times.size()));
  for (const auto& [key, entry] : times) {
    stream.Push(key);
    stream.Push(entry);
  }
}

// The types whose containers may be cast to QdRentalSafeItemContainer. 15 falls between the two
// ranges but is the pet container, which has no rental expiry to copy.
bool IsRentalType(uint8_t type) { return (type >= 12 && type <= 14) || (type >= 16 && type <= 19); }

}  // namespace

const std::array<uint8_t, QdInventory::kContainerCount>& QdInventory::RecordOrder() {
  // Writer and reader both follow this list, so reordering it changes the packet layout; note that
  // 9 comes before 8. Every number here needs a case in GetContainer, as the loops over the list
  // use the pointer without testing the result.
  static const std::array<uint8_t, kContainerCount> kOrder = {1,  2,  3,  4,  5,  6,  7,  9,  8,  10,
                                                              11, 12, 13, 14, 15, 16, 17, 18, 19, 25};
  return kOrder;
}

// The four shared safes get the account GUID as their first argument where all the others get the
// owner's.
QdInventory::QdInventory()
    : m_kEquip(m_kOwnerGuid, m_kOwnerGuid),
      m_kConsume(m_kOwnerGuid, m_kOwnerGuid),
      m_kEtc(m_kOwnerGuid, m_kOwnerGuid),
      m_kCash(m_kOwnerGuid, m_kOwnerGuid),
      m_kSafe(m_kOwnerGuid, m_kOwnerGuid),
      m_kCashSafe(m_kOwnerGuid, m_kOwnerGuid),
      m_kHome(m_kOwnerGuid, m_kOwnerGuid),
      m_kFit(m_kOwnerGuid, m_kOwnerGuid),
      m_kPost(m_kOwnerGuid, m_kOwnerGuid),
      m_kUserMarket(m_kOwnerGuid, m_kOwnerGuid),
      m_kFitCash(m_kOwnerGuid, m_kOwnerGuid),
      m_kRentalSafe1(m_kOwnerGuid, m_kOwnerGuid),
      m_kRentalSafe2(m_kOwnerGuid, m_kOwnerGuid),
      m_kRentalSafe3(m_kOwnerGuid, m_kOwnerGuid),
      m_kShareSafe1(m_kAccountGuid, m_kOwnerGuid),
      m_kShareSafe2(m_kAccountGuid, m_kOwnerGuid),
      m_kShareSafe3(m_kAccountGuid, m_kOwnerGuid),
      m_kShareSafe4(m_kAccountGuid, m_kOwnerGuid),
      m_kPet(m_kOwnerGuid, m_kOwnerGuid),
      m_kSafeAdd(m_kOwnerGuid, m_kOwnerGuid) {}

// Starts from the default constructor so that the containers are built on this object's own GUID
// members, and then fills them from the other inventory.
QdInventory::QdInventory(const QdInventory& other) : QdInventory() {
  for (uint8_t type : RecordOrder()) {
    QdBaseItemContainer* mine = nullptr;
    const QdBaseItemContainer* theirs = nullptr;
    GetContainer(type, mine);
    other.GetContainer(type, theirs);
    *mine = *theirs;
    // The assignment above goes through base-class references, so the rental expiry has to be
    // carried over separately.
    if (IsRentalType(type)) {
      static_cast<QdRentalSafeItemContainer*>(mine)->SetRentalExpiry(
          static_cast<const QdRentalSafeItemContainer*>(theirs)->GetRentalExpiry());
    }
  }
  CAbilObject::operator=(other);
  m_kUnbind = other.m_kUnbind;
  SetMoney(other.m_iMoney);
  m_iSecondBalance = other.m_iSecondBalance;
  m_kOwnerGuid = other.m_kOwnerGuid;
  m_kOwnerName = other.m_kOwnerName;
  m_kAccountGuid = other.m_kAccountGuid;
  m_kExpCardGuid = other.m_kExpCardGuid;
  m_kItemCoolTime = other.m_kItemCoolTime;
  m_kGroupCoolTime = other.m_kGroupCoolTime;
  m_kCompleteSets = other.m_kCompleteSets;
  m_kGroupTally = other.m_kGroupTally;
}

Kt::HRESULT QdInventory::GetContainer(uint8_t type, const QdBaseItemContainer*& out) const {
  QdBaseItemContainer* found = nullptr;
  // The cast is harmless because the other overload only takes addresses and changes nothing. For
  // an unknown type, found stays null, and so the caller's pointer becomes null too.
  const Kt::HRESULT result = const_cast<QdInventory*>(this)->GetContainer(type, found);
  out = found;
  return result;
}

Kt::HRESULT QdInventory::GetContainer(uint8_t type, QdBaseItemContainer*& out) {
  switch (type) {
    case 1: out = &m_kEquip; break;
    case 2: out = &m_kConsume; break;
    case 3: out = &m_kEtc; break;
    case 4: out = &m_kCash; break;
    case 5: out = &m_kSafe; break;
    case 6: out = &m_kCashSafe; break;
    case 7: out = &m_kFit; break;
    case 8: out = &m_kHome; break;
    case 9: out = &m_kPost; break;
    case 10: out = &m_kUserMarket; break;
    case 11: out = &m_kFitCash; break;
    case 12: out = &m_kRentalSafe1; break;
    case 13: out = &m_kRentalSafe2; break;
    case 14: out = &m_kRentalSafe3; break;
    case 15: out = &m_kPet; break;
    case 16: out = &m_kShareSafe1; break;
    case 17: out = &m_kShareSafe2; break;
    case 18: out = &m_kShareSafe3; break;
    case 19: out = &m_kShareSafe4; break;
    case 25: out = &m_kSafeAdd; break;
    // Unlike the const overload, this one leaves the caller's pointer as it was for an unknown
    // type, which is why callers set it to null first.
    default: return Kt::E_FAIL;
  }
  return 0;
}

void QdInventory::ForEachContainer(const std::function<void(QdBaseItemContainer&)>& visit) {
  for (uint8_t type : RecordOrder()) {
    QdBaseItemContainer* container = nullptr;
    GetContainer(type, container);
    visit(*container);
  }
}

void QdInventory::Swap(QdInventory& other, bool exchangeOwner) {
  for (uint8_t type : RecordOrder()) {
    QdBaseItemContainer* mine = nullptr;
    QdBaseItemContainer* theirs = nullptr;
    GetContainer(type, mine);
    other.GetContainer(type, theirs);
    // The cast picks the rental container's own Swap over the one seen through the base class.
    if (type >= 12 && type <= 14) {
      static_cast<QdRentalSafeItemContainer*>(mine)->Swap(*static_cast<QdRentalSafeItemContainer*>(theirs));
    } else if (type == 15 || (type >= 16 && type <= 19)) {
      mine->swap(*theirs);  // the items only: the counts stay
    } else {
      mine->Swap(*theirs);
    }
  }
  m_kUnbind.swap(other.m_kUnbind);
  // Without the flag the contents change sides while each inventory keeps its owner's GUID and
  // name.
  if (exchangeOwner) {
    std::swap(m_kOwnerGuid, other.m_kOwnerGuid);
    m_kOwnerName.swap(other.m_kOwnerName);
  }
  std::swap(m_iMoney, other.m_iMoney);
  std::swap(m_iSecondBalance, other.m_iSecondBalance);
  std::swap(m_kExpCardGuid, other.m_kExpCardGuid);
  m_kItemCoolTime.swap(other.m_kItemCoolTime);
  m_kGroupCoolTime.swap(other.m_kGroupCoolTime);
  m_kCompleteSets.swap(other.m_kCompleteSets);
  m_kGroupTally.swap(other.m_kGroupTally);
  SwapAbil(other);
}

// Empties the containers, balances, unbind dates and abilities. The owner, the account and card
// GUIDs, the cool times and the set tallies stay, so this is not a return to a newly built
// inventory.
void QdInventory::Clear() {
  ForEachContainer([](QdBaseItemContainer& container) { container.ClearItems(); });
  m_kUnbind.clear();
  m_iMoney = 0;
  m_iSecondBalance = 0;
  ClearAbil();
}

void QdInventory::ClearContainer(uint8_t type) {
  QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) == 0) container->Clear();
}

void QdInventory::WriteToPacket(Kt::Stream& stream, uint16_t flags) const {
  // Nothing in the record tells which form it has, so the reader must be given the same flag as
  // the writer. With it set, only the two cool-time maps and the card GUID travel.
  if ((flags & kWithoutItems) == 0) {
    for (uint8_t type : RecordOrder()) WriteContainerToPacket(type, stream);
    stream.Push(m_iMoney);
    stream.Push(m_iSecondBalance);
    stream.Push(static_cast<uint32_t>(m_kUnbind.size()));
    for (const auto& [guid, date] : m_kUnbind) {
      stream.Push(guid);
      stream.Push(date);
    }
  }
  WriteCoolTimes(stream, m_kItemCoolTime);
  WriteCoolTimes(stream, m_kGroupCoolTime);
  stream.Push(m_kExpCardGuid);
}

bool QdInventory::ReadItemPart(Kt::Stream& stream) {
  // The record replaces the contents; without this, unbind dates from before would stay, as the
  // emplace below does not overwrite an existing GUID.
  Clear();
  for (uint8_t type : RecordOrder()) {
    QdBaseItemContainer* container = nullptr;
    GetContainer(type, container);
    container->ReadFromPacket(stream);
  }
  // The record's money stands as sent: only the setter caps it.
  stream.Pop(m_iMoney);
  stream.Pop(m_iSecondBalance);
  uint32_t count = 0;
  if (!stream.PopCount(count, kMapEntrySize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID guid;
    Kt::PackedTime date;
    if (!stream.Pop(guid) || !stream.Pop(date)) return false;
    m_kUnbind.emplace(guid, date);
  }
  return true;
}

// The read stops at the first count refused or entry cut short: what was read
// stays, what follows is left as it was. The answer reports nothing.
bool QdInventory::ReadFromPacket(Kt::Stream& stream, uint16_t flags) {
  if ((flags & kWithoutItems) == 0 && !ReadItemPart(stream)) return true;
  if (!ReadCoolTimes(stream, m_kItemCoolTime) || !ReadCoolTimes(stream, m_kGroupCoolTime)) return true;
  stream.Pop(m_kExpCardGuid);
  return true;
}

bool QdInventory::WriteContainerToPacket(uint8_t type, Kt::Stream& stream) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return false;
  container->WriteToPacket(stream);
  return true;
}

bool QdInventory::ReadContainerFromPacket(uint8_t type, Kt::Stream& stream) {
  QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return false;
  container->ReadFromPacket(stream);
  return true;
}

Kt::HRESULT QdInventory::ModifyMoney(int64_t delta, bool checkOnly) {
  // Taking exactly what is there is allowed: with 100, a delta of -100 leaves 0 and -101 is
  // refused. With checkOnly the same test runs and nothing changes, so a caller can ask first and
  // take later.
  if (delta < 0 && m_iMoney + delta < 0) return E_NOT_ENOUGH_MONEY;
  if (!checkOnly) m_iMoney += delta;
  return 0;
}

Kt::HRESULT QdInventory::ModifySecondBalance(int32_t delta, bool checkOnly) {
  // Worked out in 64 bits so that the sum under test cannot overflow. With a balance of 50, -50
  // passes and -51 is refused.
  if (delta < 0 && int64_t{m_iSecondBalance} + delta < 0) return E_NOT_ENOUGH_BALANCE;
  if (!checkOnly) m_iSecondBalance = static_cast<int32_t>(int64_t{m_iSecondBalance} + delta);
  return 0;
}

int32_t QdInventory::GetMaxIDX(uint8_t type) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) {
    tablelog::Post(tablelog::kInfoLog, 5, "QdInventory::GetMaxIDX", 1126,
                   L" Unknown Inven Type request InvenType[" + std::to_wstring(type) + L"]");
    return 0;
  }
  return container->GetMaxIDX();
}

uint8_t QdInventory::GetReducedSlotCount(uint8_t type) const {
  const QdBaseItemContainer* container = nullptr;
  return GetContainer(type, container) == 0 ? container->GetReducedCount() : 0;
}

uint8_t QdInventory::GetExtendableSlotCount(uint8_t type) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return 0;
  // With a limit of 96 and a present maximum of 72 this gives 24. A maximum already above the
  // limit gives 0; without the floor the negative difference would turn into a large byte.
  return static_cast<uint8_t>(std::max(0, container->GetLimitIDX() - container->GetMaxIDX()));
}

uint8_t QdInventory::GetContainerExtendByte(uint8_t type) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return 0;
  return container->GetExtendedCount();
}

bool QdInventory::RestoreReducedSlots(uint8_t type, uint8_t count) {
  QdBaseItemContainer* container = nullptr;
  // All or nothing: with 5 reduced slots a count of 8 changes nothing and answers false. This also
  // keeps the subtraction below from wrapping under 0.
  if (GetContainer(type, container) != 0 || container->GetReducedCount() < count) return false;
  container->SetReducedCount(static_cast<uint8_t>(container->GetReducedCount() - count));
  return true;
}

bool QdInventory::ExtendSlots(uint8_t type, uint8_t count) {
  QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return false;
  // Tested before the count is touched: with a limit of 96 and a maximum of 72, 24 more slots pass
  // and 25 are refused whole.
  if (container->GetLimitIDX() < container->GetMaxIDX() + count) return false;
  container->SetExtendedCount(static_cast<uint8_t>(container->GetExtendedCount() + count));
  return true;
}

// Fills the table with pairs of type and count in record order, so type 9 sits in bytes 14 and 15
// and type 8 in bytes 16 and 17. Bytes past the last pair stay 0.
bool QdInventory::GetSlotTable(uint8_t (&out)[kSlotTableSize], bool extended) const {
  std::memset(out, 0, sizeof(out));
  int pair = 0;
  for (uint8_t type : RecordOrder()) {
    // Skipped without advancing pair, so the table has no gap and no entry for this container.
    if (type == 25) continue;
    const QdBaseItemContainer* container = nullptr;
    GetContainer(type, container);
    out[2 * pair] = type;
    out[2 * pair + 1] = extended ? container->GetExtendedCount() : container->GetReducedCount();
    ++pair;
  }
  return true;
}

bool QdInventory::GetReducedSlotTable(uint8_t (&out)[kSlotTableSize]) const { return GetSlotTable(out, false); }
bool QdInventory::GetExtendedSlotTable(uint8_t (&out)[kSlotTableSize]) const { return GetSlotTable(out, true); }

void QdInventory::SetSlotTables(const uint8_t* reduced, const uint8_t* extended) {
  // Each table given must hold 20 pairs, or 40 bytes; a null one is skipped. The pairs may come in
  // any order since the type is read from the table, and a pair with type 0 or another unknown
  // type is passed over.
  for (int pair = 0; pair < kContainerCount; ++pair) {
    QdBaseItemContainer* container = nullptr;
    if (reduced != nullptr && GetContainer(reduced[2 * pair], container) == 0) {
      container->SetReducedCount(reduced[2 * pair + 1]);
    }
    if (extended != nullptr && GetContainer(extended[2 * pair], container) == 0) {
      container->SetExtendedCount(extended[2 * pair + 1]);
    }
  }
}

void QdInventory::AddToGroupTally(int32_t group, int32_t amount) {
  QdInventoryUtil::AddGroupCount(m_kGroupTally, group, amount);
}

Kt::HRESULT QdInventory::RefreshAbil(const CUnit* unit) {
  // Tested before anything is cleared, so a null unit leaves the present abilities standing.
  if (unit == nullptr) {
    rulelog::VerifyInfo(0, "QdInventory::RefreshAbil", 772, L"Unit is NULL!!");
    return Kt::E_FAIL;
  }
  // All five collections start empty because the loop below adds to them; a second call would
  // otherwise count the same worn items twice.
  ClearAbil();
  m_kCompleteSets.clear();
  m_kGroupTally.clear();
  m_kTripleGroups.clear();
  m_kUpgradeAbil.ClearAbil();
  for (const QdBaseItemContainer* worn : {static_cast<const QdBaseItemContainer*>(&m_kFit),
                                          static_cast<const QdBaseItemContainer*>(&m_kFitCash)}) {
    // Both worn containers feed the same sets and tallies, so pieces in either one count together.
    // The upgrade share also goes to an object of its own, which GetAbilWithoutUpgrade later
    // subtracts.
    QdInventoryUtil::ApplyEquipAbil(this, worn, m_kCompleteSets, m_kGroupTally, m_kTripleGroups, unit,
                                    &m_kUpgradeAbil);
  }
  return 0;
}

int QdInventory::GetPetItemCount() const {
  Kt::GUID guid;
  // Items in state 1 count in the cash bag and the cash safe, and slot 26 of the worn container
  // adds one when it holds an item.
  return m_kCash.CountItemsInState(1) + m_kCashSafe.CountItemsInState(1) +
         (m_kFit.GetItemGuid(SItemPos(7, 26), guid) == 0 ? 1 : 0);
}

int32_t QdInventory::GetAbil(uint16_t type) const {
  struct Graded {
    uint16_t type;
    uint8_t slot;
    bool kind;
    uint16_t fallback;
  };
  // These four types are not read from the stored totals but from the enchant info of the item
  // worn in the given slot: its grade kind where the flag is true, its grade level where it is
  // false. An empty slot gives 0.
  static const Graded kGraded[] = {{2093, 6, true, 2094}, {2095, 21, true, 2096}, {2097, 6, false, 0},
                                   {2098, 21, false, 0}};
  for (const Graded& graded : kGraded) {
    if (graded.type != type) continue;
    QdBase_Item item;
    if (m_kFit.GetItem(SItemPos(7, graded.slot), item) != 0) return 0;
    if (!graded.kind) return static_cast<int32_t>(item.EnchantInfo().GetGradeLevel());
    const int32_t kind = static_cast<int32_t>(item.EnchantInfo().GetGradeKind());
    // For type 2093 a kind of 4 in slot 6 is returned as it is, while 6 or above gives the ability
    // 2094 instead. The fallbacks are not in this table, so the call goes no deeper than once.
    return kind < 6 ? kind : GetAbil(graded.fallback);
  }
  return CAbilObject::GetAbil(type);
}

int32_t QdInventory::GetAbilWithoutUpgrade(uint16_t type) const {
  switch (type) {
    case 7092: return GetAbil(GetFourthAbilType(252));
    case 7102: return GetAbil(GetFourthAbilType(253));
    default:
      // Rate abilities, like the two cases above, are answered from the type that
      // GetFourthAbilType names, with nothing subtracted.
      if (QdInventoryUtil::IsItemRateAbil(type)) return GetAbil(GetFourthAbilType(type));
      // The subtraction relies on the share gathered by the last RefreshAbil: a total of 120 with
      // 20 from upgrades gives 100.
      return GetAbil(type) - m_kUpgradeAbil.GetAbil(type);
  }
}
