/*
 * Packs a pet's state into an item extension, streams it field by field and serves part of it by
 * ability number. Condition words and skill slots share one layout, a 7-bit value above 25 lower
 * bits, which the helpers here split and rebuild. AddAbil reads through GetAbil and stores through
 * SetAbil, so the range rules sit in SetAbil alone.
 */
#include "rules/items/QdItem_PetInfo.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr uint32_t kSlotMinuteMask = 0x1FFFFFF;
constexpr uint64_t kMinuteUnit = 600000000;

int32_t UpperSeven(uint32_t word) { return static_cast<int32_t>(word >> 25); }
// The value must lie in 0..127, since higher bits are shifted out. SetAbil clamps to 0..100 before
// it calls this.
uint32_t WithUpperSeven(uint32_t word, int32_t value) {
  return (word & kSlotMinuteMask) | static_cast<uint32_t>(value) << 25;
}

}  // namespace

void QdItem_PetInfo::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_kClassKey);
  stream.Push(m_kName);
  stream.Push(m_i64Exp);
  stream.Push(m_byMark);
  stream.Push(m_dwConditionA);
  stream.Push(m_dwConditionB);
  stream.Push(m_iAbil105);
  stream.Push(m_byAbil4100);
  stream.Push(m_dwSkillSlot);
}

bool QdItem_PetInfo::ReadFromPacket(Kt::Stream& stream) {
  if (stream.RemainSize() < MinRecordSize()) return false;
  // Cleared only after the size check, so a record below the minimum leaves the whole pet as it
  // was.
  m_byMark = 0;
  // Every field is tried; only the last read answers.
  stream.Pop(m_kClassKey);
  stream.Pop(m_kName, kMaxNameLength);
  stream.Pop(m_i64Exp);
  stream.Pop(m_byMark);
  stream.Pop(m_dwConditionA);
  stream.Pop(m_dwConditionB);
  stream.Pop(m_iAbil105);
  stream.Pop(m_byAbil4100);
  return stream.Pop(m_dwSkillSlot);
}

bool QdItem_PetInfo::CopyTo(QdItem_ExtInfo& other) const {
  auto* pet = dynamic_cast<QdItem_PetInfo*>(&other);
  if (pet == nullptr) return false;
  *pet = *this;
  return true;
}

int32_t QdItem_PetInfo::GetAbil(uint16_t type) const {
  switch (type) {
    case 1: return m_kClassKey.nLv;
    case 2: return m_kClassKey.iClass;
    case 105: return m_iAbil105;
    case 4100: return m_byAbil4100;
    case 4102: return UpperSeven(m_dwConditionA);
    case 4103: return UpperSeven(m_dwConditionB);
    default:
      rulelog::VerifyInfo(0, "QdItem_PetInfo::GetAbil", __LINE__, L"Type<" + std::to_wstring(type) + L"> Error");
      return 0;
  }
}

bool QdItem_PetInfo::SetAbil(uint16_t type, int32_t value) {
  switch (type) {
    case 1:
      if (value < 1 || value > 32767) return false;
      m_kClassKey.nLv = static_cast<int16_t>(value);
      return true;
    case 2:
      m_kClassKey.iClass = value;
      return true;
    case 105:
      if (value == m_iAbil105) return false;
      m_iAbil105 = value;
      return true;
    case 4100:
      if (value < 0 || value > 127) return false;
      m_byAbil4100 = static_cast<uint8_t>(value);
      return true;
    case 4102:
    case 4103: {
      // The clamp's answer is ignored: 130 is stored as 100 and still answers true, whereas types
      // 1 and 4100 refuse a value out of range. The word's lower 25 bits are kept.
      ClampPercent(value, true);
      uint32_t& word = type == 4102 ? m_dwConditionA : m_dwConditionB;
      word = WithUpperSeven(word, value);
      return true;
    }
    default:
      return false;
  }
}

bool QdItem_PetInfo::AddAbil(uint16_t type, int32_t delta) {
  if (type == 1 || type == 2 || type == 4100) {
    rulelog::VerifyInfo(0, "QdItem_PetInfo::AddAbil", __LINE__,
                        L"Not Use This Type<" + std::to_wstring(type) + L">");
    return false;
  }
  // Wrapping add: a delta can never overflow the sum.
  const uint32_t sum = static_cast<uint32_t>(GetAbil(type)) + static_cast<uint32_t>(delta);
  // With 4102 at 95, a delta of 10 gives 105, which is stored as 100. An unknown type is logged by
  // GetAbil and refused here.
  return SetAbil(type, static_cast<int32_t>(sum));
}

bool QdItem_PetInfo::GetSkillSlot(uint32_t index, uint32_t& word) const {
  if (index > 2 || m_dwSkillSlot[index] == 0) return false;
  word = m_dwSkillSlot[index];
  return true;
}

bool QdItem_PetInfo::SetSkillSlot(uint32_t index, uint32_t word) {
  if (index > 2) return false;
  m_dwSkillSlot[index] = word;
  return true;
}

bool QdItem_PetInfo::FindSkillSlot(uint32_t skillIndexPlusOne, uint32_t& slot, bool flag) const {
  // The scan ends at the first empty slot. With skills 3, 0, 5 a search for 5 sets slot to 1 and
  // answers the flag, so slot is written even when the answer is false.
  for (uint32_t i = 0; i < 3; ++i) {
    const uint32_t skill = m_dwSkillSlot[i] >> 25;
    if (skill == skillIndexPlusOne) {
      slot = i;
      return true;
    }
    if (skill == 0) {
      slot = i;
      return flag;
    }
  }
  return false;
}

bool ClampPercent(int32_t& value, bool clamp) {
  if (value >= 0 && value <= 100) return true;
  if (clamp) value = value < 0 ? 0 : 100;
  return false;
}

bool IsSlotTimeOver(uint32_t slotWord, uint64_t unit) {
  const uint64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(unit);
  const uint64_t minutes = slotWord & kSlotMinuteMask;
  // In this unit the clock counts from 1601, so the base is added to the slot's minutes: a slot
  // holding 60 is over once the clock reads 215242620, that minute included. In another unit the
  // stored number is compared as it stands.
  if (unit == kMinuteUnit) return now >= minutes + QdItem_PetInfo::kSlotMinuteBase;
  return now >= minutes;
}
