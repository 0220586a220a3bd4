#pragma once
// A server's address text and port.
#include <cstdint>

#include "messenger/text/CZRHeapText.h"

class CZRServerAddress {
 public:
  void SetText(const char16_t* text) { m_address.Set(text); }
  CZRHeapText<32> GetText() const { return m_address; }
  const char16_t* GetTextPointer() const { return m_address.GetText(); }
  CZRHeapText<32>& GetAddress() { return m_address; }
  uint16_t GetPort() const { return m_port; }
  void SetPort(uint16_t port) { m_port = port; }

 private:
  CZRHeapText<32> m_address;
  uint16_t m_port = 0;
};
