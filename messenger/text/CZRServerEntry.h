#pragma once
// One entry of the server lists: two values and a server address. It has no
// frame of its own; the server-list requests write it field by field.
#include <cstdint>

#include "messenger/text/CZRServerAddress.h"

class CZRServerEntry {
 public:
  uint32_t GetFirstValue() const { return m_firstValue; }
  void SetFirstValue(uint32_t value) { m_firstValue = value; }
  uint32_t GetSecondValue() const { return m_secondValue; }
  void SetSecondValue(uint32_t value) { m_secondValue = value; }
  CZRServerAddress GetAddress() const { return m_address; }
  void SetAddressText(const char16_t* text) { m_address.SetText(text); }
  void SetPort(uint16_t port) { m_address.SetPort(port); }

 private:
  uint32_t m_firstValue = 0;
  uint32_t m_secondValue = 0;
  CZRServerAddress m_address;
};
