#include "tools/testserver/RoadLog.h"

namespace testserver {

void RoadLog::Line(const std::string& line) {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kLines.push_back(line);
  if (m_pkOut != nullptr) *m_pkOut << line << std::endl;
  m_kAdded.notify_all();
}

std::vector<std::string> RoadLog::Lines() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_kLines;
}

bool RoadLog::WaitFor(const std::string& text, size_t count, std::chrono::milliseconds wait) const {
  std::unique_lock<std::mutex> guard(m_kLock);
  return m_kAdded.wait_for(guard, wait, [&] {
    size_t found = 0;
    for (const std::string& line : m_kLines) {
      if (line.find(text) != std::string::npos) ++found;
    }
    return found >= count;
  });
}

}  // namespace testserver
