// A query worker on SQLite: one query alone, several in a transaction, the
// values of every row and result set, and its keys.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "net/core/DBValue.h"
#include "net/framework/db/CDBConnection.h"
#include "net/framework/db/CDBWorker.h"
#include "net/framework/db/DBConnectionString.h"
#include "net/framework/db/DBTypes.h"
#include "net/framework/db/IDBProvider.h"
#include "net/framework/db/tests/DBTestSupport.h"
#include "testing/LogCapture.h"

namespace {

using dbtest::MakeTran;
using dbtest::Results;

constexpr uint32_t kWorkerLogId = 1002;

// Row 1 fills every column, row 2 has nothing but its id, so values and NULLs can both be read.
// The blob of 30000 bytes is longer than a column's slot, and log starts empty to count inserts.
const wchar_t kWorkerSchema[] =
    L"CREATE TABLE item (id INTEGER PRIMARY KEY, amount BIGINT, name NVARCHAR(20), data BLOB, small SMALLINT,"
    L" tiny TINYINT, rate REAL, code VARCHAR(8), guid UNIQUEIDENTIFIER, made DATETIME);"
    L"INSERT INTO item VALUES (1, 5000000000, 'Ænne', x'0102', -2, 200, 0.5, 'ab',"
    L" '04030201-0605-0807-090A-0B0C0D0E0F10', '2024-02-29 13:14:15.250');"
    L"INSERT INTO item (id, name) VALUES (2, NULL);"
    L"CREATE TABLE big (v BLOB);"
    L"INSERT INTO big VALUES (zeroblob(30000));"
    L"CREATE TABLE log (n INTEGER);";

// Copies the bytes, which may not be aligned for T. On a size mismatch the check fails and the
// caller gets 0, not a read past the end.
template <typename T>
T ValueAs(const Tesk::DBValue& value) {
  T number{};
  EXPECT_EQ(value.Data.size(), sizeof(T));
  if (value.Data.size() == sizeof(T)) std::memcpy(&number, value.Data.data(), sizeof(T));
  return number;
}

// A provider whose one row holds one NULL column that still reports bytes,
// as an OLE DB provider may.
class NullWithBytesProvider : public Tesk::IDBProvider {
 public:
  std::wstring Name() const override { return L"NullWithBytes"; }
  Kt::HRESULT OpenFromInitializationString(const std::wstring&,
                                           std::unique_ptr<Tesk::IDBDataSource>& dataSource) override {
    dataSource.reset(new Source());
    return Kt::S_OK;
  }

 private:
  struct Rows : Tesk::IDBRowset {
    Kt::HRESULT GetColumnInfo(std::vector<Tesk::DBColumnInfo>& columns) override {
      columns.assign(1, Tesk::DBColumnInfo{L"n", Tesk::DBTYPE_I4});
      return Kt::S_OK;
    }
    Kt::HRESULT MoveNext() override { return moved++ == 0 ? Kt::S_OK : Tesk::DB_S_ENDOFROWSET; }
    Kt::HRESULT GetValue(size_t, const uint8_t*& data, size_t& length, bool& isNull) override {
      // The pointer leads into the rowset, so the bytes last as long as it does. The length says 4
      // although the value is NULL.
      data = stale;
      length = sizeof(stale);
      isNull = true;
      return Kt::S_OK;
    }
    Kt::HRESULT NextResult() override { return Tesk::DB_S_NORESULT; }
    int moved = 0;
    uint8_t stale[4] = {1, 2, 3, 4};
  };
  struct Session : Tesk::IDBProviderSession {
    Kt::HRESULT Execute(const std::wstring&, std::unique_ptr<Tesk::IDBRowset>& rowset) override {
      rowset.reset(new Rows());
      return Kt::S_OK;
    }
    Kt::HRESULT StartTransaction() override { return Kt::S_OK; }
    Kt::HRESULT Commit() override { return Kt::S_OK; }
    Kt::HRESULT Abort() override { return Kt::S_OK; }
    std::wstring TakeErrorText() override { return std::wstring(); }
  };
  struct Source : Tesk::IDBDataSource {
    Kt::HRESULT OpenSession(std::unique_ptr<Tesk::IDBProviderSession>& session) override {
      session.reset(new Session());
      return Kt::S_OK;
    }
  };
};

class DBWorkerTest : public ::testing::Test {
 protected:
  // The worker is called directly on the test's thread, with no VActivate, except where a test
  // starts it. The 7 is the number that opens its log lines.
  DBWorkerTest()
      : database_(kWorkerSchema),
        worker_(database_.Desc(1), Tesk::BuildConnectionString(L"SQLite", L"test.db", L"GAME", L"sa", L"secret"),
                &Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(), kWorkerLogId, 7) {
    dbtest::ResetResults();
  }

