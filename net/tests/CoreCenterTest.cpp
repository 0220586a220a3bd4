// Registrations, timers, state displays and connect outcomes on the core
// centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "net/core/CCoreCenter.h"
#include "net/core/CCoreConnector.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/SessionTypes.h"
#include "net/core/WorkerFactory.h"
#include "net/core/tagInitDBDesc.h"
#include "net/core/tagInitFinalSignal.h"
#include "net/core/tagRegistTimerDesc.h"
#include "net/tests/LogSink.h"
#include "net/tests/NetTestSupport.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;
using namespace Tesk;

// Exercises the core centre through its public calls, for the most part on one running centre
// shared by the tests. A registration is queued and its outcome arrives later as a result, so the
// tests distinguish a request refused at the call, which gives a null GUID, from one that is
// accepted and then fails. Workers and timers made here stay registered, which is why totals are
// compared before and after or counted afresh. Tests that need a centre or connector in another
// state make their own.
void Ignore(CSession_Base* /*session*/) {}
void IgnorePacket(CSession_Base* /*session*/, Kt::Stream* /*packet*/) {}

// Atomic because the ticks do not come from the test's thread, and global because the timers go on
// ticking after the test that made them has returned.
std::atomic<uint32_t> g_coreTicks{0};
void CountTick(uint32_t /*value*/) { ++g_coreTicks; }

// A descriptor with nothing missing, bound to a port the system chooses. Tests spoil one field of
// it at a time, so a failure can be put down to that field.
tagInitCoreDesc Complete(uint32_t sessionType) {
  tagInitCoreDesc desc;
  desc.SessionType = sessionType;
  desc.BindAddr.Set("127.0.0.1", 0);
  desc.OnConnect = &Ignore;
  desc.OnDisconnect = &Ignore;
  desc.OnRecv = &IgnorePacket;
  return desc;
}

std::vector<std::wstring> Texts(LogSink& sink) {
  std::vector<std::wstring> texts;
  for (const LogLine& line : sink.Lines()) texts.push_back(line.Text);
  return texts;
}

TEST(CoreCenterTest, RegistRefusesUnknownKindsAndWrongDescriptors) {
  const tagInitCoreDesc core = Complete(SESSION_TYPE_ENCIPHERED);
  // The descriptor is a good one, so the kind alone is at fault here. Next comes a known kind with
  // another kind's descriptor, then a known kind with none.
  EXPECT_TRUE(Center().Regist(0, &core).IsNull());
  EXPECT_TRUE(Center().Regist(6, &core).IsNull());
  EXPECT_TRUE(Center().Regist(REGIST_TIMER, &core).IsNull());
  EXPECT_TRUE(Center().Regist(REGIST_CONNECTOR, nullptr).IsNull());
  EXPECT_TRUE(LogContains("CCoreRegister::Regist Failed"));
}

TEST(CoreCenterTest, ACentreNotInitialisedQueuesNothing) {
  // Never closed: a centre's Close ends the process's one event loop, which
  // the other tests' centre runs.
  static CCoreCenter* const idle = new CCoreCenter;
  const tagInitFinalSignal signal;
  EXPECT_TRUE(idle->Regist(REGIST_FINAL_SIGNAL, &signal).IsNull());
  SESSION_KEY key;
  Kt::GUID request;
  // The connect is refused at the call as well, so nobody is left waiting for an outcome that
  // cannot arrive.
  EXPECT_FALSE(idle->Connect(tagAddress("127.0.0.1", 1), key, request));
}

TEST(CoreCenterTest, AStoppedConnectorStillQueuesRequests) {
  static CCoreCenter* const idle = new CCoreCenter;
  CCoreConnector connector(*idle);
  ASSERT_TRUE(connector.Activate());
  EXPECT_TRUE(connector.Deactivate());
  SESSION_KEY key;
  // This GUID belongs to no worker. Queuing does not look it up: the connector hands out a request
  // and a session GUID even after it was stopped.
  key.WorkerGuid.Generate();
  Kt::GUID request;
  EXPECT_TRUE(connector.Connect(tagAddress("127.0.0.1", 9), key, request));
  EXPECT_FALSE(request.IsNull());
  EXPECT_FALSE(key.SessionGuid.IsNull());
}

