#pragma once
// A user named by one 32-bit value and a 64-bit key, as search results and
// guild records hand it out: (value, key's high half, key's low half).
#include <cstdint>

struct CZRUserRef {
  CZRUserRef(uint32_t value, uint64_t key)
      : m_value(value), m_keyHigh(static_cast<uint32_t>(key >> 32)), m_keyLow(static_cast<uint32_t>(key)) {}

  bool operator==(const CZRUserRef& other) const {
    return m_value == other.m_value && m_keyHigh == other.m_keyHigh && m_keyLow == other.m_keyLow;
  }
  bool operator!=(const CZRUserRef& other) const { return !(*this == other); }

  uint32_t m_value;
  uint32_t m_keyHigh;
  uint32_t m_keyLow;
};
