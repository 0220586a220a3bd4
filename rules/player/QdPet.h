#pragma once
// The unit of a pet a player calls out: a controlled unit whose class and
// level select a pet class definition, whose lasting state comes from the
// pet item, which borrows some of its owner's abilities, and which keeps an
// expiry, two timed values (abilities 4102 and 4103) with their end times
// and a clock of whole minutes. Times are seconds of the game clock.
#include <cstdint>
#include <limits>

#include "base/text/Stream.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CSkill.h"
#include "rules/units/QdControlUnit.h"

class QdBase_Item;
class QdClassPetDef;
class QdItem_PetInfo;
class QdPlayer;

// A server's saved state of a pet.
struct SPetUnitInfo {
  QdInventory kInventory;
  CSkill::CONT_COOLTIME kCoolTimes;
  int32_t iMP = -1;       // negative: ability 105 from the pet item
  Kt::Stream kSaveBlob;   // the next-minute time and the effects; empty for a new pet
};

class QdPet : public QdControlUnit {
 public:
  using CUnit::SetAbil;
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  QdPet() { InitPet(); }

  EUnitType UnitType() const override { return UT_PET; }
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  // A delta of 0 is refused; 4102 and 4103 go through SetAbil.
  bool AddAbil(uint16_t type, int32_t delta, bool eraseAtZero = false) override;
  int32_t GetAbil(uint16_t type) const override;
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  // A field that does not read keeps its value; the reading goes on.
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;
  int32_t AutoHeal(uint32_t elapsed, float rate) override;
  bool IsUsable() const override { return m_bUsable; }
  void SendBasicAbil() override;
  bool ChangeClassLevel(const tagTypeValue& key) override;
  bool SetLevelLimit(int16_t /*level*/) override { return false; }

  // Builds the pet from its item for the caller (servers).
  Kt::HRESULT Create(const void* info) override;
  Kt::HRESULT Create(const QdBase_Item& item, CUnit* caller, const SPetUnitInfo& info);
  void WriteSaveData(Kt::Stream& stream);
  // Whether a minute boundary was passed; ends the timed values whose time
  // has come.
  bool CheckTime(int64_t now);
  // Bits 0-24 the end in hours of the game clock, bits 25-31 the value.
  void SetTimedAbil4102(uint32_t packed) { SetTimedAbil(4102, packed, m_i64Abil4102EndTime); }
  void SetTimedAbil4103(uint32_t packed) { SetTimedAbil(4103, packed, m_i64Abil4103EndTime); }
  void SetOwner(CUnit* unit);
  QdPlayer* GetOwner() const { return m_pkOwner; }
  bool RefreshClassDef();
  void ApplyClassDef(const QdClassPetDef& def);
  int64_t GetNextMinuteTime() const { return m_i64NextMinuteTime; }
  int64_t GetExpireTime() const { return m_i64ExpireTime; }
  void SetExpireTime(int64_t time) { m_i64ExpireTime = time; }
  int64_t GetAbil4102EndTime() const { return m_i64Abil4102EndTime; }
  int64_t GetAbil4103EndTime() const { return m_i64Abil4103EndTime; }
  uint8_t GetPetType() const { return m_byPetType; }

  static int64_t NowSeconds();

 private:
  void InitPet();
  void SetTimedAbil(uint16_t type, uint32_t packed, int64_t& endTime);
  // Learns the skill row of the class at the pet's level (the greatest
  // level not above it), with the item's timed slots when given.
  void LearnLevelSkills(const QdClassPetDef& def, const QdItem_PetInfo* info);
  int32_t OwnerBorrowed(uint16_t type) const;

  int64_t m_i64ExpireTime = kNever;
  int64_t m_i64Abil4102EndTime = 0;
  int64_t m_i64Abil4103EndTime = 0;
  int64_t m_i64NextMinuteTime = 0;
  uint8_t m_byPetType = 0;
  bool m_bUsable = false;
  QdPlayer* m_pkOwner = nullptr;
};
