#pragma once
// What the item and skill rules ask of a unit. The unit kinds implement it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "rules/units/CAbilObject.h"

class QdInventory;

// The unit's state record: a mode, and one entry naming what holds the unit
// in its state.
struct SUnitStateRecord {
  int32_t iMode = 0;
  Kt::GUID kGuid;
  int32_t iKind = 0;  // 6: the unit is down
  int32_t iValue = 0;
};

// Unit types; a kind's type may carry the bits of the kind it extends.
enum EUnitType : uint32_t {
  UT_PLAYER = 0x1,
  UT_MONSTER = 0x2,
  UT_GROUNDBOX = 0x4,
  UT_PET = 0x8,
  UT_NPC = 0x10,
  UT_BOSSMONSTER = 0x22,
  UT_SUMMONED = 0x40,
  UT_ENTITY = 0x100,
  UT_OBJECT = 0x200,
  UT_MYHOME = 0x800,
  UT_SUB_PLAYER = 0x1000,
  UT_CUSTOM_UNIT = 0x2000,
};

class CUnit : public CAbilObject {
 public:
  using CAbilObject::SetAbil;

  virtual const Kt::GUID& GetID() const = 0;
  virtual EUnitType UnitType() const = 0;
  virtual const std::wstring& GetName() const = 0;
  // The unit that owns or summoned this one, else the unit itself.
  virtual const Kt::GUID& GetCaller() const = 0;
  // Null when the unit carries no inventory.
  virtual QdInventory* GetInven() = 0;

  // Stores an ability with the unit's side effects and reports the change.
  virtual bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) = 0;
  // The unit's own random draw.
  virtual int32_t Random() = 0;
  // Tells the unit's player a numbered warning text; nothing for other units.
  virtual void SendWarnMessage(int32_t textNo, uint8_t value) = 0;
  // Rated forms of a calculated ability's family; flags bit 1 counts the
  // unit's own abilities, bit 4 those of its inventory.
  virtual int32_t ApplyRate(uint16_t type, int32_t value, uint32_t flags) = 0;
  virtual int32_t ApplyAddAndRate(uint16_t type, int32_t value, uint32_t flags) = 0;

  // The unit's state word (bit flags).
  virtual uint32_t GetState() const = 0;
  // Removes the unit's effects of the kinds the three options name.
  virtual void ClearEffects(int32_t first, int32_t second, int32_t third) = 0;
  // Adds (or takes) the flag's count within a counted ability.
  virtual bool AddCountAbil(uint16_t type, int32_t flag, bool add, int32_t sendFlags) = 0;
  virtual int32_t GetLevel() const { return GetAbil(1); }
  virtual int32_t GetClass() const { return GetAbil(2); }
  // The player a sub-player belongs to; null for every other unit.
  virtual CUnit* GetCallerUnit() const { return nullptr; }
  // Whether the unit's quest record has the quest in progress; units without
  // quests have none.
  virtual bool IsIngQuest(int32_t /*questNo*/) const { return false; }

  // Every bit of the mask is in the unit's type: a boss is also a monster.
  bool IsUnitType(uint32_t mask) const { return (UnitType() & mask) == mask; }
  // Every bit of the mask is in the unit's state word.
  bool HasState(uint32_t mask) const { return (GetState() & mask) == mask; }

  SUnitStateRecord& GetStateRecord() { return m_kStateRecord; }
  const SUnitStateRecord& GetStateRecord() const { return m_kStateRecord; }
  int32_t GetLinkValue() const { return m_iLinkValue; }
  void SetLinkValue(int32_t value) { m_iLinkValue = value; }
  void SetLinkValue2(int32_t value) { m_iLinkValue2 = value; }
  int32_t GetLinkValue2() const { return m_iLinkValue2; }

 private:
  SUnitStateRecord m_kStateRecord;
  int32_t m_iLinkValue = 0;
  int32_t m_iLinkValue2 = 0;
};
