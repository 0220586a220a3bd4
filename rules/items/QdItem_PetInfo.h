#pragma once
// A pet carried in an item while it is not summoned: class and level, name,
// experience, two 0..100 condition values, three time-limited skill slots and
// the values the pet unit takes over when summoned.
#include <cstdint>
#include <string>

#include "rules/items/QdItem_ExtInfo.h"

class SEnchantInfo;

#pragma pack(push, 1)
struct SClassKey {
  int32_t iClass = 0;
  int16_t nLv = 0;
};
#pragma pack(pop)
static_assert(sizeof(SClassKey) == 6);

class QdItem_PetInfo : public QdItem_ExtInfo {
 public:
  static constexpr uint8_t kType = 1;
  static constexpr uint32_t kMaxNameLength = 16;
  static constexpr uint8_t kNewMark = 0x80;
  // A slot's 25-bit minute value meaning "without end".
  static constexpr uint32_t kEndlessMinutes = 0x1FFFFFF;
  // Minutes from 1601-01-01 to 2010-04-01, the base of the slot minutes.
  static constexpr uint64_t kSlotMinuteBase = 215242560;

  uint8_t Type() const override { return kType; }
  void WriteToPacket(Kt::Stream& stream) const override;
  // Reads nothing below the smallest record; the skill slots' read answers.
  bool ReadFromPacket(Kt::Stream& stream) override;
  uint32_t MinRecordSize() const override { return 23; }
  bool CopyTo(QdItem_ExtInfo& other) const override;

  // 1 level, 2 class, 105, 4100, 4102 and 4103; another type logs and gives 0.
  int32_t GetAbil(uint16_t type) const;
  bool SetAbil(uint16_t type, int32_t value);
  bool AddAbil(uint16_t type, int32_t delta);

  const SClassKey& GetClassKey() const { return m_kClassKey; }
  void SetClassKey(const SClassKey& key) { m_kClassKey = key; }
  const std::wstring& GetName() const { return m_kName; }
  void SetName(const std::wstring& name) { m_kName = name; }
  int64_t GetExp() const { return m_i64Exp; }
  void SetExp(int64_t exp) { m_i64Exp = exp; }
  uint8_t GetMarkByte() const { return m_byMark; }
  void SetMarkByte(uint8_t mark) { m_byMark = mark; }
  uint32_t GetConditionA() const { return m_dwConditionA; }
  void SetConditionA(uint32_t word) { m_dwConditionA = word; }
  uint32_t GetConditionB() const { return m_dwConditionB; }
  void SetConditionB(uint32_t word) { m_dwConditionB = word; }
  // The two condition words are the timed values of abilities 4102, 4103.
  uint32_t GetAbil4102Time() const { return GetConditionA(); }
  uint32_t GetAbil4103Time() const { return GetConditionB(); }

  // Slot words: upper 7 bits skill index + 1 (0 = empty), lower 25 bits the
  // expiry in minutes since 2010-04-01.
  bool GetSkillSlot(uint32_t index, uint32_t& word) const;
  // A slot word that names a skill; false for an empty skill part.
  bool GetTimedSkill(uint32_t index, uint32_t& word) const {
    uint32_t held = 0;
    if (!GetSkillSlot(index, held) || (held >> 25) == 0) return false;
    word = held;
    return true;
  }
  bool SetSkillSlot(uint32_t index, uint32_t word);
  // The slot holding the skill (true), else the first empty slot met before
  // it (answering the flag passed in); false when neither exists.
  bool FindSkillSlot(uint32_t skillIndexPlusOne, uint32_t& slot, bool flag) const;

 private:
  SClassKey m_kClassKey;
  std::wstring m_kName;
  int64_t m_i64Exp = 0;
  uint8_t m_byMark = 0;
  uint32_t m_dwConditionA = 0;
  uint32_t m_dwConditionB = 0;
  int32_t m_iAbil105 = 0;
  uint8_t m_byAbil4100 = 0;
  uint32_t m_dwSkillSlot[3] = {0, 0, 0};
};

// True for a value in 0..100; otherwise, with clamp, moves it to the nearer end.
bool ClampPercent(int32_t& value, bool clamp);
// Whether a skill slot's time has passed on the game clock; unit 600,000,000
// reads the slot's minutes from 2010-04-01.
bool IsSlotTimeOver(uint32_t slotWord, uint64_t unit);
