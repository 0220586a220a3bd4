#include "messenger/tests/RequestTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include "messenger/object/ZRCodeTable.h"
#include "messenger/stream/CZRStreamBuffer.h"

namespace {

void SetDirection(CZRFunc& request, Direction direction) {
  if (direction == Direction::kRequest) {
    request.SetRequest();
  } else {
    request.SetReply();
  }
}

}  // namespace

WireBuilder RequestFrame(const WireBuilder& fields, uint32_t serialKey) {
  return WireBuilder().Frame(CZRFunc::kClassTag, 1, WireBuilder().U32(serialKey).Raw(fields.Get()));
}

WireBuilder::Bytes EncodedFrame(CZRFunc& request, Direction direction) {
  SetDirection(request, direction);
  CZRStreamBuffer buffer;
  EXPECT_TRUE(request.Encode(buffer));
  return WireBuilder::Bytes(buffer.GetBlock() + CZRStreamBuffer::kHeadSize, buffer.GetBlock() + buffer.GetDataEnd());
}

bool DecodeRequestFrame(CZRFunc& request, Direction direction, const WireBuilder& fields) {
  SetDirection(request, direction);
  const WireBuilder::Bytes block = RequestFrame(fields).Sealed();
  CZRStreamBuffer buffer;
  if (!buffer.Attach(block.data(), true, block.size())) return false;
  const bool decoded = request.Decode(buffer);
  EXPECT_EQ(buffer.GetPosition(), buffer.GetDataEnd());
  return decoded;
}

void CheckRequestCase(const RequestCase& c) {
  SCOPED_TRACE(c.name);
  std::unique_ptr<CZRFunc> request = c.make();
  const SZRCodeEntry* entry = FindZRFuncCode(request->GetCode());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::u16string(entry->typeName), std::u16string(request->GetTypeName()));
  EXPECT_EQ(EncodedFrame(*request, c.direction), RequestFrame(c.fields).Get());

  std::unique_ptr<CZRFunc> decoded = c.makeEmpty();
  ASSERT_TRUE(DecodeRequestFrame(*decoded, c.direction, c.fields));
  EXPECT_EQ(EncodedFrame(*decoded, c.direction), RequestFrame(c.fields).Get());
}

FakeMessenger::Script ReturningScript(uint32_t value) {
  FakeMessenger::Script script;
  script.returnValue = value;
  return script;
}

FakeMessenger::Script ReplyScript(const WireBuilder& fields, uint32_t result) {
  const WireBuilder::Bytes frame = WireBuilder().Frame(0x666F, 1, WireBuilder().U32(result).Raw(fields.Get())).Get();
  FakeMessenger::Script script;
  script.reply = [frame](const FakeMessenger::Bytes&) { return frame; };
  return script;
}

WireBuilder::Bytes LastSentRequest() {
  const auto calls = FakeMessenger::Instance().GetCalls();
  return calls.empty() ? WireBuilder::Bytes() : calls.back().request;
}

void CheckSentRequests(const std::vector<SentRequestCase>& cases) {
  FakeMessenger& fake = FakeMessenger::Instance();
  for (const SentRequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    fake.Reset();
    fake.SetScript(c.code, ReplyScript(WireBuilder(), 7));
    EXPECT_EQ(c.operation(), 7u);
    const auto calls = fake.GetCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, c.code);
    EXPECT_EQ(calls[0].request, RequestFrame(c.fields, c.serialKey).Sealed());
  }
}
