// The network core's database services: registering a database, pushing
// transactions to it, freeing results on the eraser, the state lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "net/core/RegistCodes.h"
#include "net/framework/db/CDBWorker_Eraser.h"
#include "net/framework/db/tests/DBTestSupport.h"
#include "net/tests/LogSink.h"
#include "net/tests/NetTestSupport.h"

namespace {

using dbtest::Results;

bool HasLine(nettest::LogSink& sink, const std::wstring& text) {
  for (const nettest::LogLine& line : sink.Lines()) {
    if (line.Text == text) return true;
  }
  return false;
}

// The program's core keeps every database filed: each run takes a new index.
int32_t UnusedDatabaseIndex() {
  static int32_t next = 101;
  return next++;
}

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
  EXPECT_TRUE(HasLine(records, L"INSERT - 1"));
}

TEST(CoreDatabaseTest, ResultsAreErasedOnlyWhereAnEraserRuns) {
  tagDBResult result;
  result.Values.resize(3);
  EXPECT_EQ(nettest::Center().EraseDBResult(result), Kt::E_FAIL);  // the program's core runs without
  EXPECT_EQ(result.Values.size(), 3u);

  Tesk::CDBWorker_Eraser eraser;
  EXPECT_TRUE(eraser.VInit());
  EXPECT_TRUE(eraser.VActivate(0));
  EXPECT_EQ(eraser.EraseResult(result), Kt::S_OK);
  EXPECT_TRUE(result.Values.empty());
  EXPECT_EQ(eraser.VGetQueueSize(), 1u);  // no thread yet
  ASSERT_TRUE(eraser.VActivate(1));
  for (int i = 0; i < 2000 && eraser.VGetQueueSize() != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(eraser.VGetQueueSize(), 0u);
  tagDB_QUERY_TRAN tran = dbtest::MakeTran(0, {L"SELECT 1"});
  EXPECT_EQ(eraser.VPutQuery(&tran), Kt::S_OK);
  EXPECT_EQ(eraser.VProcessQuery(&tran), Kt::S_OK);
  EXPECT_TRUE(eraser.VGetConnectionString().empty());
  nettest::LogSink running;
  eraser.VDisplayState(running, 1);
  EXPECT_TRUE(HasLine(running, L"===== CDBWorker_Eraser State Display ===== IsRun[true]"));
  EXPECT_TRUE(eraser.VDeactivate());
  nettest::LogSink stopped;
  eraser.VDisplayState(stopped, 1);
  EXPECT_TRUE(HasLine(stopped, L"===== CDBWorker_Eraser State Display ===== IsRun[false]"));
}

}  // namespace
