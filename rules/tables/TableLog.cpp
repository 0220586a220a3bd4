#include "rules/tables/TableLog.h"

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"

namespace tablelog {
namespace {

const wchar_t kAssertBanner[] = L"-=-=-=-=-=-  ASSERT_LOG  -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=";

std::wstring LogLine(const char* function, int line, const std::wstring& message) {
  return L"[" + UNI(function) + L"]-[" + std::to_wstring(line) + L"] " + message;
}

std::wstring ClosingLine() {
  std::wstring closing;
  for (int i = 0; i < 33; ++i) closing += L"-=";
  return closing;
}

void PostText(uint32_t logId, int32_t level, const std::wstring& text) {
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(logId, level, text));
}

}  // namespace

void Post(uint32_t logId, int32_t level, const char* function, int line, const std::wstring& message) {
  PostText(logId, level, LogLine(function, line, message));
}

void PostAssert(int32_t level, const char* function, int line, const std::wstring& message) {
  for (uint32_t logId : {kInfoLog, kCautionLog}) {
    PostText(logId, level, kAssertBanner);
    PostText(logId, level, LogLine(function, line, message));
    PostText(logId, level, ClosingLine());
  }
}

}  // namespace tablelog
