#pragma once
// The common base of the units a player controls (player, pet, summoned
// unit, sub-player): learned skills, the controlled-unit flag, class and
// level changes routed through the kind, and the level limit (ability 8)
// that stands in for the level when set.
#include <cstdint>

#include "rules/skills/QdMySkill.h"
#include "rules/units/CUnit.h"
#include "rules/units/tagTypeValue.h"

class QdControlUnit : public CUnit {
 public:
  using CUnit::SetAbil;

  QdControlUnit() = default;

  // Controlled units are built by their kinds' own creation operations.
  Kt::HRESULT Create(const void* info) override;
  // True at most once per 601 ms of the system clock.
  bool CheckUpdateTime(uint32_t elapsed) override;
  // Level (1), class (2), level limit (8) and the flag (49) go to the kind's
  // operations; other types to the base.
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  void Init() override;
  int32_t GetEffectiveLevel() const override;

  // Changes class and level together; false when refused.
  virtual bool ChangeClassLevel(const tagTypeValue& key) = 0;
  virtual bool SetLevelLimit(int16_t level) = 0;

  QdMySkill& GetMySkill() { return m_kMySkill; }
  const QdMySkill& GetMySkill() const { return m_kMySkill; }
  // The controlled-unit flag (ability 49).
  bool GetControlFlag() const { return m_bControlFlag; }
  Kt::GUID GetInvenOwnerGuid() { return GetInven()->GetOwnerGuid(); }
  // What the unit's inventory sums up for each ability.
  const CAbilObject& GetAbilSum() const { return *GetInven(); }

 private:
  QdMySkill m_kMySkill;
  bool m_bControlFlag = false;
};
