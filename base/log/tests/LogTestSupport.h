#pragma once
// A settable log clock and an output that keeps its lines, for the log tests.
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "testing/TempDir.h"
#include "base/log/QdXLogStream.h"

namespace logtest {

// While one exists, the logs read their local time from it.
class FixedClock {
 public:
  FixedClock(int year, int month, int day, int hour, int minute, int second);
  ~FixedClock();
  void Set(int year, int month, int day, int hour, int minute, int second);
};

struct Captured {
  std::mutex mutex;
  std::vector<std::wstring> lines;

  std::vector<std::wstring> Lines() {
    std::lock_guard<std::mutex> lock(mutex);
    return lines;
  }
};

class CaptureStream : public Kt::QdXLogStream {
 public:
  explicit CaptureStream(std::shared_ptr<Captured> captured) : m_captured(std::move(captured)) {}
  bool Write(const std::wstring& line, int32_t) override {
    if (!IsEnabled()) return true;
    std::lock_guard<std::mutex> lock(m_captured->mutex);
    m_captured->lines.push_back(line);
    return true;
  }

 private:
  std::shared_ptr<Captured> m_captured;
};

using vtest::Wide;

}  // namespace logtest
