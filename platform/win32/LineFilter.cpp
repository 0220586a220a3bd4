#include "platform/win32/LineFilter.h"

namespace win32 {

std::string LineFilter::Pass(std::string_view text) {
  if (m_kMarks.empty()) return std::string(text);
  m_kPending.append(text);
  std::string passed;
  size_t start = 0;
  for (size_t end = m_kPending.find('\n'); end != std::string::npos; end = m_kPending.find('\n', start)) {
    const std::string_view line(m_kPending.data() + start, end + 1 - start);
    if (Holds(line)) passed.append(line);
    start = end + 1;
  }
  m_kPending.erase(0, start);
  return passed;
}

bool LineFilter::Holds(std::string_view line) const {
  for (const std::string& mark : m_kMarks) {
    if (line.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace win32
