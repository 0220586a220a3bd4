#include "base/log/ElapsedTimeLog.h"

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/util/Clock.h"

namespace Kt {

ElapsedTimeLog::ElapsedTimeLog(QdLogWorker_Wrapper_Task* logger, uint32_t logId, const std::wstring& name,
                               int32_t line, uint32_t thresholdMs, const std::wstring& extra)
    : m_dwStartTime(TimeGetTime()),
      m_kName(name),
      m_iLine(line),
      m_kExtra(extra),
      m_dwThreshold(thresholdMs),
      m_pkLogger(logger),
      m_dwLogID(logId) {}

ElapsedTimeLog::~ElapsedTimeLog() {
  if (m_pkLogger == nullptr) return;
  // Unsigned, so a wrap of the clock does no harm.
  const uint32_t elapsed = TimeGetTime() - m_dwStartTime;
  if (elapsed < m_dwThreshold) return;
  std::wstring text = m_kName + L"-" + std::to_wstring(m_iLine) + L" Time:" + std::to_wstring(elapsed);
  if (!m_kExtra.empty()) text += L"\n" + m_kExtra;
  m_pkLogger->Post(tagDebugLogMessage(m_dwLogID, 0, text));
}

}  // namespace Kt
