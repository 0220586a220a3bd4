/*
 * Turns single ability changes into the joint class and level call of the kind, and paces updates
 * by the system clock, not by the argument.
 */
#include "rules/units/QdControlUnit.h"

#include "base/util/Clock.h"

Kt::HRESULT QdControlUnit::Create(const void* /*info*/) { return Kt::E_FAIL; }

bool QdControlUnit::CheckUpdateTime(uint32_t /*elapsed*/) {
  const uint32_t now = Kt::TimeGetTime();
  if (now - m_iCheckTime <= 600) return false;
  m_iCheckTime = now;
  return true;
}

bool QdControlUnit::SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) {
  switch (type) {
    // The other half comes from the present abilities: at class 3 and level 10, a new level of 11
    // asks for class 3, level 11.
    case 1: return ChangeClassLevel(tagTypeValue{GetAbil(2), static_cast<int16_t>(value)});
    case 2: return ChangeClassLevel(tagTypeValue{value, static_cast<int16_t>(GetAbil(1))});
    case 8: return SetLevelLimit(static_cast<int16_t>(value));
    case 49:
      m_bControlFlag = static_cast<uint8_t>(value) != 0;
      return true;
    default: return CUnit::SetAbil(type, value, send, broadcast);
  }
}

void QdControlUnit::Init() {
  CUnit::Init();
  m_kMySkill.Clear();
  m_bControlFlag = false;
}

int32_t QdControlUnit::GetEffectiveLevel() const {
  // The limit replaces the level even when it is higher: limit 50 and level 30 give 50.
  const int32_t limit = GetAbil(8);
  return limit >= 1 ? limit : GetAbil(1);
}