TEST(CoreCenterTest, RegistrationResults) {
  tagInitCoreDesc incomplete = Complete(SESSION_TYPE_ENCIPHERED);
  incomplete.OnRecv = nullptr;
  // The request itself is accepted here and the fault appears in the result, which carries the
  // registration's own GUID so the caller can match the two.
  const tagRegistResult refused = RegistAndWait(REGIST_ACCEPTOR, incomplete);
  EXPECT_EQ(refused.Result, REGIST_RESULT_INCOMPLETE);
  EXPECT_TRUE(refused.WorkerGuid.IsNull());
  EXPECT_EQ(refused.RegistGuid, incomplete.RegistGuid);
  EXPECT_EQ(refused.Kind, REGIST_ACCEPTOR);

  tagInitCoreDesc connector = Complete(SESSION_TYPE_ZQ);
  connector.UserValue = 31;
  const tagRegistResult made = RegistAndWait(REGIST_CONNECTOR, connector);
  EXPECT_EQ(made.Result, REGIST_RESULT_SUCCESS);
  EXPECT_FALSE(made.WorkerGuid.IsNull());
  // The user value of the descriptor comes back as Extra; for databases it is the database id that
  // does.
  EXPECT_EQ(made.Extra, 31u);

  tagInitFinalSignal signal;
  signal.UserValue = 5;
  const tagRegistResult last = RegistAndWait(REGIST_FINAL_SIGNAL, signal);
  EXPECT_EQ(last.Result, REGIST_RESULT_SUCCESS);
  EXPECT_EQ(last.Extra, 5u);
}

TEST(CoreCenterTest, AnAddressThatCannotBeBoundFailsTheAcceptor) {
  tagInitCoreDesc desc = Complete(SESSION_TYPE_ENCIPHERED);
  desc.BindAddr.Set("192.0.2.1", 4000);  // not an address of this machine
  const tagRegistResult result = RegistAndWait(REGIST_ACCEPTOR, desc);
  EXPECT_EQ(result.Result, REGIST_RESULT_INIT_FAILED);
  EXPECT_TRUE(LogContains("Can't Bind Acceptor Addr:192.0.2.1:4000"));
  EXPECT_TRUE(LogContains("Regist Acceptor Failed Cause:5 192.0.2.1:4000"));
  // An acceptor that failed to bind must not leave its address behind as registered.
  EXPECT_FALSE(Center().IsRegisteredAddr(desc.BindAddr));
}

TEST(CoreCenterTest, UnknownSessionTypesGiveTheEncipheredKind) {
  // Three values name no session type and fall back to the enciphered kind, which has a key block
  // of 118 bytes. Type 4 is a known kind without one and shows that the fallback does not catch
  // everything.
  for (uint32_t type : {0u, 8u, 0xFFFFFFFFu, 4u}) {
    Peer server;
    ASSERT_TRUE(server.Accept(type));
    RawSocket raw;
    ASSERT_TRUE(raw.Connect(server.ListenAddr()));
    ASSERT_TRUE(server.WaitFor([](const PeerState& s) { return s.Connects.size() == 1; }));
    EXPECT_EQ(server.State().Connects[0].KeyBlockSize, type == 4u ? 0u : 118u) << type;
  }
}

