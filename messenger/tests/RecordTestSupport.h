#pragma once
// Checks a record's wire form against fields written by hand: the frame
// decodes into a default object, the whole frame is consumed, and encoding
// the object gives the same bytes back.
#include <cstdint>
#include <functional>
#include <memory>

#include "messenger/object/CZRSerializable.h"
#include "messenger/tests/WireBuilder.h"

struct RecordCase {
  const char* name;
  std::function<std::unique_ptr<CZRSerializable>()> make;
  uint16_t tag;
  uint8_t version;
  WireBuilder fields;
};

template <class T>
std::unique_ptr<CZRSerializable> Make() {
  return std::make_unique<T>();
}

void CheckRecordCase(const RecordCase& c);

// Field bytes of a default-built object.
WireBuilder::Bytes EncodedFields(const CZRSerializable& object);
// Decodes the sealed frame of the given fields into the object.
bool DecodeFrame(CZRSerializable& object, uint16_t tag, uint8_t version, const WireBuilder& fields);

// Nested frames that many records carry.
WireBuilder AvatarItemFrame();
WireBuilder AvatarFullFrame();
WireBuilder CharacterFrame(const std::u16string& firstText, uint32_t firstKey, uint32_t secondKey,
                           const std::u16string& name);
