#pragma once
// Events of one session, room or channel: the serial key travels first and
// is what GetSerialKey returns.
#include <cstdint>
#include <vector>

#include "messenger/object/CZREvent.h"
#include "messenger/object/ZRList.h"

class CZRKeyedEvent : public CZREvent {
 public:
  CZRKeyedEvent(uint32_t code, uint32_t serialKey);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  uint32_t GetSerialKey() const override { return m_serialKey; }

  uint32_t m_serialKey;

 protected:
  // The event part, then the key as the event's own first field: the key is
  // no base part, so a mode-2 frame nests only the event part.
  void EncodeKey(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const;
  void DecodeKey(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer);
};

// The key, then one record.
template <class Record>
class CZRKeyedRecordEvent : public CZRKeyedEvent {
 public:
  CZRKeyedRecordEvent(uint32_t code, uint32_t serialKey, const Record* record) : CZRKeyedEvent(code, serialKey) {
    if (record != nullptr) m_record.CopyFrom(*record);
  }

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeKey(encoder, buffer);
    m_record.Encode(buffer);
    return true;
  }

  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeKey(decoder, buffer);
    m_record.Decode(buffer);
    return decoder.IsValid();
  }

  Record m_record;
};

// The key, then two records.
template <class First, class Second>
class CZRKeyedPairEvent : public CZRKeyedEvent {
 public:
  CZRKeyedPairEvent(uint32_t code, uint32_t serialKey, const First* first, const Second* second)
      : CZRKeyedEvent(code, serialKey) {
    if (first != nullptr) m_first.CopyFrom(*first);
    if (second != nullptr) m_second.CopyFrom(*second);
  }

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeKey(encoder, buffer);
    m_first.Encode(buffer);
    m_second.Encode(buffer);
    return true;
  }

  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeKey(decoder, buffer);
    m_first.Decode(buffer);
    m_second.Decode(buffer);
    return decoder.IsValid();
  }

  First m_first;
  Second m_second;
};

// The key, then a list of records, read with the bounded list reader.
template <class Record>
class CZRKeyedListEvent : public CZRKeyedEvent {
 public:
  CZRKeyedListEvent(uint32_t code, uint32_t serialKey, const std::vector<Record>& list)
      : CZRKeyedEvent(code, serialKey), m_list(list) {}

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeKey(encoder, buffer);
    EncodeZRList(encoder, buffer, m_list);
    return true;
  }

  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeKey(decoder, buffer);
    DecodeZRList(decoder, buffer, m_list, "event list");
    return decoder.IsValid();
  }

  std::vector<Record> m_list;
};
