// The limits a session's activity is held to: the average receive rate over
// windows of more than ten seconds, and the longest silence CheckTimeout
// allows. The core's clock is stopped and moved by hand.
#include <gtest/gtest.h>

#include <memory>

#include "net/core/CloseCause.h"
#include "net/core/CSession_Manager.h"
#include "base/util/CSubject.h"
#include "net/core/SessionTypes.h"
#include "net/tests/NetTestSupport.h"

namespace nettest {
namespace {

constexpr uint32_t kBytesPerSecond = 100;

// Frames of the given body sizes sent at once and delivered; then, eleven
// seconds later, a frame of five bytes: the average over the window is
// (frames + 5) / 11 bytes per second, in whole bytes.
bool ClosedAfterElevenSeconds(const std::vector<size_t>& bodySizes) {
  StoppedClock clock;
  Peer server;
  RawSocket raw;
  EXPECT_TRUE(server.Accept(Tesk::SESSION_TYPE_ZQ, tagInitCoreDesc::kDefaultRecvBodyLimit, kBytesPerSecond));
  EXPECT_TRUE(raw.Connect(server.ListenAddr()));
  EXPECT_TRUE(server.WaitFor([](const PeerState& s) { return s.Connects.size() == 1; }));
  Bytes burst;
  for (size_t size : bodySizes) {
    const Bytes frame = ZQFrame(Bytes(size, 0x5A));
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  EXPECT_TRUE(raw.Send(burst));
  const size_t count = bodySizes.size();
  EXPECT_TRUE(server.WaitFor([count](const PeerState& s) { return s.Packets.size() == count; }));

  clock.Advance(ACE_Time_Value(11));
  EXPECT_TRUE(raw.Send(ZQFrame({1, 2, 3})));
  EXPECT_TRUE(server.WaitFor(
      [count](const PeerState& s) { return !s.Disconnects.empty() || s.Packets.size() == count + 1; }));
  const PeerState state = server.State();
  if (state.Disconnects.empty()) return false;
  EXPECT_EQ(state.Disconnects.at(0).CloseCause, Tesk::CLOSE_READ_ENDED);
  EXPECT_EQ(state.Packets.size(), count);
  return true;
}

TEST(ActivityLimitTest, TheAverageReceiveRateMayReachTheLimit) {
  // 556 + 543 + 5 = 1104 bytes in 11 s: 100 bytes per second.
  EXPECT_FALSE(ClosedAfterElevenSeconds({554, 541}));
}

TEST(ActivityLimitTest, AReceiveRateOverTheLimitEndsTheSession) {
  // 556 + 556 + 5 = 1117 bytes in 11 s: 101 bytes per second.
  EXPECT_TRUE(ClosedAfterElevenSeconds({554, 554}));
}

// Only what CheckTimeout asks of a handler: its last receive time and a way
// to terminate it.
class QuietSession : public Kt::CSubject<Tesk::eNotifyCause> {
 public:
  explicit QuietSession(const tagInitCoreDesc* /*desc*/) {}
  ACE_Time_Value LastRecvTime() const { return Last; }
  bool VTerminate() {
    ++Terminated;
    return true;
  }

  Tesk::SESSION_KEY Key;
  ACE_Time_Value Last;
  int Terminated = 0;
};

TEST(ActivityLimitTest, CheckTimeoutEndsOnlySessionsSilentForMoreWholeSecondsThanTheLimit) {
  const struct {
    ACE_Time_Value silent;
    int terminated;
  } cases[] = {
      {ACE_Time_Value(0), 0},
      {ACE_Time_Value(30), 0},
      {ACE_Time_Value(30, 999999), 0},  // still thirty whole seconds
      {ACE_Time_Value(31), 1},
      {ACE_Time_Value(3600), 1},
  };
  StoppedClock clock;
  const tagInitCoreDesc desc;
  Tesk::CSession_Manager<QuietSession> manager(&desc);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.silent.sec());
    std::unique_ptr<QuietSession> session(manager.CreateHandler(Kt::GUID::Create()));
    session->Key.SetSessionGuid(Kt::GUID::Create());
    session->Last = StoppedClock::Now() - c.silent;
    session->Notify(Tesk::NOTIFY_SESSION_OPEN);
    manager.CheckTimeout(30);
    EXPECT_EQ(session->Terminated, c.terminated);
    session->Notify(Tesk::NOTIFY_SESSION_CLOSE);
  }
}

}  // namespace
}  // namespace nettest
