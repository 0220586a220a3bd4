#pragma once
// A scoped timer for slow operations: when it goes out of scope it logs one
// level-0 line with the elapsed milliseconds, provided they reached the
// threshold: name "-" line " Time:" milliseconds, then a line feed and the
// extra text when there is one.
#include <cstdint>
#include <string>

class QdLogWorker_Wrapper_Task;

namespace Kt {

class ElapsedTimeLog {
 public:
  // A null front end logs nothing.
  ElapsedTimeLog(QdLogWorker_Wrapper_Task* logger, uint32_t logId, const std::wstring& name, int32_t line,
                 uint32_t thresholdMs, const std::wstring& extra = std::wstring());
  ~ElapsedTimeLog();
  ElapsedTimeLog(const ElapsedTimeLog&) = delete;
  ElapsedTimeLog& operator=(const ElapsedTimeLog&) = delete;

 private:
  uint32_t m_dwStartTime;
  std::wstring m_kName;
  int32_t m_iLine;
  std::wstring m_kExtra;
  uint32_t m_dwThreshold;
  QdLogWorker_Wrapper_Task* m_pkLogger;
  uint32_t m_dwLogID;
};

}  // namespace Kt
