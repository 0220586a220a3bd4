#pragma once
// A report message. Its tag is shared with the chat-room record. The two
// long texts are held on the heap.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/text/CZRHeapText.h"

class CZRReportInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x7269;

  CZRReportInfo();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_flag1 = 0;
  uint32_t m_flag2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  char16_t m_text5[32] = {};
  CZRHeapText<4000> m_longText;
  CZRHeapText<20000> m_longestText;
};
