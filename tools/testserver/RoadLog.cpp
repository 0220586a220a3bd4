#include "tools/testserver/RoadLog.h"

namespace testserver {

void RoadLog::Line(const std::string& line) {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kLines.push_back(line);
  if (m_pkOut != nullptr) *m_pkOut << line << std::endl;
}

std::vector<std::string> RoadLog::Lines() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_kLines;
}

}  // namespace testserver
