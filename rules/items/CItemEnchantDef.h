#pragma once
// The definition of one enchant type at one level, with its abilities.
#include <cstdint>

#include "rules/tables/TableKeys.h"
#include "rules/units/CAbilObject.h"

class CItemEnchantDef : public CAbilObject {
 public:
  virtual void SetEnchantType(int32_t type) { m_iType = type; }
  virtual int32_t GetEnchantType() const { return m_iType; }
  virtual void SetEnchantLevel(int32_t level) { m_iLv = level; }
  virtual int32_t GetEnchantLevel() const { return m_iLv; }
  virtual void SetValue(int32_t value) { m_iValue = value; }
  virtual int32_t GetValue() const { return m_iValue; }

  tagItemEnchantKey GetKey() const {
    tagItemEnchantKey key;
    key.type = m_iType;
    key.level = static_cast<uint8_t>(m_iLv);
    return key;
  }

 private:
  int32_t m_iType = 0;
  int32_t m_iLv = 0;
  int32_t m_iValue = 0;
};
