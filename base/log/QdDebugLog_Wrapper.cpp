#include "base/log/QdDebugLog_Wrapper.h"

#include <utility>

namespace Kt {

QdDebugLog_Wrapper::~QdDebugLog_Wrapper() {
  CAutoLock lock(m_kLock, true);
  Get().CloseAll();
}

HRESULT QdDebugLog_Wrapper::AddStream(uint16_t id, std::unique_ptr<QdXLogStream> stream) {
  CAutoLock lock(m_kLock, true);
  return Get().AddStream(id, std::move(stream));
}

HRESULT QdDebugLog_Wrapper::RemoveStream(uint16_t id) {
  CAutoLock lock(m_kLock, true);
  return Get().RemoveStream(id);
}

void QdDebugLog_Wrapper::SetHeader(bool header) {
  CAutoLock lock(m_kLock, true);
  Get().SetHeader(header ? 1 : 0);
}

void QdDebugLog_Wrapper::SetMaxLevel(int32_t level) {
  CAutoLock lock(m_kLock, true);
  Get().SetMaxLevel(level);
}

HRESULT QdDebugLog_Wrapper::EnableStream(uint16_t id, bool enable) {
  CAutoLock lock(m_kLock, true);
  return Get().EnableStream(id, enable);
}

HRESULT QdDebugLog_Wrapper::Log(int32_t level, const std::wstring& text) {
  CAutoLock lock(m_kLock, false);
  return WriteLine(Get(), level, text);
}

HRESULT QdDebugLog_Wrapper::WriteLine(QdDebugLog& log, int32_t level, const std::wstring& text) {
  std::wstring line;
  const HRESULT result = log.MakeLine(line, level, text);
  if (result == 0) log.Write(line, level);
  return result;
}

}  // namespace Kt
