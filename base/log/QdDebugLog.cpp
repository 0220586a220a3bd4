#include "base/log/QdDebugLog.h"

#include <ctime>
#include <utility>

#include "base/log/LogClock.h"
#include "platform/crt/Format.h"

namespace Kt {
namespace {

// The time of day as "%02d:%02d:%02d", 24-hour clock; empty when the clock
// cannot be read.
std::wstring LogTimeOfDay() {
  std::tm now{};
  if (!LogClock::Now(now)) return {};
  return crt::Format(L"%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
}

}  // namespace

HRESULT QdDebugLog::AddStream(uint16_t id, std::unique_ptr<QdXLogStream> stream) {
  if (!stream) return E_FAIL;
  return m_kStreams.emplace(id, std::move(stream)).second ? 0 : E_FAIL;
}

HRESULT QdDebugLog::RemoveStream(uint16_t id) {
  const auto found = m_kStreams.find(id);
  if (found == m_kStreams.end()) return E_FAIL;
  found->second->Close();
  m_kStreams.erase(found);
  return 0;
}

HRESULT QdDebugLog::EnableStream(uint16_t id, bool enable) {
  const auto found = m_kStreams.find(id);
  if (found == m_kStreams.end()) return E_FAIL;
  found->second->SetEnabled(enable ? 1 : 0);
  return 0;
}

void QdDebugLog::CloseAll() {
  for (auto& [id, stream] : m_kStreams) stream->Close();
  m_kStreams.clear();
}

HRESULT QdDebugLog::MakeLine(std::wstring& line, int32_t level, const std::wstring& text) const {
  if (level > m_iMaxLevel) return E_FAIL;
  line.clear();
  if (m_byHeader == 1) {
    // The time goes at character 6 whatever the level's width, so a level of
    // three digits loses the comma after it.
    line = crt::Format(L"LV-%02d,", level).substr(0, 6) + LogTimeOfDay() + L",";
  }
  line += text;
  return 0;
}

void QdDebugLog::Write(const std::wstring& line, int32_t level) {
  for (auto& [id, stream] : m_kStreams) stream->Write(line, level);
}

}  // namespace Kt
