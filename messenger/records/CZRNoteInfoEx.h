#pragma once
// A long note text of at most 32,767 units, held on the heap.
#include <cstdint>

#include "messenger/object/CZRSerializable.h"
#include "messenger/text/CZRHeapText.h"

class CZRNoteInfoEx : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6E65;

  CZRNoteInfoEx();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  CZRHeapText<32768> m_text;
};
