#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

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
  EZRCallStatus status;
  uint32_t loginResult;
};

const CallCase kCases[] = {
    {"caller area", 1, Placement::kCallerArea, Damage::kNone, 1, EZRCallStatus::kReplied, 0},
    {"library memory", 1, Placement::kOwnMemory, Damage::kNone, 1, EZRCallStatus::kReplied, 0},
    {"return 0", 0, Placement::kCallerArea, Damage::kNone, 0, EZRCallStatus::kNoReply, 20000},
    {"return 2", 2, Placement::kOwnMemory, Damage::kNone, 0, EZRCallStatus::kNoReply, 20000},
    {"bad head marker", 1, Placement::kCallerArea, Damage::kBadHeadMarker, 0, EZRCallStatus::kBadReply, 20000},
    {"bad marker in library memory", 1, Placement::kOwnMemory, Damage::kBadHeadMarker, 0, EZRCallStatus::kBadReply,
     20000},
    {"trailer off by one", 1, Placement::kCallerArea, Damage::kTrailerOffByOne, 0, EZRCallStatus::kBadReply, 20000},
    {"length past the area", 1, Placement::kCallerArea, Damage::kLengthPastArea, 0, EZRCallStatus::kBadReply, 20000},
    {"length past library memory", 1, Placement::kOwnMemory, Damage::kLengthPastArea, 0, EZRCallStatus::kBadReply,
     20000},
    {"event tag", 1, Placement::kCallerArea, Damage::kEventTag, 0, EZRCallStatus::kBadReply, 20000},
    {"extra fields", 1, Placement::kOwnMemory, Damage::kExtraFields, 1, EZRCallStatus::kReplied, 0},
};

TEST_F(FuncCallerTest, OutcomesByReturnPlacementAndDamage) {
  for (const CallCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeMessenger& fake = FakeMessenger::Instance();
    fake.Reset();
    fake.SetScript(CZRLoginAuthFunc::kCode, {c.returned, Reply(1, 0), c.placement, c.damage});

    CZRLoginAuthFunc request(u"abc", u"", 0);
    EZRCallStatus status = EZRCallStatus::kNotSent;
    EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request, &status), c.result);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(request.m_loginResult, c.loginResult);
    EXPECT_EQ(std::u16string(request.m_account), u"abc");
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
  fake.SetScript(CZRLoginAuthFunc::kCode, {1, Reply(1, 0), Placement::kOwnMemory, Damage::kBadHeadMarker});
  EZRCallStatus status = EZRCallStatus::kNotSent;
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request, &status), 7u);
  EXPECT_EQ(status, EZRCallStatus::kBadReply);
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
  EZRCallStatus status = EZRCallStatus::kReplied;
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(nullptr, &status), 0u);
  EXPECT_EQ(status, EZRCallStatus::kNotSent);
  EXPECT_TRUE(FakeMessenger::Instance().GetCalls().empty());
}

// A request too large for any block: it cannot be encoded whole.
class OversizedRequest : public CZRFunc {
 public:
  OversizedRequest() : CZRFunc(CZRLoginAuthFunc::kCode, 1, 0), m_bytes(CZRStreamBuffer::kMaxBlockSize) {}
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override {
    EncodeByMode<CZRFunc>(encoder, buffer);
    encoder.WriteBytes(m_bytes.data(), static_cast<uint32_t>(m_bytes.size()));
    return true;
  }
  std::vector<uint8_t> m_bytes;
};

TEST_F(FuncCallerTest, RequestThatCannotBeEncodedIsNeverSent) {
  OversizedRequest request;
  EZRCallStatus status = EZRCallStatus::kReplied;
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request, &status), 0u);
  EXPECT_EQ(status, EZRCallStatus::kNotSent);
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
