#pragma once
// A general session: its type (1 chat, 2 file upload, 3 file download,
// 4 whiteboard), the game and virtual-user key values and its state.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"

class CZRSessionInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7369;

  CZRSessionInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_sessionType = 0;
  uint32_t m_firstKey = 0;
  uint32_t m_secondKey = 0;
  uint32_t m_flag4 = 0;
  uint32_t m_value5 = 0;
  uint32_t m_value6 = 0;
  uint64_t m_value7 = 0;
  uint64_t m_value8 = 0;
  uint32_t m_value9 = 0;
  uint32_t m_value10 = 0;
  uint32_t m_kind = 0;
  uint32_t m_value12 = 0;
};
