// The dispatcher of a database: its workers, routing by key and by load,
// the direct path, the query record, its state lines and its stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "net/framework/db/CDBWorker_Dispatcher.h"
#include "net/framework/db/tests/DBTestSupport.h"
#include "net/tests/LogSink.h"

namespace {

using dbtest::NewTran;
using dbtest::Results;

const wchar_t kDispatchSchema[] = L"CREATE TABLE t (n INTEGER);";

class DBDispatcherTest : public ::testing::Test {
 protected:
  DBDispatcherTest() : database_(kDispatchSchema) { dbtest::ResetResults(); }
  // Opens the gate however the test ended, so no callback stays held into the next one.
  ~DBDispatcherTest() override { dbtest::OpenGate(); }

  // How many transactions each worker took, in creation order.
  static std::vector<uint32_t> Taken(const Tesk::CDBWorker_Dispatcher& dispatcher) {
    std::vector<uint32_t> taken;
    // QueuedCount is a running total: it doesn't fall when a transaction leaves the queue. A
    // worker with one transaction at the gate and one waiting counts 2.
    for (const auto& worker : dispatcher.Workers()) taken.push_back(worker->QueuedCount());
    return taken;
  }

  // Puts the level in front of the text, so that "1 INSERT - 1" is a level 1 line reading "INSERT
  // - 1".
  static std::vector<std::wstring> LineTexts(nettest::LogSink& sink) {
    std::vector<std::wstring> lines;
    for (const nettest::LogLine& line : sink.Lines()) lines.push_back(std::to_wstring(line.Level) + L" " + line.Text);
    return lines;
  }

  // A member of the fixture, so it outlives the dispatchers, which are locals of the tests and
  // work on its file.
  dbtest::TestDatabase database_;
};

TEST_F(DBDispatcherTest, WorkersAreMadeFromTheHighestIndexDown) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 3));
  ASSERT_TRUE(dispatcher.VInit());
  std::vector<int32_t> indices;
  for (const auto& worker : dispatcher.Workers()) indices.push_back(worker->Index());
  // Creation order is also routing order: the first worker, which wins ties in the tests below,
  // has the highest index.
  EXPECT_EQ(indices, (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(dispatcher.VGetConnectionString().rfind(L"Provider = SQLite; Data Source=test.db;", 0), 0u);

  Tesk::CDBWorker_Dispatcher none(database_.Desc(1, 0));
  EXPECT_FALSE(none.VInit());
  EXPECT_TRUE(none.VGetConnectionString().empty());  // never opened
  // A file that can't be opened fails VInit as a whole and leaves the worker list empty.
  tagInitDBDesc lost = database_.Desc(1, 2);
  lost.Info.Set(1, L"GAME", L"../test.db", L"sa", L"secret");
  Tesk::CDBWorker_Dispatcher unopenable(lost);
  EXPECT_FALSE(unopenable.VInit());
  EXPECT_TRUE(unopenable.Workers().empty());
}

TEST_F(DBDispatcherTest, TheDatabaseLogIsNamedByTheCatalogInTheProcessLocale) {
  tagInitDBDesc desc = database_.Desc(1, 1);
  desc.LogFolder = L"./DBLog";
  const tagInitLogDesc log = Tesk::CDBWorker_Dispatcher::LogDesc(desc);
  EXPECT_EQ(log.m_dwLogID, 1002u);
  EXPECT_EQ(log.m_dwOutputFlags, 5u) << "file and console";
  EXPECT_EQ(log.m_iMaxLevel, 15);
  EXPECT_EQ(log.m_dwConsoleAttribute, 9u);
  EXPECT_EQ(log.m_kFolder, L"./DBLog");
  EXPECT_EQ(log.m_kLogName, desc.Info.GetCatalog());
  EXPECT_EQ(log.m_kLocaleName, Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().GetLanguage());
}

TEST_F(DBDispatcherTest, KeylessWorkGoesToTheShortestQueueTheEarliestOnATie) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 3));
  ASSERT_TRUE(dispatcher.VInit());
  dbtest::ShutGate();
  // Each worker holds its first transaction at the gate; later ones wait in
  // its queue.
  const std::vector<std::vector<uint32_t>> expected = {
      {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}, {2, 2, 2}, {3, 2, 2}};
  // A transaction at the gate no longer counts as queued. After the first one all three queues are
  // empty, so the first worker wins the tie again: {2, 0, 0}. Its queue then holds one, so the
  // second worker gets the next two and the third the two after. With one waiting everywhere, the
  // seventh is a tie again and goes to the first: {3, 2, 2}.
  for (const std::vector<uint32_t>& taken : expected) {
    // Called on the test's own thread, VProcessQuery routes at once, without the dispatcher's
    // queue; it takes over the heap transaction.
    dispatcher.VProcessQuery(NewTran(1, {L"SELECT 1"}));
    // A worker's first transaction leaves its queue for the gate.
    ASSERT_TRUE(dbtest::WaitAtGate(static_cast<int>(taken.size() - std::count(taken.begin(), taken.end(), 0u))));
    EXPECT_EQ(Taken(dispatcher), taken);
  }
  dbtest::OpenGate();
  EXPECT_TRUE(dbtest::WaitForResults(7, 0));
}

