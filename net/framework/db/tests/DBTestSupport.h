#pragma once
// A database in a fresh temporary folder, made through the provider, and
// callbacks that keep every result they are handed.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "net/core/DBTranResult.h"
#include "net/core/tagDBResult.h"
#include "net/core/tagDB_QUERY_TRAN.h"
#include "net/core/tagInitDBDesc.h"
#include "testing/TempDir.h"

namespace dbtest {

constexpr auto kDBWait = std::chrono::seconds(10);

// What the result callbacks saw. While the gate is shut every callback
// waits at it, which holds its worker's thread.
struct DBResults {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<tagDBResult> single;
  std::vector<Tesk::DBTranResult> trans;
  Kt::HRESULT singleAnswer = 0;
  Kt::HRESULT tranAnswer = 0;
  bool gateShut = false;
  int waitingAtGate = 0;
};

DBResults& Results();
// Empties what was seen, opens the gate, answers S_OK.
void ResetResults();
void ShutGate();
void OpenGate();
// Waits until this many callbacks wait at the gate.
bool WaitAtGate(int count);
// Waits until this many results of each kind came.
bool WaitForResults(size_t single, size_t trans);

Kt::HRESULT KeepResult(tagDBResult* result);
Kt::HRESULT KeepTranResult(Tesk::DBTranResult* result);

// A temporary folder as the provider's data folder with one database file,
// "test.db", made by the statements; the provider's folder is restored when
// it goes.
class TestDatabase {
 public:
  explicit TestDatabase(const std::wstring& schema);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // Its registration: the keeping callbacks, the workers, logs kept off.
  tagInitDBDesc Desc(int32_t dbId, uint32_t workers = 3) const;
  const std::string& Folder() const { return m_kDir.Path(); }
  // One value of a query run on a connection of its own; -1 when none.
  int64_t Number(const std::wstring& query) const;

 private:
  vtest::TempDir m_kDir;
  std::string m_kOldFolder;
};

// A transaction of the queries on the database, naming the keys.
tagDB_QUERY_TRAN MakeTran(int32_t dbId, std::initializer_list<std::wstring> queries,
                          std::initializer_list<Kt::GUID> keys = {});
// The same on the heap, for the calls that take ownership.
tagDB_QUERY_TRAN* NewTran(int32_t dbId, std::initializer_list<std::wstring> queries,
                          std::initializer_list<Kt::GUID> keys = {});

}  // namespace dbtest
