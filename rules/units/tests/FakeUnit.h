#pragma once
// A unit for the tests of the rules: its abilities (stored as they are, none
// computed) and type are what a test sets; its rated forms answer value +
// type (doubled for the add-and-rate form) so that each step of a
// computation shows. Its caller unit, guild, party and couple, quests in
// progress and cleared-effect count are what a test sets or reads.
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "rules/units/CUnit.h"

class FakeUnit : public CUnit {
 public:
  explicit FakeUnit(EUnitType type = UT_PLAYER, const std::wstring& name = L"") : type_(type) {
    Kt::GUID guid;
    guid.Generate();
    SetID(guid);
    SetName(name);
  }
  Kt::HRESULT Create(const void*) override { return Kt::E_FAIL; }
  EUnitType UnitType() const override { return type_; }
  bool CheckUpdateTime(uint32_t) override { return true; }
  // Plain stored abilities: nothing computed, nothing reported.
  int32_t GetAbil(uint16_t type) const override { return CAbilObject::GetAbil(type); }
  bool SetAbil(uint16_t type, int32_t value, bool, bool) override { return CAbilObject::SetAbil(type, value); }
  int32_t ApplyRate(uint16_t type, int32_t value, uint32_t flags) override {
    lastFlags = flags;
    return value + type;
  }
  int32_t ApplyAddAndRate(uint16_t type, int32_t value, uint32_t) override { return value * 2 + type; }
  void ClearEffect(bool, bool, bool) override { ++clearedEffects; }
  // Counts the flag into the ability as a plain sum.
  void AddCountAbil(uint16_t type, int32_t flag, bool add, int32_t) override {
    CAbilObject::AddAbil(type, add ? flag : -flag);
  }
  CUnit* GetCallerUnit() const override { return callerUnit; }
  bool IsIngQuest(int32_t questNo) const override { return questsInProgress.count(questNo) != 0; }
  const Kt::GUID& GetGuildGuid() const override { return guild; }
  const Kt::GUID& GetCoupleGuid() const override { return couple; }
  const Kt::GUID& GetPartyGuid() const override { return party; }

  uint32_t lastFlags = 0;
  int clearedEffects = 0;
  CUnit* callerUnit = nullptr;
  std::set<int32_t> questsInProgress;
  Kt::GUID guild;
  Kt::GUID couple;
  Kt::GUID party;

 private:
  EUnitType type_;
};
