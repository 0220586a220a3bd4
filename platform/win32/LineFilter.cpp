#include "platform/win32/LineFilter.h"

namespace win32 {

std::string LineFilter::Pass(std::string_view text) {
  if (!m_kJudge) return std::string(text);
  m_kPending.append(text);
  std::string passed;
  size_t start = 0;
  for (size_t end = m_kPending.find('\n'); end != std::string::npos; end = m_kPending.find('\n', start)) {
    passed += m_kJudge(std::string_view(m_kPending.data() + start, end + 1 - start));
    start = end + 1;
  }
  m_kPending.erase(0, start);
  return passed;
}

}  // namespace win32
