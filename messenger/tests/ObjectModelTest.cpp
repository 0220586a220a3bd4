#include <gtest/gtest.h>

#include <set>
#include <string>

#include "messenger/object/CZREvent.h"
#include "messenger/object/CZRFunc.h"
#include "messenger/object/ZRCodeTable.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/requests/ZRAuthRequests.h"
#include "messenger/tests/WireBuilder.h"
#include "messenger/text/CZRHeapText.h"
#include "messenger/text/CZRServerEntry.h"
#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

Bytes Sealed(CZRStreamBuffer& buffer) {
  const uint8_t* block = buffer.Seal();
  return Bytes(block, block + buffer.GetTotalSize());
}

class KeyedRequest : public CZRFunc {
 public:
  explicit KeyedRequest(uint32_t key) : CZRFunc(0xB002, 1, key) {}
  using CZRFunc::DecodeFields;
  using CZRFunc::EncodeFields;
};

TEST(ObjectModelTest, RequestPartIsTheSerialKeyOutAndTheResultBack) {
  KeyedRequest request(5);
  request.SetRequest();
  CZRStreamBuffer out;
  ASSERT_TRUE(request.Encode(out));
  EXPECT_EQ(Bytes(out.GetBlock() + 8, out.GetBlock() + out.GetDataEnd()),
            vtest::HexBytes("01 01 6F 66 04 00 00 00 05 00 00 00"));

  request.SetReply();
  CZRStreamBuffer back;
  ASSERT_TRUE(request.Encode(back));
  EXPECT_EQ(Bytes(back.GetBlock() + 16, back.GetBlock() + back.GetDataEnd()), vtest::HexBytes("00 00 00 00"));
}

TEST(ObjectModelTest, LoginRequestMatchesTheWorkedExample) {
  CZRLoginAuthFunc request(u"abc", u"", 0);
  request.SetRequest();
  CZRStreamBuffer out;
  ASSERT_TRUE(request.Encode(out));
  EXPECT_EQ(Sealed(out), vtest::Fixture("messenger/tests/data/login-auth-request.hex"));

  const Bytes reply = vtest::Fixture("messenger/tests/data/login-auth-reply.hex");
  CZRStreamBuffer in;
  ASSERT_TRUE(in.Attach(reply.data(), true, reply.size()));
  request.SetReply();
  ASSERT_TRUE(request.Decode(in));
  EXPECT_EQ(request.GetResult(), 1u);
  EXPECT_EQ(request.m_loginResult, 0u);
  EXPECT_EQ(std::u16string(request.m_account), u"abc");
}

TEST(ObjectModelTest, EventFrameIsRefusedByARequest) {
  const Bytes block = WireBuilder().Frame(CZREvent::kClassTag, 1, WireBuilder().U32(1).U32(0)).Sealed();
  CZRStreamBuffer in;
  ASSERT_TRUE(in.Attach(block.data(), true, block.size()));
  CZRLoginAuthFunc request;
  request.SetReply();
  EXPECT_FALSE(request.Decode(in));
  EXPECT_EQ(request.m_loginResult, 20000u);
  EXPECT_EQ(in.GetPosition(), 8u);
}

TEST(ObjectModelTest, ModeTwoFramePutsTheBasePartInAFrameOfItsOwn) {
  // A mode-2 reply: the request part in a nested frame, then the log-in result.
  WireBuilder body;
  body.U8(2).U8(1).U16(CZRFunc::kClassTag).U32(4).U32(1);
  body.U32(7);
  WireBuilder frame;
  frame.U8(2).U8(1).U16(CZRFunc::kClassTag).U32(static_cast<uint32_t>(body.Get().size())).Raw(body.Get());
  const Bytes block = frame.Sealed();
  CZRStreamBuffer in;
  ASSERT_TRUE(in.Attach(block.data(), true, block.size()));
  CZRLoginAuthFunc request;
  request.SetReply();
  ASSERT_TRUE(request.Decode(in));
  EXPECT_EQ(request.GetResult(), 1u);
  EXPECT_EQ(request.m_loginResult, 7u);
}

// A request built with mode 2: its request part goes in a frame of its own.
class ModeTwoRequest : public CZRFunc {
 public:
  ModeTwoRequest() : CZRFunc(0x1001, 2, 0x2A) {}
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    encoder.WriteU32(m_value);
    return true;
  }
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override {
    DecodeByMode<CZRFunc>(decoder, buffer);
    m_value = decoder.ReadU32();
    return decoder.IsValid();
  }
  uint32_t m_value = 0x07;
};

TEST(ObjectModelTest, ModeTwoWriterFramesTheBasePartAndReadsItBack) {
  ModeTwoRequest request;
  request.SetRequest();
  CZRStreamBuffer out;
  ASSERT_TRUE(request.Encode(out));
  EXPECT_EQ(Bytes(out.GetBlock() + 8, out.GetBlock() + out.GetDataEnd()),
            vtest::HexBytes("02 01 6F 66 10 00 00 00  02 01 6F 66 04 00 00 00 2A 00 00 00  07 00 00 00"));
  out.Rewind();
  ModeTwoRequest copy;
  copy.SetRequest();
  copy.m_value = 0;
  ASSERT_TRUE(copy.Decode(out));
  EXPECT_EQ(copy.m_value, 7u);
  EXPECT_EQ(copy.GetSerialKey(), 0x2Au);
}

