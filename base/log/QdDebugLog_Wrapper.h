#pragma once
// A debug log behind its own reader/writer lock: changes to outputs, level
// and prefix take the write side, logging the read side.
#include <cstdint>
#include <memory>
#include <string>

#include "base/log/QdDebugLog.h"
#include "base/log/TWrapper.h"
#include "base/util/HResult.h"
#include "platform/crt/Format.h"

namespace Kt {

class QdDebugLog_Wrapper : public TWrapper<QdDebugLog, ACE_RW_Thread_Mutex> {
 public:
  // Closes every output before the log itself goes.
  ~QdDebugLog_Wrapper() override;

  HRESULT AddStream(uint16_t id, std::unique_ptr<QdXLogStream> stream);
  HRESULT RemoveStream(uint16_t id);
  void SetHeader(bool header);
  void SetMaxLevel(int32_t level);
  HRESULT EnableStream(uint16_t id, bool enable);

  // Builds the record's line and writes it to every output; E_FAIL for a
  // level the log does not take.
  HRESULT Log(int32_t level, const std::wstring& text);
  // The same with a wide-printf text. Each conversion is checked against its
  // argument; when the formatting fails or gives nothing, the format itself
  // is logged.
  template <class... Args>
  HRESULT LogF(int32_t level, const wchar_t* format, const Args&... args) {
    Kt::CAutoLock lock(m_kLock, false);
    QdDebugLog& log = Get();
    if (level > log.MaxLevel() || format == nullptr) return E_FAIL;
    std::wstring text;
    if (!crt::TryFormat(text, format, args...) || text.empty()) text = format;
    return WriteLine(log, level, text);
  }

 private:
  static HRESULT WriteLine(QdDebugLog& log, int32_t level, const std::wstring& text);
};

}  // namespace Kt
