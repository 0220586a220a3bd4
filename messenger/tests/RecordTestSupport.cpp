#include "messenger/tests/RecordTestSupport.h"

#include <gtest/gtest.h>

#include "messenger/stream/CZRStreamBuffer.h"

WireBuilder::Bytes EncodedFields(const CZRSerializable& object) {
  CZRStreamBuffer buffer;
  EXPECT_TRUE(object.Encode(buffer));
  return WireBuilder::Bytes(buffer.GetBlock() + 16, buffer.GetBlock() + buffer.GetDataEnd());
}

bool DecodeFrame(CZRSerializable& object, uint16_t tag, uint8_t version, const WireBuilder& fields) {
  const WireBuilder::Bytes block = WireBuilder().Frame(tag, version, fields).Sealed();
  CZRStreamBuffer buffer;
  if (!buffer.Attach(block.data(), true, block.size())) return false;
  const bool decoded = object.Decode(buffer);
  EXPECT_EQ(buffer.GetPosition(), buffer.GetDataEnd());
  return decoded;
}

void CheckRecordCase(const RecordCase& c) {
  SCOPED_TRACE(c.name);
  std::unique_ptr<CZRSerializable> object = c.make();
  EXPECT_EQ(object->GetClassTag(), c.tag);
  EXPECT_EQ(object->GetVersion(), c.version);
  EXPECT_EQ(object->GetMode(), 1);
  ASSERT_TRUE(DecodeFrame(*object, c.tag, c.version, c.fields));
  EXPECT_EQ(EncodedFields(*object), c.fields.Get());

  // A copy carries every travelling field.
  std::unique_ptr<CZRSerializable> copy = c.make();
  copy->CopyFrom(*object);
  EXPECT_EQ(EncodedFields(*copy), c.fields.Get());
}

WireBuilder AvatarItemFrame() { return WireBuilder().Frame(0x6169, 1, WireBuilder().U8(0).U32(0)); }

WireBuilder AvatarFullFrame() {
  WireBuilder fields;
  fields.U8(0).U32(0).U8(0).U16(0).U16(0);
  for (int i = 0; i < 38; ++i) fields.U32(0).U32(0);
  return WireBuilder().Frame(0x6169, 2, fields);
}

WireBuilder CharacterFrame(const std::u16string& firstText, uint32_t firstKey, uint32_t secondKey,
                           const std::u16string& name) {
  return WireBuilder().Frame(0x6372, 1, WireBuilder().Str(firstText).U32(firstKey).U32(secondKey).Str(name));
}