TEST(CoreCenterTest, DatabaseRegistrationsAreChecked) {
  struct Case {
    int32_t id;
    uint32_t connections;
    bool queryCallback, tranCallback;
    uint32_t result;
  };
  // Each of the first four rows breaks one requirement and meets the others, so its result code
  // can come from that check alone.
  const Case cases[] = {
      {0, 3, true, true, REGIST_RESULT_BAD_DB_ID},
      {1, 0, true, true, REGIST_RESULT_NO_CONNECTIONS},
      {1, 3, false, true, REGIST_RESULT_NO_QUERY_CALLBACK},
      {1, 3, true, false, REGIST_RESULT_NO_TRAN_CALLBACK},
      // The checks pass; the database names no file, so it cannot be opened.
      {2, 3, true, true, REGIST_RESULT_DB_FAILED},
  };
  for (const Case& c : cases) {
    tagInitDBDesc desc;
    desc.LogErrors = 0;  // no database log files in the working folder
    desc.Info.DBId = c.id;
    desc.ConnectionCount = c.connections;
    if (c.queryCallback) desc.OnQueryResult = [](tagDBResult*) { return Kt::S_OK; };
    if (c.tranCallback) desc.OnTranResult = [](DBTranResult*) { return Kt::S_OK; };
    const tagRegistResult result = RegistAndWait(REGIST_DB, desc);
    EXPECT_EQ(result.Result, c.result) << c.id;
    EXPECT_EQ(result.Extra, static_cast<uint32_t>(c.id));
  }
}

