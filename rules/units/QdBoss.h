#pragma once
// A boss monster: a monster with four abilities of its own, a table of ten
// values, and a second question to its definition for a type as asked.
#include <cstdint>

#include "rules/units/QdMonster.h"

class QdBoss : public QdMonster {
 public:
  EUnitType UnitType() const override { return UT_BOSSMONSTER; }
  using QdMonster::SetAbil;
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  void Init() override;
  int32_t GetAbil(uint16_t type) const override;

  // Indexes 0 to 9; others are refused (false) or read as 0.
  bool SetBossValue(int32_t index, int32_t value);
  int32_t GetBossValue(int32_t index) const;

 private:
  // The member holding one of the boss's own abilities; null for others.
  int32_t* OwnAbil(uint16_t type);

  int32_t m_iAbil6001 = 0;
  int32_t m_iAbil6003 = 0;
  int32_t m_iAbil6004 = 0;
  int32_t m_iAbil6005 = 0;
  int32_t m_aiBossValue[10] = {};
};
