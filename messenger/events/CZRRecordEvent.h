#pragma once
// Events whose only field is one data record, in a frame of its own.
#include <cstdint>

#include "messenger/object/CZREvent.h"

template <class Record>
class CZRRecordEvent : public CZREvent {
 public:
  CZRRecordEvent(uint32_t code, const Record* record) : CZREvent(code, 1) {
    if (record != nullptr) m_record.CopyFrom(*record);
  }

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZREvent>(encoder, buffer);
    m_record.Encode(buffer);
    return true;
  }

  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZREvent>(decoder, buffer);
    m_record.Decode(buffer);
    return decoder.IsValid();
  }

  Record m_record;
};
