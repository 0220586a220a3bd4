/*
 * Keeps an item's fields, its state and the extension object that the state calls for, and turns
 * them into a packet record and back. Copying, clearing and reading set the state through State,
 * which creates or drops the extension, so it has to run before extension contents are copied or
 * read. A time limit has no stored end: it is worked out from the creation date, unit and period
 * and held against the game clock.
 */
#include "rules/items/QdBase_Item.h"

#include <new>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/TimeUnits.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint64_t kSecondUnit = 10000000;

Kt::PackedTime GameClockDate() {
  return Kt::PackedTime(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp());
}

int64_t UseTimeUnitSeconds(uint32_t unit) {
  switch (unit) {
    case 0: return 60;
    case 1: return 3600;
    case 2: return 86400;
    // Any other unit adds nothing, so a limit that carries one ends at the creation date itself.
    default: return 0;
  }
}

}  // namespace

QdBase_Item::QdBase_Item() : m_kGuid(Kt::GUID::Create()), m_kCreateDate(GameClockDate()) {}

QdBase_Item::QdBase_Item(Cleared) {}

QdBase_Item::QdBase_Item(const QdBase_Item& other)
    : QdItemExtendDataMgr(other),
      m_kGuid(other.m_kGuid),
      m_iItemNo(other.m_iItemNo),
      m_wCount(other.m_wCount),
      m_kEnchantInfo(other.m_kEnchantInfo),
      m_kCreateDate(other.m_kCreateDate) {
  // State has to come first, as it creates the extension that the next line copies into. If that
  // allocation fails, the copy has the state but no extension.
  State(other.m_byState);
  if (other.m_pkExtInfo && m_pkExtInfo) other.m_pkExtInfo->CopyTo(*m_pkExtInfo);
}

QdBase_Item& QdBase_Item::operator=(const QdBase_Item& other) {
  if (this == &other) return *this;
  QdItemExtendDataMgr::operator=(other);
  m_kGuid = other.m_kGuid;
  m_iItemNo = other.m_iItemNo;
  m_wCount = other.m_wCount;
  m_kEnchantInfo = other.m_kEnchantInfo;
  m_kCreateDate = other.m_kCreateDate;
  State(other.m_byState);
  if (other.m_pkExtInfo && m_pkExtInfo) other.m_pkExtInfo->CopyTo(*m_pkExtInfo);
  return *this;
}

QdBase_Item::~QdBase_Item() = default;

bool QdBase_Item::operator==(const QdBase_Item& other) const {
  return IsSubsetOf(other) && m_kGuid == other.m_kGuid && m_iItemNo == other.m_iItemNo &&
         m_wCount == other.m_wCount && m_kEnchantInfo == other.m_kEnchantInfo && m_byState == other.m_byState &&
         m_kCreateDate == other.m_kCreateDate;
}

void QdBase_Item::Clear() {
  m_kGuid.Clear();
  m_iItemNo = 0;
  m_wCount = 0;
  m_kEnchantInfo.Clear();
  State(kStateNone);
  m_kCreateDate.Clear();
  ClearExtendData();
}

bool QdBase_Item::State(uint8_t state) {
  m_byState = state;
  // An extension of the right type stays with its contents. The state is already changed at this
  // point, also when the allocation below fails and false is returned.
  if (m_pkExtInfo && m_pkExtInfo->Type() == state) return true;
  m_pkExtInfo.reset();
  if (state != kStatePet) return true;
  m_pkExtInfo.reset(new (std::nothrow) QdItem_PetInfo);
  if (m_pkExtInfo) return true;
  rulelog::VerifyInfo(0, "QdBase_Item::State", __LINE__, L"Memory Error");
  return false;
}

bool QdBase_Item::GetExtInfo(QdItem_PetInfo*& out) const {
  out = dynamic_cast<QdItem_PetInfo*>(m_pkExtInfo.get());
  return out != nullptr;
}

bool QdBase_Item::SetUseTime(uint32_t unit, uint32_t period) {
  if (unit > 2) return false;
  m_kEnchantInfo.SetTimeLimit(true);
  m_kEnchantInfo.SetExpired(false);
  m_kEnchantInfo.SetUseTimeUnit(unit);
  m_kEnchantInfo.SetUseTimePeriod(period);
  // The period runs from the creation date, so starting a limit moves that date to now;
  // QdCompInventory::Compare can then take the item for another one.
  m_kCreateDate = GameClockDate();
  return true;
}

// Period 3 in unit 1 adds 3 * 3600 = 10800 seconds to the creation time. A date that cannot be
// converted gives 0, just as a missing limit does.
int64_t QdBase_Item::GetUseExpireTime() const {
  if (!m_kEnchantInfo.IsTimeLimit()) return 0;
  uint64_t created = 0;
  if (!SystemTimeToTimeUnits(m_kCreateDate.ToSystemTime(), created, kSecondUnit)) return 0;
  return static_cast<int64_t>(created) +
         m_kEnchantInfo.GetUseTimePeriod() * UseTimeUnitSeconds(m_kEnchantInfo.GetUseTimeUnit());
}

