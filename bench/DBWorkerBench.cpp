// One thousand one-query transactions on SQLite: through the network core's
// database service (queued to the dispatcher, routed to a worker, each run
// on a connection of its own) and, for comparison, the same statements one
// after another on one open connection. The direct path of the core (at
// once on the caller's thread, still a connection per transaction) is
// measured too. Every wait is bounded.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/util/HResult.h"
#include "bench/BenchMedian.h"
#include "net/core/CCoreCenter.h"
#include "net/core/DBTranResult.h"
#include "net/core/RegistCodes.h"
#include "net/core/tagDBResult.h"
#include "net/core/tagDB_QUERY_TRAN.h"
#include "net/core/tagInitCenterDesc.h"
#include "net/core/tagInitDBDesc.h"
#include "net/core/tagRegistResult.h"
#include "net/framework/db/SqliteDBProvider.h"
#include "net/framework/db/SqliteSqlText.h"

namespace {

// Times a thousand single-insert transactions per iteration, sent through the core's database
// service either queued or direct, against the same inserts on one open connection. The main
// function sets up one scratch database and publishes it through a global pointer, which each
// benchmark checks before running. Results come back through callbacks that count them in a
// shared, mutex-guarded record, and the benchmark thread sleeps on its condition variable until
// the count is reached or the wait runs out. The reporter collects the times of the runs and
// prints each core path's ratio to the single connection at the end.
constexpr int kTransactions = 1000;
constexpr int32_t kBenchDatabase = 1;
constexpr auto kBenchWait = std::chrono::seconds(60);

// All fields are read and written under lock; changed is notified after each update so that a
// waiter tests its condition again.
struct BenchEvents {
  std::mutex lock;
  std::condition_variable changed;
  int results = 0;
  int failures = 0;
  bool registered = false;
  uint32_t registration = 0;
};

BenchEvents& Events() {
  static BenchEvents events;
  return events;
}

// A failed transaction still adds to results, so a round with failures ends at once instead of
// running into the timeout; WaitForResults then reports it through failures.
Kt::HRESULT CountResult(tagDBResult* result) {
  std::lock_guard<std::mutex> guard(Events().lock);
  ++Events().results;
  if (result->Result != 2) ++Events().failures;
  Events().changed.notify_all();
  return Kt::S_OK;
}

Kt::HRESULT CountTranResult(Tesk::DBTranResult* /*result*/) { return Kt::S_OK; }

// Answers of another kind only wake the waiter, whose condition stays false until the database's
// own answer arrives.
void OnBenchRegist(tagRegistResult* result) {
  std::lock_guard<std::mutex> guard(Events().lock);
  if (result->Kind == Tesk::REGIST_DB) {
    Events().registered = true;
    Events().registration = result->Result;
  }
  Events().changed.notify_all();
}

std::wstring InsertText(int i) { return L"INSERT INTO t (n, name) VALUES (" + std::to_wstring(i) + L", N'row')"; }

// A scratch folder holding the database, and a core that serves it.
class BenchDatabase {
 public:
  bool Start() {
    // mkdtemp writes the chosen name over the six X's in place, so the string must be writable.
    // m_kFolder is set only after it succeeds, which keeps the destructor from removing anything
    // otherwise.
    std::string pattern = (std::filesystem::temp_directory_path() / "vaelorn-dbbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    m_kFolder = pattern;
    Tesk::SqliteDBProvider::Instance().SetDataFolder(m_kFolder);
    // Creates the file as well as the table. SQLite keeps WAL mode in the database file, so
    // connections opened later use it without setting it again.
    if (!Exec("CREATE TABLE t (n INTEGER, name NVARCHAR(20))")) return false;
    Tesk::CCoreCenter::CreateProactor();
    tagInitCenterDesc center;
    center.LogFlags = 1;
    center.LogFolder = std::wstring(m_kFolder.begin(), m_kFolder.end());
    center.OnRegist = &OnBenchRegist;
    if (!m_kCenter.Init(center) || !m_kCenter.Run()) return false;
    tagInitDBDesc desc;
    desc.StartNow = 1;  // registered after Run
    desc.LogErrors = 0;
    desc.OnQueryResult = &CountResult;
    desc.OnTranResult = &CountTranResult;
    desc.Info.Set(kBenchDatabase, L"GAME", L"bench.db", L"sa", L"");
    m_kCenter.Regist(Tesk::REGIST_DB, &desc);
    BenchEvents& events = Events();
    std::unique_lock<std::mutex> guard(events.lock);
    // The condition is tested before sleeping, so an answer that came before this point is not
    // missed. After a timeout the registration code is not looked at.
    return events.changed.wait_for(guard, kBenchWait, [&] { return events.registered; }) &&
           events.registration == Tesk::REGIST_RESULT_SUCCESS;
  }

  ~BenchDatabase() {
    // The core is closed before its database and log folder are deleted; the error_code overload
    // keeps a failed removal from throwing out of the destructor.
    m_kCenter.Close();
    std::error_code ignored;
    if (!m_kFolder.empty()) std::filesystem::remove_all(m_kFolder, ignored);
  }

  // The statements on one connection of their own, opened as the provider
  // opens its connections.
  bool Exec(const char* sql) const {
    sqlite3* db = nullptr;
    const bool done = sqlite3_open_v2(Path().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                          SQLITE_OK &&
                      sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Runs after a failed open too, because SQLite usually hands back a handle even then; closing
    // a null one does nothing.
    sqlite3_close_v2(db);
    return done;
  }

  std::string Path() const { return m_kFolder + "/bench.db"; }
  Tesk::CCoreCenter& Center() { return m_kCenter; }

 private:
  std::string m_kFolder;
  Tesk::CCoreCenter m_kCenter;
};

BenchDatabase* g_pkBenchDatabase = nullptr;

bool WaitForResults(int count) {
  BenchEvents& events = Events();
  std::unique_lock<std::mutex> guard(events.lock);
  return events.changed.wait_for(guard, kBenchWait, [&] { return events.results >= count; }) && events.failures == 0;
}

// Must run before the first push of a round, or results already counted would be lost. The
// registration fields are left as they are.
void ResetCounts() {
  std::lock_guard<std::mutex> guard(Events().lock);
  Events().results = 0;
  Events().failures = 0;
}

void RunThroughCore(benchmark::State& state, bool direct) {
  if (g_pkBenchDatabase == nullptr) return state.SkipWithError("database service not set up");
  for (auto _ : state) {
    ResetCounts();
    for (int i = 0; i < kTransactions; ++i) {
      tagDB_QUERY_TRAN tran;
      tran.DBId = kBenchDatabase;
      tran.Queries.emplace_back(kBenchDatabase, 0, InsertText(i));
      if (g_pkBenchDatabase->Center().PushTran(tran, direct) < 0) return state.SkipWithError("transaction refused");
    }
    // Waiting inside the iteration makes the measured time reach to the last answer, not just to
    // the last push.
    if (!WaitForResults(kTransactions)) return state.SkipWithError("not every transaction was answered");
  }
  state.SetItemsProcessed(state.iterations() * kTransactions);
}

void BM_QueuedTransactions(benchmark::State& state) { RunThroughCore(state, false); }
BENCHMARK(BM_QueuedTransactions)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DirectTransactions(benchmark::State& state) { RunThroughCore(state, true); }
BENCHMARK(BM_DirectTransactions)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneConnection(benchmark::State& state) {
  if (g_pkBenchDatabase == nullptr) return state.SkipWithError("database not set up");
  sqlite3* db = nullptr;
  // Without the create flag, a missing file is an error rather than a new database with no table.
  if (sqlite3_open_v2(g_pkBenchDatabase->Path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return state.SkipWithError("database not opened");
  }
  sqlite3_busy_timeout(db, Tesk::SqliteDBProvider::kBusyTimeoutMs);
  // The texts as the provider hands them to SQLite.
  std::vector<std::string> statements;
  for (int i = 0; i < kTransactions; ++i) statements.push_back(Tesk::SqliteSqlText(InsertText(i)));
  for (auto _ : state) {
    for (const std::string& sql : statements) {
      // No BEGIN is issued, so SQLite commits each statement as a transaction of its own, matching
      // the one-query transactions of the core.
      if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return state.SkipWithError("statement failed");
      }
    }
  }
  sqlite3_close_v2(db);
  state.SetItemsProcessed(state.iterations() * kTransactions);
}
BENCHMARK(BM_OneConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, then each way's time for the thousand transactions
// against one connection's: medians of the repetitions when there are
// several.
class DBRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Leaves out skipped benchmarks and the computed aggregates (mean, median and so on), which
      // would otherwise count as further samples.
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      m_kTimes[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const double baseline = BenchMedian(m_kTimes["BM_OneConnection"]);
    for (const char* name : {"BM_QueuedTransactions", "BM_DirectTransactions"}) {
      const double time = BenchMedian(m_kTimes[name]);
      // Medians of 300 ms and 200 ms print 1.50x. The test for positive values also prevents a
      // division by zero.
      if (baseline > 0 && time > 0) std::printf("%s / one connection: %.2fx\n", name, time / baseline);
    }
  }

 private:
  std::map<std::string, std::vector<double>> m_kTimes;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  {
    BenchDatabase database;
    if (database.Start()) {
      g_pkBenchDatabase = &database;
    } else {
      // The benchmarks still run after this; each finds the null pointer and reports itself as
      // skipped.
      std::fprintf(stderr, "database service could not be set up\n");
    }
    DBRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_pkBenchDatabase = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
