#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "messenger/events/ZRConnectionEvents.h"
#include "messenger/object/ZRCodeTable.h"
#include "messenger/object/ZREventFactory.h"
#include "messenger/object/ZRFuncFactory.h"
#include "messenger/tests/EventTestSupport.h"

namespace {

TEST(FactoryTest, EveryEventCodeBuildsItsClass) {
  const SZRCodeTable table = ZREventCodes();
  for (size_t i = 0; i < table.count; ++i) {
    const SZRCodeEntry& entry = table.entries[i];
    std::unique_ptr<CZREvent> event = CreateEventByCode(entry.code);
    if (!entry.inFactory) {
      EXPECT_EQ(event, nullptr) << entry.code;
      continue;
    }
    ASSERT_NE(event, nullptr) << entry.code;
    EXPECT_EQ(event->GetCode(), entry.code);
    EXPECT_EQ(std::u16string(event->GetTypeName()), std::u16string(entry.typeName));
  }
}

TEST(FactoryTest, EveryRequestCodeBuildsItsClass) {
  const SZRCodeTable table = ZRFuncCodes();
  for (size_t i = 0; i < table.count; ++i) {
    const SZRCodeEntry& entry = table.entries[i];
    std::unique_ptr<CZRFunc> request = CreateFuncByCode(entry.code);
    if (!entry.inFactory) {
      EXPECT_EQ(request, nullptr) << entry.code;
      continue;
    }
    ASSERT_NE(request, nullptr) << entry.code;
    EXPECT_EQ(request->GetCode(), entry.code);
    EXPECT_EQ(std::u16string(request->GetTypeName()), std::u16string(entry.typeName));
  }
}

TEST(FactoryTest, CodesWithoutObjects) {
  EXPECT_EQ(std::u16string(CreateEventByCode(4097)->GetTypeName()), u"CZRMessengerReplyEvent");
  EXPECT_EQ(std::u16string(CreateFuncByCode(4097)->GetTypeName()), u"CZRInitFunc");
  for (uint32_t code : {4117u, 4120u, 0x8014u, 0x7001u}) EXPECT_EQ(CreateEventByCode(code), nullptr) << code;
  for (uint32_t code : {40972u, 40974u, 0x8014u, 0x7001u}) EXPECT_EQ(CreateFuncByCode(code), nullptr) << code;
}

TEST(FactoryTest, DecodesGoodBlocksAndLeavesDefaultsForDamagedOnes) {
  const WireBuilder::Bytes good = EventFrame(WireBuilder().U32(2)).Sealed();
  std::unique_ptr<CZREvent> event = DecodeEventByCode(CZRMessengerReplyEvent::kCode, good.data(), good.size());
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->GetSerialKey(), 2u);

  WireBuilder::Bytes noTrailer = good;
  noTrailer.resize(noTrailer.size() - 4);
  noTrailer.resize(good.size(), 0);
  const WireBuilder::Bytes otherTag = WireBuilder().Frame(0x666F, 1, WireBuilder().U32(2)).Sealed();
  for (const WireBuilder::Bytes* damaged : {&std::as_const(noTrailer), &otherTag}) {
    event = DecodeEventByCode(CZRMessengerReplyEvent::kCode, damaged->data(), damaged->size());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetCode(), CZRMessengerReplyEvent::kCode);
    EXPECT_EQ(event->GetSerialKey(), 0u);
  }
  event = DecodeEventByCode(CZRMessengerReplyEvent::kCode, nullptr, 0);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->GetSerialKey(), 0u);
  EXPECT_EQ(DecodeEventByCode(4120, good.data(), good.size()), nullptr);
}

}  // namespace
