#pragma once
// A second character that belongs to a player and acts beside it: a
// controlled unit of class 10000 that reads almost every ability from its
// owner and writes almost every ability into its owner, so that the two
// share hit points, stats and learned skills.
#include <cstdint>

#include "rules/units/QdControlUnit.h"

class QdPlayer;

class QdSubPlayer : public QdControlUnit {
 public:
  using CUnit::SetAbil;
  static constexpr int32_t kClass = 10000;

  EUnitType UnitType() const override { return UT_SUB_PLAYER; }
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  // A delta of 0 is refused; others add in the sub-player's own container.
  bool AddAbil(uint16_t type, int32_t delta, bool eraseAtZero = false) override;
  int32_t GetAbil(uint16_t type) const override;
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  // Stops at the first field that does not read whole. Ability 505 read
  // from the record goes through SetAbil, so with an owner linked it is
  // stored on the owner.
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;
  void SendBasicAbil() override {}
  bool ChangeClassLevel(const tagTypeValue& /*key*/) override { return true; }
  bool SetLevelLimit(int16_t /*level*/) override { return true; }
  CUnit* GetCallerUnit() const override;

  Kt::HRESULT Create(const void* owner) override;
  Kt::HRESULT Create(QdPlayer* owner);
  void SetOwner(CUnit* unit);
  QdPlayer* GetOwner() const { return m_pkOwner; }
  // The owner's learned skills when an owner is set.
  QdMySkill& GetMySkill();
  bool RefreshClassDef() { return true; }

 private:
  QdPlayer* m_pkOwner = nullptr;
};
