#pragma once
// The key of one friend entry: a user ID code and four values, written in
// that order. The friend requests address a friend by it.
#include <cstdint>

class CZRSerializableDecoder;
class CZRSerializableEncoder;

struct CZRFriendKey {
  // Bytes on the wire: the user ID code and four values.
  static constexpr uint32_t kWireSize = 24;

  void Encode(CZRSerializableEncoder& encoder) const;
  void Decode(CZRSerializableDecoder& decoder);

  uint64_t m_userCode = 0;
  uint32_t m_values[4] = {};
};
