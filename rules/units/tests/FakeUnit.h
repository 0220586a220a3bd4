#pragma once
// A unit for the tests of the rules: its abilities and type are what a test
// sets; its rated forms answer value + type (doubled for the add-and-rate form)
// so that each step of a computation shows. Its state word, caller unit,
// quests in progress and cleared-effect count are what a test sets or reads.
#include <set>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/units/CUnit.h"

class FakeUnit : public CUnit {
 public:
  explicit FakeUnit(EUnitType type = UT_PLAYER, std::wstring name = L"") : type_(type), name_(std::move(name)) {
    guid_.Generate();
  }
  const Kt::GUID& GetID() const override { return guid_; }
  EUnitType UnitType() const override { return type_; }
  const std::wstring& GetName() const override { return name_; }
  const Kt::GUID& GetCaller() const override { return guid_; }
  QdInventory* GetInven() override { return nullptr; }
  bool SetAbil(uint16_t type, int32_t value, bool, bool) override { return CAbilObject::SetAbil(type, value); }
  int32_t Random() override { return 0; }
  void SendWarnMessage(int32_t, uint8_t) override {}
  int32_t ApplyRate(uint16_t type, int32_t value, uint32_t flags) override {
    lastFlags = flags;
    return value + type;
  }
  int32_t ApplyAddAndRate(uint16_t type, int32_t value, uint32_t) override { return value * 2 + type; }
  uint32_t GetState() const override { return state; }
  void ClearEffects(int32_t, int32_t, int32_t) override { ++clearedEffects; }
  // Counts the flag into the ability as a plain sum.
  bool AddCountAbil(uint16_t type, int32_t flag, bool add, int32_t) override {
    return CAbilObject::AddAbil(type, add ? flag : -flag);
  }
  CUnit* GetCallerUnit() const override { return callerUnit; }
  bool IsIngQuest(int32_t questNo) const override { return questsInProgress.count(questNo) != 0; }

  uint32_t lastFlags = 0;
  uint32_t state = 0;
  int clearedEffects = 0;
  CUnit* callerUnit = nullptr;
  std::set<int32_t> questsInProgress;

 private:
  EUnitType type_;
  Kt::GUID guid_;
  std::wstring name_;
};
