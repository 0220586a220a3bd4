// The server's log keeps only its newest lines within its bound while its
// output gets every line; and an hour of twenty players walking and
// chatting, driven through the road as fast as it answers, leaves the log
// holding no more than its bound, the newest lines still there for the
// tests that read them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "testing/TempDir.h"
#include "tools/testserver/LoginRoad.h"
#include "tools/testserver/RoadLog.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

using testserver::RoadLog;

std::string NumberedLine(size_t number) { return "line " + std::to_string(number) + std::string(80, '.'); }

bool LogHolds(const RoadLog& log, const std::string& text) {
  return log.WaitFor(text, 1, std::chrono::milliseconds(0));
}

TEST(RoadLogTest, KeepsTheNewestLinesWithinItsBoundAndWritesEveryLine) {
  std::ostringstream out;
  RoadLog log(&out, 10000);
  for (size_t number = 0; number < 1000; ++number) log.Line(NumberedLine(number));
  EXPECT_EQ(log.Written(), 1000u);
  EXPECT_LE(log.KeptBytes(), 10000u);
  EXPECT_GT(log.KeptBytes(), 10000u - 2 * NumberedLine(999).size()) << "as much kept as fits";
  const std::vector<std::string> kept = log.Lines();
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), 1000u);
  EXPECT_EQ(kept.back(), NumberedLine(999));
  EXPECT_EQ(kept.front(), NumberedLine(1000 - kept.size())) << "the oldest go first, in order";
  EXPECT_TRUE(LogHolds(log, "line 999."));
  EXPECT_FALSE(LogHolds(log, "line 0."));
  // The output has them all.
  std::istringstream written(out.str());
  std::string line;
  size_t lines = 0;
  while (std::getline(written, line)) EXPECT_EQ(line, NumberedLine(lines++));
  EXPECT_EQ(lines, 1000u);
}

TEST(RoadLogTest, ALineLongerThanTheBoundIsKeptAloneUntilTheNext) {
  RoadLog log(nullptr, 100);
  log.Line("short");
  const std::string longLine(500, 'x');
  log.Line(longLine);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{longLine});
  log.Line("after");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"after"});
  EXPECT_LE(log.KeptBytes(), 100u);
  EXPECT_EQ(log.Written(), 3u);
}

// A clock that stands where the test puts it.
struct HourClock {
  std::shared_ptr<std::atomic<uint64_t>> now = std::make_shared<std::atomic<uint64_t>>(0);
  testserver::RoadClock Reader() const {
    return [now = now] { return now->load(); };
  }
};

Kt::Stream AsPacket(const Bytes& body) {
  Kt::Stream packet;
  packet.Push(body.data(), body.size());
  return packet;
}

// The body of the first answer of the type, its type first; empty when
// none came.
Bytes AnswerOfType(const testserver::Outgoings& out, uint16_t type) {
  for (const testserver::Outgoing& answer : out) {
    const std::vector<uint8_t>& data = answer.packet.Data();
    if (!answer.close && data.size() >= 2 && (data[0] | data[1] << 8) == type) return data;
  }
  return Bytes();
}

Tesk::SESSION_KEY HourKey() {
  Kt::GUID worker, session;
  worker.Generate();
  session.Generate();
  return Tesk::SESSION_KEY(worker, session);
}

