#pragma once
// A file path of at most 259 units.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRFilePath : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6670;

  CZRFilePath();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  char16_t m_path[260] = {};
};
