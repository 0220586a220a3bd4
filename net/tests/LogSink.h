#pragma once
// A log sink that keeps the lines handed to it, for the state displays.
#include <mutex>
#include <string>
#include <vector>

#include "base/log/QdLogWorker_Base.h"

namespace nettest {

struct LogLine {
  int Level;
  std::wstring Text;
};

class LogSink : public QdLogWorker_Base {
 public:
  Kt::HRESULT Post(const tagDebugLogMessage& record) override {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_kLines.push_back({record.m_iLevel, record.m_kText});
    return 0;
  }
  Kt::HRESULT Init(const tagInitLogDesc& /*desc*/) override { return 0; }

  std::vector<LogLine> Lines() {
    std::lock_guard<std::mutex> guard(m_kLock);
    return m_kLines;
  }

 private:
  std::mutex m_kLock;
  std::vector<LogLine> m_kLines;
};

}  // namespace nettest