TEST_F(DBDispatcherTest, AHeldKeyWinsAndASplitKeyWaits) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 3));
  ASSERT_TRUE(dispatcher.VInit());
  const Kt::GUID first = Kt::GUID::Create();
  const Kt::GUID second = Kt::GUID::Create();
  dbtest::ShutGate();
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 1"}, {first}));  // first worker, held at the gate
  ASSERT_TRUE(dbtest::WaitAtGate(1));
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 2"}, {first}));  // queued behind it: the longest queue
  // A key nobody holds is routed by load, which makes it the second worker: the first has one
  // waiting, the others none.
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 3"}, {second}));
  ASSERT_TRUE(dbtest::WaitAtGate(2));
  // The first worker has the longest queue but holds the key, so it gets this one too, and work on
  // one key stays behind what came before.
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 4"}, {first}));
  EXPECT_EQ(Taken(dispatcher), (std::vector<uint32_t>{3, 1, 0}));

  // Both keys: held by two workers, so routing waits until one lets go.
  std::atomic<bool> routed{false};
  // Routing blocks its caller while the keys are split, so it needs a thread of its own; on the
  // test's thread the gate would never be opened.
  std::thread router([&] {
    dispatcher.VProcessQuery(NewTran(1, {L"SELECT 5"}, {first, second}));
    routed = true;
  });
  // The pause can only catch routing that happens too early; a slow machine can't make this check
  // fail wrongly.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(routed);
  dbtest::OpenGate();
  router.join();
  EXPECT_TRUE(dbtest::WaitForResults(5, 0));
  const std::vector<uint32_t> taken = Taken(dispatcher);
  // Which worker got the last one depends on who let go of its keys first, so the sum alone is
  // checked.
  EXPECT_EQ(taken[0] + taken[1] + taken[2], 5u);
}

TEST_F(DBDispatcherTest, QueuedWorkRunsOnceTheThreadRuns) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 2));
  ASSERT_TRUE(dispatcher.VInit());
  tagDB_QUERY_TRAN tran = dbtest::MakeTran(1, {L"INSERT INTO t VALUES (1)"});
  ASSERT_EQ(dispatcher.VPutQuery(&tran), Kt::S_OK);  // the caller keeps its own
  ASSERT_EQ(dispatcher.VPutQuery(&tran), Kt::S_OK);
  // VInit has started the workers but not the dispatcher's own thread, so both copies stay in its
  // queue until VActivate.
  EXPECT_EQ(dispatcher.VGetQueueSize(), 2u);
  ASSERT_TRUE(dispatcher.VActivate(0));
  ASSERT_TRUE(dbtest::WaitForResults(2, 0));
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM t"), 2);
  EXPECT_EQ(Results().single[0].Result, 2u);
}

TEST_F(DBDispatcherTest, QueryRecordCountsRoutedQueriesOnly) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 1));
  ASSERT_TRUE(dispatcher.VInit());
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT n FROM t", L"INSERT INTO t VALUES (2)"}));
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT n FROM t"}));
  ASSERT_TRUE(dbtest::WaitForResults(1, 1));
  tagDB_QUERY_TRAN direct = dbtest::MakeTran(1, {L"SELECT n FROM t"});
  // The result is in place when the call returns, so the count is read with no wait. This is the
  // third SELECT, and it does not enter the record below.
  EXPECT_EQ(dispatcher.DirectProcessQuery(&direct), Kt::S_OK);
  EXPECT_EQ(Results().single.size(), 2u);

  nettest::LogSink sink;
  dispatcher.VDisplayQueryRecord(sink, 9);
  const std::vector<std::wstring> lines = LineTexts(sink);
  EXPECT_EQ(lines, (std::vector<std::wstring>{
                       L"0 ===== CDBWorker_Dispatcher Query Record Display ===== IsRun[true]",
                       L"1 ConnInfo [[Source = test.db Catalog = GAME ID = sa]]", L"1 INSERT - 1",
                       L"1 SELECT - 2"}));
}

