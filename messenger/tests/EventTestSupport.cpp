#include "messenger/tests/EventTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include "messenger/object/ZRCodeTable.h"
#include "messenger/stream/CZRStreamBuffer.h"

namespace {

// Frame header: tag u16, version u8, mode u8, length u32.
constexpr size_t kFrameHeadSize = 8;

}  // namespace

WireBuilder EventFrame(const WireBuilder& fields) { return WireBuilder().Frame(CZREvent::kClassTag, 1, fields); }

WireBuilder::Bytes EncodedEventFields(const CZREvent& event) {
  CZRStreamBuffer buffer;
  EXPECT_TRUE(event.Encode(buffer));
  const uint8_t* block = buffer.GetBlock();
  return WireBuilder::Bytes(block + CZRStreamBuffer::kHeadSize + kFrameHeadSize, block + buffer.GetDataEnd());
}

bool DecodeEventFrame(CZREvent& event, const WireBuilder& fields) {
  const WireBuilder::Bytes block = EventFrame(fields).Sealed();
  CZRStreamBuffer buffer;
  if (!buffer.Attach(block.data(), true, block.size())) return false;
  const bool decoded = event.Decode(buffer);
  EXPECT_EQ(buffer.GetPosition(), buffer.GetDataEnd());
  return decoded;
}

void CheckEventCase(const EventCase& c) {
  SCOPED_TRACE(c.name);
  std::unique_ptr<CZREvent> event = c.make();
  const SZRCodeEntry* entry = FindZREventCode(event->GetCode());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::u16string(entry->typeName), std::u16string(event->GetTypeName()));
  EXPECT_EQ(EncodedEventFields(*event), c.fields.Get());

  std::unique_ptr<CZREvent> decoded = c.makeEmpty();
  ASSERT_TRUE(DecodeEventFrame(*decoded, c.fields));
  EXPECT_EQ(EncodedEventFields(*decoded), c.fields.Get());
}
