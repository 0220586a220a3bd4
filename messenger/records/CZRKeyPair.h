#pragma once
// The two values naming one end of a peer-to-peer exchange. Built from
// (first, second), the second goes into word 0; on the wire word 1 goes
// first, so the pair travels in the order it was built.
#include <cstdint>

class CZRSerializableDecoder;
class CZRSerializableEncoder;

struct CZRKeyPair {
  CZRKeyPair(uint32_t first = 0, uint32_t second = 0) : m_word0(second), m_word1(first) {}

  void Encode(CZRSerializableEncoder& encoder) const;
  void Decode(CZRSerializableDecoder& decoder);
  bool operator==(const CZRKeyPair& other) const { return m_word0 == other.m_word0 && m_word1 == other.m_word1; }

  uint32_t m_word0;
  uint32_t m_word1;
};
