/*
 * Lets the tests watch and hold back what the workers do. The two callbacks that Desc puts in a
 * registration stop at the gate, then copy their result into one shared record and give the answer
 * set there. One lock and one condition variable guard that record, and the waiting calls sleep on
 * the same variable. A test database points the shared SQLite provider at a temporary folder, so
 * it has to exist before a worker opens its connection.
 */
#include "net/framework/db/tests/DBTestSupport.h"

#include <cstring>

#include "net/core/DB_INFO.h"
#include "net/framework/db/CDBConnection.h"
#include "net/framework/db/CManualQuery.h"
#include "net/framework/db/SqliteDBProvider.h"

namespace dbtest {

DBResults& Results() {
  // Made on the heap and never deleted, so a worker thread still running at program exit finds the
  // lock and the lists intact.
  static DBResults* const results = new DBResults();
  return *results;
}

void ResetResults() {
  DBResults& results = Results();
  std::lock_guard<std::mutex> guard(results.lock);
  results.single.clear();
  results.trans.clear();
  results.singleAnswer = 0;
  results.tranAnswer = 0;
  results.gateShut = false;
  // Lets go of callbacks held from before; their results arrive after the clearing. waitingAtGate
  // isn't zeroed, as each of them lowers it itself.
  results.changed.notify_all();
}

void ShutGate() {
  std::lock_guard<std::mutex> guard(Results().lock);
  Results().gateShut = true;
}

void OpenGate() {
  std::lock_guard<std::mutex> guard(Results().lock);
  Results().gateShut = false;
  Results().changed.notify_all();
}

bool WaitAtGate(int count) {
  DBResults& results = Results();
  std::unique_lock<std::mutex> guard(results.lock);
  return results.changed.wait_for(guard, kDBWait, [&] { return results.waitingAtGate >= count; });
}

// The counts are totals since the last reset, so a later wait has to include the results that came
// before; more than asked for also passes.
bool WaitForResults(size_t single, size_t trans) {
  DBResults& results = Results();
  std::unique_lock<std::mutex> guard(results.lock);
  return results.changed.wait_for(guard, kDBWait,
                                  [&] { return results.single.size() >= single && results.trans.size() >= trans; });
}

namespace {

// Held until the gate opens.
void PassTheGate(std::unique_lock<std::mutex>& guard) {
  DBResults& results = Results();
  ++results.waitingAtGate;
  results.changed.notify_all();
  // The wait gives up the lock, so other callbacks can reach the gate too. With the gate open it
  // returns at once, and the count goes up and down unseen.
  results.changed.wait(guard, [&] { return !results.gateShut; });
  --results.waitingAtGate;
}

// Keeps a copy past the gate and gives the answer set for its kind.
template <typename Result>
Kt::HRESULT KeepAtGate(const Result& result, std::vector<Result> DBResults::*kept, Kt::HRESULT DBResults::*answer) {
  DBResults& results = Results();
  std::unique_lock<std::mutex> guard(results.lock);
  PassTheGate(guard);
  (results.*kept).push_back(result);
  results.changed.notify_all();
  return results.*answer;
}

}  // namespace

Kt::HRESULT KeepResult(tagDBResult* result) {
  return KeepAtGate(*result, &DBResults::single, &DBResults::singleAnswer);
}

Kt::HRESULT KeepTranResult(Tesk::DBTranResult* result) {
  return KeepAtGate(*result, &DBResults::trans, &DBResults::tranAnswer);
}

TestDatabase::TestDatabase(const std::wstring& schema) {
  Tesk::SqliteDBProvider& provider = Tesk::SqliteDBProvider::Instance();
  // Read before the change below, for the destructor to put back; several databases alive at once
  // must therefore go in reverse order.
  m_kOldFolder = provider.DataFolder();
  provider.SetDataFolder(m_kDir.Path());
  Tesk::CDBConnection connection;
  if (!connection.Connect(L"test.db", L"GAME", L"sa", L"secret", false)) return;
  Tesk::CManualQuery command;
  command.Open(connection.Session(), schema);
}

TestDatabase::~TestDatabase() { Tesk::SqliteDBProvider::Instance().SetDataFolder(m_kOldFolder); }

tagInitDBDesc TestDatabase::Desc(int32_t dbId, uint32_t workers) const {
  tagInitDBDesc desc;
  // The test programs' core has run before any test registers.
  desc.StartNow = 1;
  desc.LogErrors = 0;
  desc.OnQueryResult = &KeepResult;
  desc.OnTranResult = &KeepTranResult;
  desc.ConnectionCount = workers;
  desc.Info.Set(dbId, L"GAME", L"test.db", L"sa", L"secret");
  return desc;
}

// A separate connection sees only what others have committed, so a count taken after a rollback
// shows the undoing.
int64_t TestDatabase::Number(const std::wstring& query) const {
  Tesk::CDBConnection connection;
  if (!connection.Connect(L"test.db", L"GAME", L"sa", L"secret", false)) return -1;
  Tesk::CManualQuery command;
  std::vector<uint8_t> buffer(64);
  std::vector<Tesk::DBColumnInfo> columns;
  if (command.Open(connection.Session(), query) < 0 || !command.HasRowset() || command.GetColumnInfo(columns) < 0 ||
      command.CreateAccessor(1, buffer.data(), buffer.size()) < 0) {
    return -1;
  }
  command.AddBindEntry(1, columns[0].type, 8, buffer.data(), buffer.data() + 16, buffer.data() + 20);
  if (command.Bind() < 0 || command.MoveNext() != 0) return -1;
  int64_t value = 0;
  std::memcpy(&value, buffer.data(), columns[0].type == 20 ? 8 : 4);
  // A 4-byte value fills the low half only: -2 would read as 4294967294, and the cast to 32 bits
  // brings back the sign.
  return columns[0].type == 20 ? value : static_cast<int32_t>(value);
}

tagDB_QUERY_TRAN MakeTran(int32_t dbId, std::initializer_list<std::wstring> queries,
                          std::initializer_list<Kt::GUID> keys) {
  tagDB_QUERY_TRAN tran;
  tran.DBId = static_cast<uint32_t>(dbId);
  for (const std::wstring& text : queries) tran.Queries.emplace_back(static_cast<uint32_t>(dbId), 0, text);
  tran.Guids.insert(keys.begin(), keys.end());
  return tran;
}

tagDB_QUERY_TRAN* NewTran(int32_t dbId, std::initializer_list<std::wstring> queries,
                          std::initializer_list<Kt::GUID> keys) {
  return new tagDB_QUERY_TRAN(MakeTran(dbId, queries, keys));
}

}  // namespace dbtest
