#include "base/log/InfoLogGroups.h"

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"

namespace Kt {
namespace {

const wchar_t kVerifyInfoBanner[] = L"-=-=-=-=-=-  VERIFY_INFO_LOG  -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=";
const wchar_t kAssertBanner[] = L"-=-=-=-=-=-  ASSERT_LOG  -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=";

std::wstring GroupClosingLine() {
  std::wstring closing;
  for (int i = 0; i < 33; ++i) closing += L"-=";
  return closing;
}

void PostGroup(const wchar_t* banner, int32_t level, const std::wstring& text) {
  for (uint32_t logId : {kInfoLogId, kCautionLogId}) {
    PostLogText(logId, level, banner);
    PostLogText(logId, level, text);
    PostLogText(logId, level, GroupClosingLine());
  }
}

}  // namespace

std::wstring FunctionLine(const char* function, int line, const std::wstring& message) {
  return L"[" + UNI(function) + L"]-[" + std::to_wstring(line) + L"] " + message;
}

void PostLogText(uint32_t logId, int32_t level, const std::wstring& text) {
  TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(logId, level, text));
}

void PostVerifyInfoGroup(int32_t level, const std::wstring& text) { PostGroup(kVerifyInfoBanner, level, text); }

void PostAssertGroup(int32_t level, const std::wstring& text) { PostGroup(kAssertBanner, level, text); }

}  // namespace Kt