int64_t QdBase_Item::GetUseTimeLeft() const {
  const int64_t expire = GetUseExpireTime();
  if (expire <= 0) return 0;
  return expire - Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kSecondUnit);
}

// The limit is tested first because GetUseTimeLeft gives 0 for an unlimited item too, which would
// read as over.
bool QdBase_Item::IsUseTimeOver() const { return m_kEnchantInfo.IsTimeLimit() && GetUseTimeLeft() <= 0; }

uint8_t QdBase_Item::WriteFlag() const {
  uint8_t flag = 0;
  if (!m_kEnchantInfo.IsEmpty()) flag |= tagItemWriteFlag::kEnchant;
  if (!IsEmptyExtendData()) flag |= tagItemWriteFlag::kExtendData;
  if (m_pkExtInfo) flag |= tagItemWriteFlag::kExtInfo;
  return flag;
}

void QdBase_Item::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_kGuid);
  stream.Push(m_iItemNo);
  stream.Push(m_wCount);
  stream.Push(m_byState);
  stream.Push(m_kCreateDate);
  uint8_t flag = WriteFlag();
  // The place of the flag byte is kept so that it can be corrected later. When the extension does
  // not match the state, 0x13 becomes 0x03 and the reader does not look for a block that was not
  // pushed.
  const uint32_t flagPos = stream.WrPos();
  stream.Push(flag);
  if (flag & tagItemWriteFlag::kEnchant) stream.Push(m_kEnchantInfo);
  if (flag & tagItemWriteFlag::kExtInfo) {
    if (m_pkExtInfo->Type() == m_byState) {
      m_pkExtInfo->WriteToPacket(stream);
    } else {
      rulelog::VerifyInfo(1, "tagItemWriteFlag::WriteToPacket", __LINE__,
                          L"Critical Error!!! pkExtInfo Type<" + std::to_wstring(m_pkExtInfo->Type()) +
                              L"> different State<" + std::to_wstring(m_byState) + L">");
      flag &= ~tagItemWriteFlag::kExtInfo;
      stream.ModifyData(flagPos, &flag, sizeof(flag));
    }
  }
  if (flag & tagItemWriteFlag::kExtendData) QdItemExtendDataMgr::WriteToPacket(stream);
}

bool QdBase_Item::ReadFromPacket(Kt::Stream& stream) {
  // A block missing from the record leaves its field alone, so values from an earlier use have to
  // go first.
  Clear();
  uint8_t state = 0;
  if (!stream.Pop(m_kGuid) || !stream.Pop(m_iItemNo) || !stream.Pop(m_wCount) || !stream.Pop(state) ||
      !stream.Pop(m_kCreateDate)) {
    return false;
  }
  State(state);
  uint8_t flag = 0;
  stream.Pop(flag);
  // A cut enchant block, extension or list leaves the item as far as it was
  // read; only a missing extension for the state refuses the record.
  if (flag & tagItemWriteFlag::kEnchant) stream.Pop(m_kEnchantInfo);
  if (flag & tagItemWriteFlag::kExtInfo) {
    // The state read above decides whether there is an extension; without one nothing here can
    // take the block off the stream.
    if (!m_pkExtInfo) return false;
    m_pkExtInfo->ReadFromPacket(stream);
  }
  if (flag & tagItemWriteFlag::kExtendData) QdItemExtendDataMgr::ReadFromPacket(stream);
  return true;
}

void QdBase_Item::Swap(QdBase_Item& other) {
  SwapExtendData(other);
  std::swap(m_kGuid, other.m_kGuid);
  std::swap(m_iItemNo, other.m_iItemNo);
  std::swap(m_wCount, other.m_wCount);
  std::swap(m_kEnchantInfo, other.m_kEnchantInfo);
  std::swap(m_kCreateDate, other.m_kCreateDate);
  // Swapped directly, together with the extension, because State would create or drop extensions
  // on the way.
  std::swap(m_byState, other.m_byState);
  m_pkExtInfo.swap(other.m_pkExtInfo);
}

// For example 408 is 3 * 128 + 24: the low 7 bits give year 2000 + 24, the next 4 give month 3,
// and the remaining fields are 0.
Kt::TimeStamp UnpackDate32(uint32_t packed) {
  Kt::TimeStamp stamp;
  stamp.year = static_cast<int16_t>((packed & 0x7F) + 2000);
  stamp.month = static_cast<int16_t>(packed >> 7 & 0xF);
  stamp.day = static_cast<int16_t>(packed >> 11 & 0x1F);
  stamp.hour = static_cast<int16_t>(packed >> 16 & 0x1F);
  stamp.minute = static_cast<int16_t>(packed >> 21 & 0x3F);
  return stamp;
}