TEST(ObjectModelTest, CopyFromCopiesWhatTravelsInTheSharedDirection) {
  CZRLoginAuthFunc source(u"someone", u"", 0);
  source.SetRequest();
  source.m_option = 9;
  source.m_loginResult = 3;
  CZRLoginAuthFunc copy;
  copy.SetRequest();
  copy.CopyFrom(source);
  EXPECT_EQ(std::u16string(copy.m_account), u"someone");
  EXPECT_EQ(copy.m_option, 9u);
  EXPECT_EQ(copy.m_loginResult, 20000u);  // a reply field: does not travel in the request direction
}

TEST(ObjectModelTest, BaseEventAndRequestAnswerTheirDefaults) {
  CZREvent event(4097, 1);
  EXPECT_EQ(event.GetSerialKey(), 0u);
  EXPECT_EQ(event.GetEventValue(), 0u);
  EXPECT_EQ(std::u16string(event.GetTypeName()), u"CZREvent");
  EXPECT_TRUE(event.SetHandled(1).IsHandled());
  EXPECT_EQ(std::u16string(KeyedRequest(0).GetTypeName()), u"CZRFunc");
}

TEST(CodeTableTest, EachKindHasItsOwnTableOfUniqueCodes) {
  EXPECT_EQ(ZRFuncCodes().count, 173u);
  EXPECT_EQ(ZREventCodes().count, 63u);
  for (SZRCodeTable table : {ZRFuncCodes(), ZREventCodes()}) {
    std::set<uint32_t> codes;
    std::set<std::u16string> names;
    for (size_t i = 0; i < table.count; ++i) {
      EXPECT_LT(table.entries[i].code, 0x10000u);
      codes.insert(table.entries[i].code);
      names.insert(table.entries[i].typeName);
    }
    EXPECT_EQ(codes.size(), table.count);
    EXPECT_EQ(names.size(), table.count);
  }
}

TEST(CodeTableTest, CodesNameTheirClasses) {
  struct Case {
    bool isEvent;
    uint32_t code;
    const char16_t* name;  // null: no class
    bool inFactory;
  };
  const Case cases[] = {
      {false, 4097, u"CZRInitFunc", true},
      {true, 4097, u"CZRMessengerReplyEvent", true},
      {false, 0x110F, u"CZRLoginAuthFunc", true},
      {false, 40972, u"CZRRequestMultiChatSessionExFunc", false},
      {false, 40974, u"CZRRequestWBSessionExFunc", false},
      {true, 4117, u"CZRRejectedUserListChangedEvent", false},
      {true, 4120, u"CZRAuthSecondaryConnectionClosedEvent", false},
      {false, 0x8014, nullptr, false},
      {false, 0x5555, nullptr, false},
      {true, 0xE004, u"CZRP2PConnectionClosedEvent", true},
      {false, 0xF014, u"CZRGameLogGetSessionIDFunc", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const SZRCodeEntry* entry = c.isEvent ? FindZREventCode(c.code) : FindZRFuncCode(c.code);
    if (c.name == nullptr) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::u16string(entry->typeName), c.name);
    EXPECT_EQ(entry->inFactory, c.inFactory);
  }
}

TEST(HeapTextTest, AllocatesOnFirstWriteAndCutsLongTexts) {
  CZRHeapText<32> text;
  EXPECT_EQ(std::u16string(text.GetText()), u"");
  EXPECT_FALSE(text.IsAllocated());
  ASSERT_NE(text.GetBuffer(), nullptr);
  EXPECT_TRUE(text.IsAllocated());

  const std::u16string forty(40, u'x');
  text.Set(forty.c_str());
  EXPECT_EQ(std::u16string(text.GetText()), std::u16string(31, u'x'));
  const CZRHeapText<32> copy(text);
  EXPECT_TRUE(copy.IsAllocated());
  EXPECT_NE(copy.GetText(), text.GetText());
  text.Set(nullptr);
  EXPECT_FALSE(text.IsAllocated());
  EXPECT_EQ(std::u16string(text.GetText()), u"");
  EXPECT_FALSE(CZRHeapText<32>(text).IsAllocated());
  EXPECT_EQ(std::u16string(copy.GetText()), std::u16string(31, u'x'));
}

TEST(HeapTextTest, ServerAddressCopiesTextAndPort) {
  CZRServerEntry entry;
  entry.SetAddressText(u"10.0.0.1");
  entry.SetPort(7000);
  entry.SetSecondValue(3);
  CZRServerAddress copy = entry.GetAddress();
  EXPECT_EQ(std::u16string(copy.GetTextPointer()), u"10.0.0.1");
  EXPECT_EQ(copy.GetPort(), 7000);
  entry.SetAddressText(u"changed");
  EXPECT_EQ(std::u16string(copy.GetTextPointer()), u"10.0.0.1");
  CZRServerAddress textOnly;
  textOnly.SetText(copy.GetText().GetText());
  EXPECT_EQ(textOnly.GetPort(), 0);
}

}  // namespace