  // Runs one query alone and hands back its result.
  tagDBResult RunSingle(const std::wstring& text) {
    tagDB_QUERY_TRAN tran = MakeTran(1, {text});
    // Clears the former results, so the first entry is this query's. It also puts the callback
    // answers back to S_OK, so a test that sets one can't use RunSingle.
    dbtest::ResetResults();
    EXPECT_EQ(worker_.VProcessQuery(&tran), Kt::S_OK);
    EXPECT_EQ(Results().single.size(), 1u);
    return Results().single.empty() ? tagDBResult() : Results().single.front();
  }

  // Must stay above worker_: the worker's initialiser calls Desc, and as members go in reverse
  // order, the worker is gone before the folder is.
  dbtest::TestDatabase database_;
  Tesk::CDBWorker worker_;
};

// The type code follows the column's declared type. Numbers are laid out low byte first: the year
// 2024 is 0x07E8, so E8 07, and .250 seconds is 250000000 nanoseconds, 0x0EE6B280, so 80 B2 E6 0E.
TEST_F(DBWorkerTest, DeclaredTypesGiveTheirTypeCodesAndBytes) {
  const tagDBResult result =
      RunSingle(L"SELECT id, amount, name, data, small, tiny, rate, code, guid, made FROM item WHERE id = 1");
  EXPECT_EQ(result.Result, 1u);
  EXPECT_EQ(result.Counts, std::vector<uint32_t>{1});
  ASSERT_EQ(result.Values.size(), 10u);
  std::vector<Tesk::DBValue> values(result.Values.begin(), result.Values.end());
  const std::vector<uint16_t> types = {Tesk::DBTYPE_I4,  Tesk::DBTYPE_I8,   Tesk::DBTYPE_WSTR, Tesk::DBTYPE_BYTES,
                                       Tesk::DBTYPE_I2,  Tesk::DBTYPE_UI1,  Tesk::DBTYPE_R8,   Tesk::DBTYPE_STR,
                                       Tesk::DBTYPE_GUID, Tesk::DBTYPE_DBTIMESTAMP};
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(values[i].Type, types[i]) << i;
  EXPECT_EQ(ValueAs<int32_t>(values[0]), 1);
  EXPECT_EQ(ValueAs<int64_t>(values[1]), 5000000000);
  EXPECT_EQ(values[2].Data, (std::vector<uint8_t>{0xC6, 0x00, 'n', 0, 'n', 0, 'e', 0}));  // UTF-16LE
  std::wstring name;
  EXPECT_TRUE(values[2].Pop(name));
  EXPECT_EQ(name, L"Ænne");
  EXPECT_EQ(values[3].Data, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(ValueAs<int16_t>(values[4]), -2);
  // As a signed byte 200 would be -56.
  EXPECT_EQ(ValueAs<uint8_t>(values[5]), 200);
  EXPECT_EQ(ValueAs<double>(values[6]), 0.5);
  EXPECT_EQ(values[7].Data, (std::vector<uint8_t>{'a', 'b'}));
  // The first three groups of the text are numbers kept low byte first, so 04030201 gives 1, 2, 3,
  // 4 and 0605 gives 5, 6; the last two groups go in as written.
  EXPECT_EQ(values[8].Data, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  // Year, month, day, hour, minute, second (16 bits each), nanoseconds.
  EXPECT_EQ(values[9].Data, (std::vector<uint8_t>{0xE8, 0x07, 2, 0, 29, 0, 13, 0, 14, 0, 15, 0,
                                                  0x80, 0xB2, 0xE6, 0x0E}));
}

TEST_F(DBWorkerTest, NullIsAnEmptyValueAndLongColumnsStopAtTheirSlot) {
  const tagDBResult nulls = RunSingle(L"SELECT id, name, amount FROM item WHERE id = 2");
  ASSERT_EQ(nulls.Values.size(), 3u);
  EXPECT_TRUE(std::next(nulls.Values.begin())->Data.empty());
  // A NULL keeps its column's type; the empty data is what marks it.
  EXPECT_EQ(std::next(nulls.Values.begin())->Type, Tesk::DBTYPE_WSTR);
  EXPECT_TRUE(nulls.Values.back().Data.empty());

  const tagDBResult big = RunSingle(L"SELECT v FROM big");
  ASSERT_EQ(big.Values.size(), 1u);
  // The slot ends at 20480 bytes and the query still succeeds: 30000 bytes are cut without an
  // error code.
  EXPECT_EQ(big.Values.front().Data.size(), 20480u);
}

TEST_F(DBWorkerTest, NullIsEmptyWhateverLengthTheProviderGives) {
  NullWithBytesProvider provider;
  Tesk::SetDBProvider(&provider);
  Tesk::CDBWorker worker(database_.Desc(1), Tesk::BuildConnectionString(provider.Name(), L"x", L"", L"", L""),
                         nullptr, kWorkerLogId, 0);
  tagDB_QUERY_TRAN tran = MakeTran(1, {L"SELECT n"});
  const Kt::HRESULT processed = worker.VProcessQuery(&tran);
  // Taken out before the first ASSERT: a failing ASSERT leaves the test, and the program would be
  // left with a pointer to a dead local.
  Tesk::SetDBProvider(nullptr);
  ASSERT_EQ(processed, Kt::S_OK);
  ASSERT_EQ(Results().single.size(), 1u);
  ASSERT_EQ(Results().single[0].Values.size(), 1u);
  EXPECT_TRUE(Results().single[0].Values.front().Data.empty());
  EXPECT_EQ(Results().single[0].Result, 1u);
}

TEST_F(DBWorkerTest, ResultSetsRowsAndCounts) {
  struct Case {
    const wchar_t* text;
    // 1 when some result set had rows, 2 when none had.
    uint32_t code;
    // Rows per result set. In the last case SELECT id gives 2, SELECT 7, 'x' gives 1 and the empty
    // SELECT 0; the INSERT between them adds no entry, while an INSERT alone reports {0}.
    std::vector<uint32_t> counts;
    size_t values;
  };
  const Case cases[] = {
      {L"INSERT INTO log VALUES (1)", 2, {0}, 0},
      {L"SELECT n FROM log WHERE n < 0", 2, {0}, 0},
      {L"SELECT id, tiny FROM item ORDER BY id", 1, {2}, 4},
      {L"SELECT id FROM item; INSERT INTO log VALUES (2); SELECT 7, 'x'; SELECT n FROM log WHERE n > 99", 1,
       {2, 1, 0}, 4},
  };
  for (const Case& c : cases) {
    const tagDBResult result = RunSingle(c.text);
    EXPECT_EQ(result.Result, c.code) << c.text;
    EXPECT_EQ(result.Counts, c.counts) << c.text;
    EXPECT_EQ(result.Values.size(), c.values) << c.text;
  }
  // Texts written for the servers' dialect, wide literals and all.
  const tagDBResult wide = RunSingle(L"SELECT name FROM item WHERE name = N'\u00C6nne' AND code = 'ab'");
  EXPECT_EQ(wide.Counts, std::vector<uint32_t>{1});
  // Row by row, column by column.
  const tagDBResult rows = RunSingle(L"SELECT id, tiny FROM item ORDER BY id");
  std::vector<Tesk::DBValue> values(rows.Values.begin(), rows.Values.end());
  EXPECT_EQ(ValueAs<int32_t>(values[0]), 1);
  EXPECT_EQ(ValueAs<uint8_t>(values[1]), 200);
  EXPECT_EQ(ValueAs<int32_t>(values[2]), 2);
  // The NULL holds its place in the flat list, so with two columns a row still starts at every
  // second value.
  EXPECT_TRUE(values[3].Data.empty());
  // One row from the first case and one from the INSERT in the middle of the last, which did run
  // although it left no count.
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM log"), 2);
}

TEST_F(DBWorkerTest, FailuresGiveTheirCodesAndLines) {
  vtest::LogCapture log({kWorkerLogId});
  const tagDBResult broken = RunSingle(L"SELEKT 1");
  // 102 is a statement that failed to run, 125 below a result with too many columns to take in.
  EXPECT_EQ(broken.Result, 102u);
  EXPECT_TRUE(log.Saw(L"7 HRESULT = 0x80004005 ErrorMsg1 =near \"SELEKT\": syntax errorSQLite"));

  std::wstring wide = L"SELECT 0";
  // Columns 0 to 244 make 245, one more than a worker takes; the 244 built further down still
  // pass.
  for (int i = 1; i < 245; ++i) wide += L", " + std::to_wstring(i);
  const tagDBResult tooWide = RunSingle(wide);
  EXPECT_EQ(tooWide.Result, 125u);
  EXPECT_TRUE(log.Saw(L"7 HRESULT = 0x80004005 ErrorMsg2 ="));
  EXPECT_EQ(log.Count(L"secret"), 0);

  std::wstring fits = L"SELECT 0";
  for (int i = 1; i < 244; ++i) fits += L", " + std::to_wstring(i);
  EXPECT_EQ(RunSingle(fits).Values.size(), 244u);
}

TEST_F(DBWorkerTest, OneQueryAloneAnswersWithItsCallback) {
  // Set after the fixture's reset. The callback's answer becomes VProcessQuery's own return value.
  Results().singleAnswer = Kt::E_FAIL;
  tagDB_QUERY_TRAN tran = MakeTran(1, {L"INSERT INTO log VALUES (5)"});
  EXPECT_EQ(worker_.VProcessQuery(&tran), Kt::E_FAIL);
  // No transaction to roll back.
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM log WHERE n = 5"), 1);
}

TEST_F(DBWorkerTest, TransactionsCommitOrRollBack) {
  tagDB_QUERY_TRAN good = MakeTran(1, {L"INSERT INTO log VALUES (10)", L"INSERT INTO log VALUES (11)"});
  EXPECT_EQ(worker_.VProcessQuery(&good), Kt::S_OK);
  ASSERT_EQ(Results().trans.size(), 1u);
  EXPECT_EQ(Results().trans[0].Results.size(), 2u);
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM log WHERE n >= 10"), 2);

  // A failing second query: the third never runs, the first is undone.
  tagDB_QUERY_TRAN failing =
      MakeTran(1, {L"INSERT INTO log VALUES (20)", L"INSERT INTO nowhere VALUES (1)", L"INSERT INTO log VALUES (21)"});
  worker_.VProcessQuery(&failing);
  ASSERT_EQ(Results().trans.size(), 2u);
  const auto& reported = Results().trans[1].Results;
  // The callback runs for a failed transaction too, and its results stop at the query that failed.
  // The first query still reports 2 although its row is gone afterwards.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported.front().Result, 2u);
  EXPECT_EQ(reported.back().Result, 102u);
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM log WHERE n >= 20"), 0);

  // A callback that fails undoes a transaction whose queries all ran.
  Results().tranAnswer = Kt::E_FAIL;
  tagDB_QUERY_TRAN refused = MakeTran(1, {L"INSERT INTO log VALUES (30)", L"INSERT INTO log VALUES (31)"});
  worker_.VProcessQuery(&refused);
  EXPECT_EQ(database_.Number(L"SELECT COUNT(*) FROM log WHERE n >= 30"), 0);

  // No query: an empty transaction, an empty answer.
  Results().tranAnswer = Kt::S_OK;
  tagDB_QUERY_TRAN empty = MakeTran(1, {});
  EXPECT_EQ(worker_.VProcessQuery(&empty), Kt::S_OK);
  // Good, failing, refused and empty: a transaction with no query comes through the transaction
  // callback too, not as a single result.
  ASSERT_EQ(Results().trans.size(), 4u);
  EXPECT_TRUE(Results().trans[3].Results.empty());
}

TEST_F(DBWorkerTest, UnopenableDatabaseAnswersNothing) {
  Tesk::CDBWorker lost(database_.Desc(1), Tesk::BuildConnectionString(L"SQLite", L"../x.db", L"", L"", L""), nullptr,
                       kWorkerLogId, 0);
  tagDB_QUERY_TRAN tran = MakeTran(1, {L"SELECT 1"});
  // The failure comes back as the return value alone; no callback tells the sender.
  EXPECT_EQ(lost.VProcessQuery(&tran), Kt::E_FAIL);
  EXPECT_TRUE(Results().single.empty());
}

// Both transactions name a. After the first is removed, a is still held by the second while b is
// free; a plain set would have let go of both.
TEST_F(DBWorkerTest, KeysAreCountedPerTransaction) {
  const Kt::GUID a = Kt::GUID::Create();
  const Kt::GUID b = Kt::GUID::Create();
  const tagDB_QUERY_TRAN first = MakeTran(1, {L"SELECT 1"}, {a, b});
  const tagDB_QUERY_TRAN second = MakeTran(1, {L"SELECT 1"}, {a});
  EXPECT_TRUE(worker_.IsKeySetEmpty());
  worker_.RecordKeys(first);
  worker_.RecordKeys(second);
  EXPECT_TRUE(worker_.HoldsAnyKey(MakeTran(1, {}, {Kt::GUID::Create(), b})));
  worker_.RemoveKeys(first);
  EXPECT_FALSE(worker_.HoldsAnyKey(MakeTran(1, {}, {b})));
  EXPECT_TRUE(worker_.HoldsAnyKey(MakeTran(1, {}, {a})));
  worker_.RemoveKeys(second);
  EXPECT_TRUE(worker_.IsKeySetEmpty());
  EXPECT_FALSE(worker_.HoldsAnyKey(MakeTran(1, {})));
}

TEST_F(DBWorkerTest, StoppedWorkerLeavesWhatIsQueuedWithItsKeys) {
  ASSERT_TRUE(worker_.VActivate(0));
  dbtest::ShutGate();
  ASSERT_EQ(worker_.VPutQuery(dbtest::NewTran(1, {L"SELECT 1"})), Kt::S_OK);
  ASSERT_TRUE(dbtest::WaitAtGate(1));
  const Kt::GUID key = Kt::GUID::Create();
  ASSERT_EQ(worker_.VPutQuery(dbtest::NewTran(1, {L"SELECT 2"}, {key})), Kt::S_OK);
  EXPECT_EQ(worker_.QueuedCount(), 2u);
  // VDeactivate waits for the worker's thread, which is held at the gate, so stopping on the
  // test's thread would keep the gate from ever opening.
  std::thread stopper([this] { worker_.VDeactivate(); });
  // Gives the stop time to be noted before the gate opens; otherwise the thread could take the
  // second query as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  dbtest::OpenGate();
  stopper.join();
  ASSERT_TRUE(dbtest::WaitForResults(1, 0));
  EXPECT_EQ(Results().single[0].Result, 1u);
  // The thread has ended: nothing else runs or answers.
  EXPECT_EQ(worker_.VGetQueueSize(), 1u);
  // Keys are recorded when a transaction is queued and given up after its run, so those of a query
  // that never ran remain, and a dispatcher would go on routing that key here.
  EXPECT_TRUE(worker_.HoldsAnyKey(dbtest::MakeTran(1, {}, {key})));
  EXPECT_EQ(worker_.VPutQuery(dbtest::NewTran(1, {L"SELECT 3"})), Kt::S_OK);
  EXPECT_EQ(worker_.VGetQueueSize(), 2u);
  EXPECT_EQ(Results().single.size(), 1u);
  EXPECT_TRUE(Results().trans.empty());
}

}  // namespace
