#pragma once
// A user named by user ID code and two values, written in that order. The
// plain session requests address their users by it.
#include <cstdint>

class CZRSerializableDecoder;
class CZRSerializableEncoder;

struct CZRShortUserKey {
  // Bytes on the wire: the user ID code and two values.
  static constexpr uint32_t kWireSize = 16;

  void Encode(CZRSerializableEncoder& encoder) const;
  void Decode(CZRSerializableDecoder& decoder);

  uint64_t m_userCode = 0;
  uint32_t m_values[2] = {};
};
