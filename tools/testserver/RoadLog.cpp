/*
 * Writers and readers share one mutex, which guards the output, the kept lines and both counters;
 * readers get copies, and waiters are woken after each new line.
 */
#include "tools/testserver/RoadLog.h"

namespace testserver {

void RoadLog::Line(const std::string& line) {
  std::lock_guard<std::mutex> guard(m_kLock);
  if (m_pkOut != nullptr) *m_pkOut << line << std::endl;
  m_kLines.push_back(line);
  m_uiKept += Cost(line);
  ++m_uiWritten;
  // Drops from the oldest end until the bound holds: with a bound of 100 and costs 60, 30 and 40,
  // the 60 goes and 70 remain.
  while (m_kLines.size() > 1 && m_uiKept > m_uiKeptBytes) {
    m_uiKept -= Cost(m_kLines.front());
    m_kLines.pop_front();
  }
  m_kAdded.notify_all();
}

std::vector<std::string> RoadLog::Lines() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return std::vector<std::string>(m_kLines.begin(), m_kLines.end());
}

bool RoadLog::WaitFor(const std::string& text, size_t count, std::chrono::milliseconds wait) const {
  std::unique_lock<std::mutex> guard(m_kLock);
  // Counted afresh on each wake-up, since lines that matched before may have been dropped
  // meanwhile.
  return m_kAdded.wait_for(guard, wait, [&] {
    size_t found = 0;
    for (const std::string& line : m_kLines) {
      if (line.find(text) != std::string::npos) ++found;
    }
    return found >= count;
  });
}

size_t RoadLog::KeptBytes() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_uiKept;
}

size_t RoadLog::Written() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_uiWritten;
}

}  // namespace testserver