TEST(CoreCenterTest, TimersRegisterAndTick) {
  g_coreTicks = 0;
  tagRegistTimerDesc timer;
  timer.OnTimer = &CountTick;
  timer.Interval = 5;
  timer.StartNow = 1;
  EXPECT_EQ(RegistAndWait(REGIST_TIMER, timer).Result, REGIST_RESULT_SUCCESS);
  // Gives the timer up to 1000 pauses of 5 ms, about five seconds, and leaves as soon as three
  // ticks are in.
  for (int i = 0; i < 1000 && g_coreTicks < 3; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_GE(g_coreTicks, 3u);

  // No interval is set here, and the next descriptor lacks its callback. Both are refused when the
  // timer is made, so the failure comes in the result.
  tagRegistTimerDesc zero;
  zero.OnTimer = &CountTick;
  EXPECT_EQ(RegistAndWait(REGIST_TIMER, zero).Result, REGIST_RESULT_TIMER_FAILED);
  tagRegistTimerDesc silent;
  silent.Interval = 10;
  EXPECT_EQ(RegistAndWait(REGIST_TIMER, silent).Result, REGIST_RESULT_TIMER_FAILED);

  // Two entries on one named timer make one timer of two entries.
  LogSink before;
  Center().DisplayState(before, 1);
  tagRegistTimerDesc shared;
  shared.OnTimer = &CountTick;
  shared.Interval = 1000;
  shared.TimerGuid.Generate();
  EXPECT_EQ(RegistAndWait(REGIST_TIMER, shared).Result, REGIST_RESULT_SUCCESS);
  // The copy keeps the timer GUID, which puts both entries on one timer. The registration GUID is
  // renewed because this is a request of its own.
  tagRegistTimerDesc second = shared;
  second.RegistGuid.Generate();
  EXPECT_EQ(RegistAndWait(REGIST_TIMER, second).Result, REGIST_RESULT_SUCCESS);
  LogSink after;
  Center().DisplayState(after, 1);
  auto timers = [](LogSink& sink) {
    size_t count = 0;
    // Picks the lines that start with the 12 characters of the label and reads the number behind
    // them; the parse stops at the closing bracket. Other lines add 0.
    for (const std::wstring& text : Texts(sink)) count += text.rfind(L"Total Timer[", 0) == 0 ? std::stoul(text.substr(12)) : 0;
    return count;
  };
  // Compared with the earlier total, since timers from above are still registered. Two
  // registrations raise it by one.
  EXPECT_EQ(timers(after), timers(before) + 1);
  const std::vector<std::wstring> lines = Texts(after);
  EXPECT_NE(std::find(lines.begin(), lines.end(), L"TimerCount [2] Thread Count [1]"), lines.end());
}

TEST(CoreCenterTest, DisplayStateFrame) {
  LogSink sink;
  Center().DisplayState(sink, 9);
  const std::vector<LogLine> lines = sink.Lines();
  // Checked before the lines are indexed, as the total below is taken from the last line but one.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front().Text, L"\n===== CoreCenter State Start=====\n");
  EXPECT_EQ(lines.back().Text, L"\n===== CoreCenter State End =====\n");
  // No eraser (UseDB is 0): only the databases other tests registered.
  const auto databases = std::count_if(lines.begin(), lines.end(), [](const LogLine& line) {
    return line.Text.rfind(L"===== CDBWorker_Dispatcher State Display", 0) == 0;
  });
  EXPECT_EQ(lines[lines.size() - 2].Text, L"Total DBWoker[" + std::to_wstring(databases) + L"]");
  EXPECT_EQ(lines.front().Level, 0);
}

TEST(CoreCenterTest, UnknownWorkersAndSecondRun) {
  SESSION_KEY key;
  key.WorkerGuid.Generate();
  key.SessionGuid.Generate();
  EXPECT_FALSE(Center().Send(key, Kt::Stream(uint16_t{1})));
  EXPECT_FALSE(Center().Terminate(key));
  tagSessionInfo info;
  EXPECT_EQ(Center().GetSessionInfo(key, info), Kt::E_FAIL);
  // The shared centre is already running, so a second Run is turned down.
  EXPECT_FALSE(Center().Run());
  Kt::GUID request;
  // An unusable address is refused at the call, with no request queued and no callback to wait
  // for.
  EXPECT_FALSE(Center().Connect(tagAddress("127.0.0.1", 0), key, request));
  EXPECT_FALSE(Center().Connect(tagAddress("", 80), key, request));
}

TEST(CoreCenterTest, ARefusedConnectIsReportedOnce) {
  Peer client;
  ASSERT_TRUE(client.Connector(SESSION_TYPE_ENCIPHERED));
  const tagAddress nowhere("127.0.0.1", UnusedPort());
  SESSION_KEY first;
  SESSION_KEY second;
  // True means only that the attempt was queued. The refusal by the other side arrives later,
  // through the connect callback with Ready false.
  ASSERT_TRUE(client.Connect(nowhere, first));
  ASSERT_TRUE(client.Connect(nowhere, second));
  EXPECT_NE(first.SessionGuid, second.SessionGuid);
  ASSERT_TRUE(client.WaitFor([](const PeerState& s) { return s.Connects.size() == 2; }));
  // The wait above ends at the second event. This pause gives a repeated report time to show up,
  // so that the count of two means something.
  std::this_thread::sleep_for(20ms);
  const PeerState state = client.State();
  ASSERT_EQ(state.Connects.size(), 2u);
  for (const ConnectEvent& event : state.Connects) {
    EXPECT_FALSE(event.Ready);
    EXPECT_EQ(event.Addr, nowhere);
    EXPECT_EQ(event.Key.WorkerGuid, client.WorkerGuid());
    EXPECT_TRUE(event.Key == first || event.Key == second);
  }
  // Together with the check in the loop this proves one report for each attempt, not two for the
  // same one.
  EXPECT_NE(state.Connects[0].Key, state.Connects[1].Key);
  // A session that never opened must not be reported as disconnected.
  EXPECT_TRUE(state.Disconnects.empty());
}

// A connect that never started fires no callback.
std::atomic<int> g_notStarted{0};
void NotStarted(CSession_Base* /*session*/) { ++g_notStarted; }

TEST(CoreCenterTest, AConnectThatCannotStartFiresNoCallback) {
  g_notStarted = 0;
  tagInitCoreDesc desc = Complete(SESSION_TYPE_ENCIPHERED);
  desc.OnConnect = &NotStarted;
  // A connector that was never initialised refuses to connect.
  std::unique_ptr<CWorker_Base> connector(CreateConnector(desc));
  ASSERT_NE(connector, nullptr);
  auto* request = new tagConnectInfo;
  request->Addr = tagAddress("127.0.0.1", 9);
  connector->VConnect(request->Addr, request);
  EXPECT_EQ(g_notStarted, 0);
  // The failed attempt must leave no session behind in the connector's count.
  EXPECT_EQ(connector->VSessionCount(), 0u);
  EXPECT_TRUE(LogContains("Connector Can't work!!"));
  EXPECT_FALSE(connector->VOpen());
}

}  // namespace
}  // namespace nettest