// 13116: facing right (2), not moving, no path normal, term 0, at x, 80, 26.
Bytes StepRight(float x) {
  Bytes step = {0x3C, 0x33, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const float place[3] = {x, 80.0f, 26.0f};
  const size_t at = step.size();
  step.resize(at + sizeof(place));
  std::memcpy(&step[at], place, sizeof(place));
  return step;
}

// 50003: "hello" said to all, no links.
const Bytes kHourHello = {0x53, 0xC3, 0x02, 0x05, 0, 0, 0, 'h', 0, 'e', 0, 'l', 0, 'l', 0, 'o', 0,
                          0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};

class RoadLogHourTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pkRoad = MakeRoad(m_kFolder / "server", m_kLog, kDemoAccountsXml, kDemoRealmsXml, "",
                        testserver::ServerLimits(), m_kClock.Reader());
    ASSERT_NE(m_pkRoad, nullptr);
  }

  testserver::Outgoings Send(const Tesk::SESSION_KEY& key, const Bytes& body) {
    Kt::Stream packet = AsPacket(body);
    return m_pkRoad->Received(key, packet);
  }

  // Aldric's log-in on a session of its own, to the map; its switch
  // session's key, or a default one when a step is not answered.
  bool WalkOn(Tesk::SESSION_KEY& onMap) {
    const Tesk::tagAddress peer("127.0.0.1", 4000);
    const Tesk::SESSION_KEY login = HourKey();
    m_pkRoad->Connected(testserver::SessionKind::Login, login, peer, {1, 2, 3});
    if (AnswerOfType(Send(login, RoadFixture("try_login_ab_x.hex")), 13901).empty()) return false;
    const Bytes handOver = AnswerOfType(Send(login, RoadFixture("connect_realm1_channel2.hex")), 10);
    if (handOver.size() < 16) return false;
    onMap = HourKey();
    m_pkRoad->Connected(testserver::SessionKind::Switch, onMap, peer, {1, 2, 3});
    const Bytes key = Slice(handOver, handOver.size() - 16, 16);
    if (AnswerOfType(Send(onMap, Join(RoadFixture("switch_login_ab_x_head.hex"), key)), 12).empty()) return false;
    const Bytes list = AnswerOfType(Send(onMap, RoadFixture("character_list_request.hex")), 4120);
    if (list.size() < 10 + 16) return false;
    const Bytes select = Join(Join(RoadFixture("select_head.hex"), Slice(list, 10, 16)), {0x01});
    if (AnswerOfType(Send(onMap, select), 13011).empty()) return false;
    Send(onMap, {0x0e, 0x53});
    return true;
  }

  vtest::TempDir m_kFolder;
  HourClock m_kClock;
  RoadLog m_kLog{nullptr};
  std::unique_ptr<testserver::LoginRoad> m_pkRoad;
};

// Twenty players each step once a second and say a line every ten
// seconds, for an hour of the road's clock, the road's timers run each
// second: some 160,000 lines, several times the bound, of which the log keeps
// the newest within it.
TEST_F(RoadLogHourTest, AnHourOfTwentyPlayersLeavesTheLogWithinItsBound) {
  constexpr int kPlayers = 20;
  constexpr uint64_t kSeconds = 3600;
  std::vector<Tesk::SESSION_KEY> players(kPlayers);
  for (Tesk::SESSION_KEY& player : players) ASSERT_TRUE(WalkOn(player));
  size_t written = 0;
  for (uint64_t second = 1; second <= kSeconds; ++second) {
    m_kClock.now->store(second * 1000);
    for (int player = 0; player < kPlayers; ++player) {
      Send(players[player], StepRight(static_cast<float>(second % 100)));
      if ((second + player) % 10 == 0) Send(players[player], kHourHello);
    }
    m_pkRoad->Tick();
    m_pkRoad->Expire();
    ASSERT_LE(m_kLog.KeptBytes(), RoadLog::kKeptBytes) << "at second " << second;
    if (second == 60) written = m_kLog.Written();
  }
  EXPECT_GT(m_kLog.Written(), 40 * written) << "the traffic went on all the hour";
  EXPECT_LT(m_kLog.Lines().size(), m_kLog.Written() / 2) << "most lines are gone";
  EXPECT_GT(m_kLog.KeptBytes(), RoadLog::kKeptBytes / 2) << "the bound was reached";
  EXPECT_TRUE(LogHolds(m_kLog, "switch#20 13116: ")) << "the newest lines are there";
  EXPECT_FALSE(LogHolds(m_kLog, "login#1 connected")) << "the first are gone";
}

}  // namespace
}  // namespace roadtest
