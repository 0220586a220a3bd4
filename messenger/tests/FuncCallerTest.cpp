#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#include "messenger/caller/CZRFuncCaller.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/requests/ZRAuthRequests.h"
#include "messenger/tests/WireBuilder.h"
#include "platform/messenger/FakeMessenger.h"

namespace {

using Damage = FakeMessenger::Damage;
using Placement = FakeMessenger::Placement;

class FuncCallerTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeMessenger::Instance().Reset(); }
  void TearDown() override { FakeMessenger::Instance().Reset(); }

  static bool ReplyAreaIsClear() {
    const uint8_t* area = CZRFuncCaller::GetInstance().GetReplyArea();
    return std::all_of(area, area + CZRFuncCaller::kReplyAreaSize, [](uint8_t b) { return b == 0; });
  }
};

// A log-in reply: result, then the log-in result.
FakeMessenger::ReplyBuilder Reply(uint32_t result, uint32_t loginResult) {
  return [=](const FakeMessenger::Bytes&) {
    return WireBuilder().Frame(0x666F, 1, WireBuilder().U32(result).U32(loginResult)).Get();
  };
}

struct CallCase {
  const char* name;
  uint32_t returned;
  Placement placement;
  Damage damage;
  uint32_t result;
  uint32_t loginResult;
};

const CallCase kCases[] = {
    {"caller area", 1, Placement::kCallerArea, Damage::kNone, 1, 0},
    {"library memory", 1, Placement::kOwnMemory, Damage::kNone, 1, 0},
    {"return 0", 0, Placement::kCallerArea, Damage::kNone, 0, 20000},
    {"return 2", 2, Placement::kOwnMemory, Damage::kNone, 0, 20000},
    {"bad head marker", 1, Placement::kCallerArea, Damage::kBadHeadMarker, 0, 20000},
    {"bad marker in library memory", 1, Placement::kOwnMemory, Damage::kBadHeadMarker, 0,
     20000},
    {"trailer off by one", 1, Placement::kCallerArea, Damage::kTrailerOffByOne, 0, 20000},
    {"length past the area", 1, Placement::kCallerArea, Damage::kLengthPastArea, 0, 20000},
    {"length past library memory", 1, Placement::kOwnMemory, Damage::kLengthPastArea, 0,
     20000},
    {"event tag", 1, Placement::kCallerArea, Damage::kEventTag, 0, 20000},
    {"extra fields", 1, Placement::kOwnMemory, Damage::kExtraFields, 1, 0},
    {"library memory, its length left", 1, Placement::kOwnMemoryLengthLeft, Damage::kNone, 1, 0},
    {"length past the library's block, its length left", 1, Placement::kOwnMemoryLengthLeft,
     Damage::kLengthPastBlock, 0, 20000},
};

TEST_F(FuncCallerTest, OutcomesByReturnPlacementAndDamage) {
  for (const CallCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeMessenger& fake = FakeMessenger::Instance();
    fake.Reset();
    fake.SetScript(CZRLoginAuthFunc::kCode, {c.returned, Reply(1, 0), c.placement, c.damage});

    CZRLoginAuthFunc request(u"abc", u"", 0);
    EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request), c.result);
    // 20000 is the request's default: no reply was decoded into it.
    EXPECT_EQ(request.m_loginResult, c.loginResult);
    EXPECT_EQ(std::u16string(request.m_account), u"abc");
    EXPECT_EQ(fake.GetCalls().size(), 1u);
    EXPECT_EQ(fake.GetOutstandingBlocks(), 0u);  // library memory freed exactly once
    EXPECT_EQ(fake.GetBadFrees(), 0u);            // the caller's area never
    EXPECT_TRUE(ReplyAreaIsClear());
  }
}

TEST_F(FuncCallerTest, DamagedReplyReturnsTheResultFieldAsItWas) {
  FakeMessenger& fake = FakeMessenger::Instance();
  fake.SetScript(CZRLoginAuthFunc::kCode, {1, Reply(7, 0), Placement::kCallerArea, Damage::kNone});
  CZRLoginAuthFunc request(u"abc", u"", 0);
  ASSERT_EQ(CZRFuncCaller::GetInstance().Call(&request), 7u);
  ASSERT_EQ(request.m_loginResult, 0u);
  fake.SetScript(CZRLoginAuthFunc::kCode, {1, Reply(1, 5), Placement::kOwnMemory, Damage::kBadHeadMarker});
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request), 7u);
  EXPECT_EQ(request.m_loginResult, 0u);  // nothing of the damaged reply was read
  EXPECT_EQ(fake.GetOutstandingBlocks(), 0u);
}

TEST_F(FuncCallerTest, SendsTheSealedRequestWithItsCode) {
  CZRLoginAuthFunc request(u"abc", u"", 0);
  // Unscripted: the fake library does not know the account.
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request), 1u);
  EXPECT_EQ(request.m_loginResult, 20025u);
  const auto calls = FakeMessenger::Instance().GetCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, CZRLoginAuthFunc::kCode);
  EXPECT_EQ(calls[0].request.size(), 46u);
  EXPECT_EQ(calls[0].returnValue, 1u);
}

TEST_F(FuncCallerTest, NullRequestNeverReachesTheLibrary) {
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(nullptr), 0u);
  EXPECT_TRUE(FakeMessenger::Instance().GetCalls().empty());
}

// A request whose byte field claims more than any block can hold: the
// reservation fails part-way, before a byte of the field is read.
class OversizedRequest : public CZRFunc {
 public:
  OversizedRequest() : CZRFunc(CZRLoginAuthFunc::kCode, 1, 0) {}
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    encoder.WriteBytes(&m_byte, UINT32_MAX);
    return true;
  }
  uint8_t m_byte = 0;
};

TEST_F(FuncCallerTest, RequestThatCannotBeEncodedIsNeverSent) {
  OversizedRequest request;
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request), 0u);
  EXPECT_TRUE(FakeMessenger::Instance().GetCalls().empty());
}

TEST_F(FuncCallerTest, CallsFromTwoThreadsNeverOverlap) {
  FakeMessenger& fake = FakeMessenger::Instance();
  fake.SetScript(CZRLoginAuthFunc::kCode, {1, Reply(1, 0), Placement::kOwnMemory, Damage::kNone});
  fake.SetCallDelayMicroseconds(200);
  auto calls = [] {
    for (int i = 0; i < 20; ++i) {
      CZRLoginAuthFunc request(u"abc", u"", 0);
      EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request), 1u);
    }
  };
  std::thread first(calls);
  std::thread second(calls);
  first.join();
  second.join();
  EXPECT_EQ(fake.GetCalls().size(), 40u);
  EXPECT_EQ(fake.GetOverlaps(), 0u);
  EXPECT_EQ(fake.GetOutstandingBlocks(), 0u);
}

TEST_F(FuncCallerTest, OptionCallsPassThrough) {
  CZRFuncCaller& caller = CZRFuncCaller::GetInstance();
  EXPECT_EQ(caller.SetPatchOption(7), 7u);
  EXPECT_EQ(caller.SetUseTVLOption(0), 0u);
  EXPECT_EQ(caller.SetLocaleAndRegion(256, 504), 1u);
  EXPECT_EQ(FakeMessenger::Instance().GetRegion(), 504u);
  FakeMessenger::Instance().SetAcceptLocale(false);
  EXPECT_EQ(caller.SetLocale(256), 0u);
}

}  // namespace