TEST_F(DBDispatcherTest, DirectRunsTakeTheFirstWorkerWithoutKeys) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 2));
  ASSERT_TRUE(dispatcher.VInit());
  const Kt::GUID key = Kt::GUID::Create();
  dbtest::ShutGate();
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 1"}, {key}));  // the first worker holds the key
  ASSERT_TRUE(dbtest::WaitAtGate(1));
  // The callback runs inside DirectProcessQuery and stops at the shut gate, so the call needs its
  // own thread. As it returns only once the run is over, a transaction on the stack will do.
  std::thread direct([&] {
    tagDB_QUERY_TRAN tran = dbtest::MakeTran(1, {L"INSERT INTO t VALUES (9)"});
    dispatcher.DirectProcessQuery(&tran);
  });
  ASSERT_TRUE(dbtest::WaitAtGate(2));  // the second worker's lock is free: it runs there at once
  dbtest::OpenGate();
  direct.join();
  EXPECT_TRUE(dbtest::WaitForResults(2, 0));
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM t WHERE n = 9"), 1);
}

TEST_F(DBDispatcherTest, StateLinesWhileRunningAndAfterTheStop) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 2));
  ASSERT_TRUE(dispatcher.VInit());
  nettest::LogSink idle;
  EXPECT_TRUE(dispatcher.VIsQueueEmpty(idle, 9));
  EXPECT_TRUE(idle.Lines().empty());
  dbtest::ShutGate();
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 1"}));
  ASSERT_TRUE(dbtest::WaitAtGate(1));
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 1"}));  // waits in the first worker's queue
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 1"}));  // the second worker
  ASSERT_TRUE(dbtest::WaitAtGate(2));
  nettest::LogSink busy;
  EXPECT_FALSE(dispatcher.VIsQueueEmpty(busy, 9));
  // Only the queue with something waiting gets a line. The second worker, busy at the gate with an
  // empty queue, gives none.
  EXPECT_EQ(LineTexts(busy), std::vector<std::wstring>{L"5 DB_Worker QueryCount = 1"});

  ASSERT_TRUE(dispatcher.VActivate(0));
  nettest::LogSink running;
  dispatcher.VDisplayState(running, 9);
  // Three were routed and none is finished: two are held in their callbacks and one waits behind
  // the first worker's. The dispatcher's own queue is 0 since VProcessQuery went past it.
  EXPECT_EQ(LineTexts(running), (std::vector<std::wstring>{
                                    L"0 ===== CDBWorker_Dispatcher State Display ===== IsRun[true]",
                                    L"1 ConnInfo [[Source = test.db Catalog = GAME ID = sa]]",
                                    L"1 ------------ DB Dispatcher Queue Size = 0",
                                    L"1 ------------ DB Worker Queue Size = 1",
                                    L"1 ------------ DB Worker Queue Size = 0",
                                    L"1 ------------ Queued Complete Query Count = [3]",
                                    L"1 ------------ Processed Complete Query Count = [0]",
                                    L"1 ------------ Queued - Processed = [3]"}));
  dbtest::OpenGate();
  ASSERT_TRUE(dbtest::WaitForResults(3, 0));
  EXPECT_TRUE(dispatcher.VDeactivate());
  nettest::LogSink stopped;
  dispatcher.VDisplayState(stopped, 9);
  EXPECT_EQ(LineTexts(stopped).front(), L"0 ===== CDBWorker_Dispatcher State Display ===== IsRun[false]");
}

TEST_F(DBDispatcherTest, StoppedDispatcherKeepsWhatIsLeftUnrouted) {
  Tesk::CDBWorker_Dispatcher dispatcher(database_.Desc(1, 1));
  ASSERT_TRUE(dispatcher.VInit());
  tagDB_QUERY_TRAN single = dbtest::MakeTran(1, {L"SELECT 1"});
  tagDB_QUERY_TRAN pair = dbtest::MakeTran(1, {L"SELECT 1", L"SELECT 2"});
  ASSERT_EQ(dispatcher.VPutQuery(&single), Kt::S_OK);  // never routed: no thread
  ASSERT_EQ(dispatcher.VPutQuery(&pair), Kt::S_OK);
  EXPECT_TRUE(dispatcher.VDeactivate());
  // Stopping neither runs nor drops what was queued, so S_OK from a push is no promise of an
  // answer.
  EXPECT_EQ(dispatcher.VGetQueueSize(), 2u);
  // The queue was only woken, not shut: it still takes work.
  EXPECT_EQ(dispatcher.VPutQuery(&single), Kt::S_OK);
  EXPECT_EQ(dispatcher.VGetQueueSize(), 3u);
  // A worker that has stopped keeps what is routed to it, unanswered.
  dispatcher.VProcessQuery(NewTran(1, {L"SELECT 3"}));
  nettest::LogSink waiting;
  // Counts as busy though nothing will run it: the transaction sits in the stopped worker's queue.
  EXPECT_FALSE(dispatcher.VIsQueueEmpty(waiting, 9));
  EXPECT_TRUE(Results().single.empty());
  EXPECT_TRUE(Results().trans.empty());
}

}  // namespace
