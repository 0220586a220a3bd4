// The network core's database services: registering a database, pushing
// transactions to it, freeing results on the eraser, the state lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "net/core/DBQuery.h"
#include "net/core/RegistCodes.h"
#include "net/framework/db/CDBSession.h"
#include "net/framework/db/CDBWorker_Eraser.h"
#include "net/framework/db/tests/DBTestSupport.h"
#include "net/tests/LogSink.h"
#include "net/tests/NetTestSupport.h"

namespace {

using dbtest::Results;

// Compares the whole text and ignores the line's level, so an expected line must be spelled out
// exactly, down to its spacing.
bool HasLine(nettest::LogSink& sink, const std::wstring& text) {
  for (const nettest::LogLine& line : sink.Lines()) {
    if (line.Text == text) return true;
  }
  return false;
}

// The program's core keeps every database filed: each run takes a new index.
int32_t UnusedDatabaseIndex() {
  // Starts at 101 and goes up by one a call. The tests below treat 999 as an index nobody
  // registered, so the counter must stay under it.
  static int32_t next = 101;
  return next++;
}

// A push with false returns before the result exists, so the test waits for it; a push with true
// has called back by the time it returns, so its result is read at once. A lone query reports
// through single, several through trans.
TEST(CoreDatabaseTest, RegisteredDatabaseTakesTransactionsBothWays) {
  dbtest::TestDatabase database(L"CREATE TABLE t (n INTEGER);");
  dbtest::ResetResults();
  const int32_t id = UnusedDatabaseIndex();
  const tagRegistResult registered = nettest::RegistAndWait(Tesk::REGIST_DB, database.Desc(id, 2));
  ASSERT_EQ(registered.Result, Tesk::REGIST_RESULT_SUCCESS);
  EXPECT_EQ(registered.Extra, static_cast<uint32_t>(id));
  EXPECT_EQ(nettest::RegistAndWait(Tesk::REGIST_DB, database.Desc(id, 2)).Result, Tesk::REGIST_RESULT_DUPLICATE_DB);

  tagDB_QUERY_TRAN queued = dbtest::MakeTran(id, {L"INSERT INTO t VALUES (1)"});
  EXPECT_EQ(nettest::Center().PushTran(queued, false), Kt::S_OK);
  ASSERT_TRUE(dbtest::WaitForResults(1, 0));
  // 2 means the text ran and gave no rows; 1, further down, means it gave some. Neither is a row
  // count.
  EXPECT_EQ(Results().single[0].Result, 2u);
  tagDB_QUERY_TRAN direct = dbtest::MakeTran(id, {L"SELECT COUNT(*) FROM t", L"INSERT INTO t VALUES (2)"});
  EXPECT_EQ(nettest::Center().PushTran(direct, true), Kt::S_OK);
  ASSERT_EQ(Results().trans.size(), 1u);
  EXPECT_EQ(Results().trans[0].Results.front().Result, 1u);
  EXPECT_EQ(database.Number(L"SELECT COUNT(*) FROM t"), 2);

  tagDB_QUERY_TRAN nowhere = dbtest::MakeTran(999, {L"SELECT 1"});
  EXPECT_EQ(nettest::Center().PushTran(nowhere, false), Kt::E_FAIL);

  nettest::LogSink state;
  nettest::Center().DisplayState(state, 1);
  EXPECT_TRUE(HasLine(state, L"===== CDBWorker_Dispatcher State Display ===== IsRun[true]"));
  nettest::LogSink records;
  nettest::Center().DisplayDBState(records, 1);
  // The direct transaction had an INSERT too, but direct runs stay out of the record, so the
  // queued one is the one counted.
  EXPECT_TRUE(HasLine(records, L"INSERT - 1"));
}

// A database registered after Run without StartNow is filed but not
// started: its queries wait in its queue. With StartNow it serves at once.
TEST(CoreDatabaseTest, ADatabaseRegisteredAfterRunStartsOnlyWithStartNow) {
  dbtest::TestDatabase database(L"CREATE TABLE w (n INTEGER);");
  dbtest::ResetResults();
  const int32_t idle = UnusedDatabaseIndex();
  tagInitDBDesc late = database.Desc(idle, 1);
  // Desc sets StartNow to 1, so it has to be cleared before registering.
  late.StartNow = 0;
  ASSERT_EQ(nettest::RegistAndWait(Tesk::REGIST_DB, late).Result, Tesk::REGIST_RESULT_SUCCESS);
  const int32_t serving = UnusedDatabaseIndex();
  ASSERT_EQ(nettest::RegistAndWait(Tesk::REGIST_DB, database.Desc(serving, 1)).Result, Tesk::REGIST_RESULT_SUCCESS);
  // The push succeeds although nothing serves the database: S_OK says the query was queued, not
  // that it will run.
  EXPECT_EQ(nettest::Center().PushQuery(Tesk::DBQuery(static_cast<uint32_t>(idle), 1, L"INSERT INTO w VALUES (1)"), false),
            Kt::S_OK);
  EXPECT_EQ(nettest::Center().PushQuery(Tesk::DBQuery(static_cast<uint32_t>(serving), 2, L"SELECT 1"), false), Kt::S_OK);
  ASSERT_TRUE(dbtest::WaitForResults(1, 0));
  EXPECT_EQ(Results().single[0].Query.Tag, 2u);
  EXPECT_EQ(nettest::Center().GetDBQueueCount(idle), 1u);
  EXPECT_EQ(database.Number(L"SELECT COUNT(*) FROM w"), 0);
}

// The registry's questions, and a single query pushed as a transaction of
// its own: its result comes back through the single-result callback with
// its owner and tag.
TEST(CoreDatabaseTest, RegistryAnswersForRegisteredDatabasesOnly) {
  dbtest::TestDatabase database(L"CREATE TABLE q (n INTEGER);");
  dbtest::ResetResults();
  const int32_t id = UnusedDatabaseIndex();
  EXPECT_FALSE(nettest::Center().IsDBRegistered(id));
  ASSERT_EQ(nettest::RegistAndWait(Tesk::REGIST_DB, database.Desc(id, 1)).Result, Tesk::REGIST_RESULT_SUCCESS);
  EXPECT_TRUE(nettest::Center().IsDBRegistered(id));
  EXPECT_FALSE(nettest::Center().IsDBRegistered(0));  // the program's core runs no eraser
  // An unregistered index counts as 0 queries, the same as an empty queue, so this call can't tell
  // the two apart; IsDBRegistered can.
  EXPECT_EQ(nettest::Center().GetDBQueueCount(id + 1000), 0u);

  std::list<tagInitDBDesc> descs;
  ASSERT_EQ(nettest::Center().CollectDBDescs(descs), Kt::S_OK);
  // The core keeps the databases of earlier tests as well, so the list is searched for this index
  // instead of being compared as a whole.
  bool listed = false;
  for (const tagInitDBDesc& desc : descs) listed = listed || desc.Info.DBId == id;
  EXPECT_TRUE(listed);

  Tesk::DBQuery query(static_cast<uint32_t>(id), 77, L"INSERT INTO q VALUES (5)");
  query.OwnerGuid.Generate();
  EXPECT_EQ(nettest::Center().PushQuery(query, false), Kt::S_OK);
  ASSERT_TRUE(dbtest::WaitForResults(1, 0));
  EXPECT_EQ(Results().single[0].Query.Tag, 77u);
  EXPECT_EQ(Results().single[0].Query.OwnerGuid, query.OwnerGuid);
  EXPECT_EQ(database.Number(L"SELECT n FROM q"), 5);
  Tesk::DBQuery nowhere(999, 0, L"SELECT 1");
  EXPECT_EQ(nettest::Center().PushQuery(nowhere, false), Kt::E_FAIL);

  // A result callback held at the gate keeps the next query queued.
  dbtest::ShutGate();
  EXPECT_EQ(nettest::Center().PushQuery(Tesk::DBQuery(static_cast<uint32_t>(id), 1, L"SELECT 1"), false), Kt::S_OK);
  // The single worker must be inside the callback before the next push. Then the second query has
  // no worker to take it and stays countable.
  ASSERT_TRUE(dbtest::WaitAtGate(1));
  EXPECT_EQ(nettest::Center().PushQuery(Tesk::DBQuery(static_cast<uint32_t>(id), 2, L"SELECT 2"), false), Kt::S_OK);
  bool idle = true;
  bool counted = false;
  // The push may return before the query reaches the worker's queue, so the state is polled for up
  // to 2000 rounds of about a millisecond. Each round has a new sink, so counted speaks of the
  // last round alone.
  for (int i = 0; i < 2000 && idle; ++i) {
    nettest::LogSink busy;
    idle = nettest::Center().IsDBIdle(busy, 1);
    counted = HasLine(busy, L"DB_Worker QueryCount = 1");
    if (idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(idle);
  EXPECT_TRUE(counted);
  dbtest::OpenGate();
  ASSERT_TRUE(dbtest::WaitForResults(3, 0));
  nettest::LogSink quiet;
  bool settled = false;
  // The last result is kept while its worker is still inside the callback, so idleness may come a
  // little later than the result.
  for (int i = 0; i < 2000 && !settled; ++i) {
    settled = nettest::Center().IsDBIdle(quiet, 1);
    if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(settled);
}

TEST(CoreDatabaseTest, ResultsAreErasedOnlyWhereAnEraserRuns) {
  tagDBResult result;
  result.Values.resize(3);
  EXPECT_EQ(nettest::Center().EraseDBResult(result), Kt::E_FAIL);  // the program's core runs without
  EXPECT_EQ(result.Values.size(), 3u);

  Tesk::CDBWorker_Eraser eraser;
  EXPECT_TRUE(eraser.VInit());
  // With 0 the eraser starts no thread, so the erase below stays in the queue where it can be
  // counted. The worker and dispatcher tests do start a thread with the same argument.
  EXPECT_TRUE(eraser.VActivate(0));
  EXPECT_EQ(eraser.EraseResult(result), Kt::S_OK);
  // The values leave the caller's result at once; freeing them is the thread's work, and they wait
  // in the queue until then.
  EXPECT_TRUE(result.Values.empty());
  EXPECT_EQ(eraser.VGetQueueSize(), 1u);  // no thread yet
  ASSERT_TRUE(eraser.VActivate(1));
  for (int i = 0; i < 2000 && eraser.VGetQueueSize() != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(eraser.VGetQueueSize(), 0u);
  // The eraser carries the workers' query calls but runs no queries: these two answer S_OK, the
  // connection string is empty, and executing a query fails without touching the result code.
  tagDB_QUERY_TRAN tran = dbtest::MakeTran(0, {L"SELECT 1"});
  EXPECT_EQ(eraser.VPutQuery(&tran), Kt::S_OK);
  EXPECT_EQ(eraser.VProcessQuery(&tran), Kt::S_OK);
  EXPECT_TRUE(eraser.VGetConnectionString().empty());
  Tesk::CDBSession session;
  tagDBResult executed;
  EXPECT_EQ(eraser.VExecuteQuery(session, tran.Queries.front(), executed), Kt::E_FAIL);
  EXPECT_EQ(executed.Result, 0u) << "nothing ran";
  nettest::LogSink running;
  eraser.VDisplayState(running, 1);
  EXPECT_TRUE(HasLine(running, L"===== CDBWorker_Eraser State Display ===== IsRun[true]"));
  EXPECT_TRUE(eraser.VDeactivate());
  nettest::LogSink stopped;
  eraser.VDisplayState(stopped, 1);
  EXPECT_TRUE(HasLine(stopped, L"===== CDBWorker_Eraser State Display ===== IsRun[false]"));
}

}  // namespace
