#pragma once
// The definition of one effect number: type, tick interval, duration, the
// values its action argument may take, and its abilities.
#include <cstdint>
#include <set>
#include <string>

#include "rules/units/CAbilObject.h"

class CEffectDef : public CAbilObject {
 public:
  int32_t GetAbil(uint16_t type) const override;

  int32_t GetDurationTime() const { return m_iDurationTime; }
  int16_t GetInterval() const { return m_sInterval; }
  // 0 and any value when no values are listed pass.
  bool IsAllowedValue(int32_t value) const;
  void AddAllowedValue(int32_t value) { m_kAllowedValues.insert(value); }

  static bool Is64BitAbil(uint16_t type) {
    return type == 512 || type == 513 || type == 567 || type == 2024 || type == 3033;
  }

  int32_t m_iEffectNo = 0;
  int32_t m_iParam = 0;
  std::wstring m_kText;
  int16_t m_sType = 0;
  int16_t m_sInterval = 0;
  int32_t m_iDurationTime = 0;
  uint8_t m_byFlag = 0;
  std::set<int32_t> m_kAllowedValues;
};
