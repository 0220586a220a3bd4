#include "rules/units/RuleLog.h"

#include <functional>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/TableLog.h"

namespace rulelog {
namespace {

const wchar_t kBanner[] = L"-=-=-=-=-=-  VERIFY_INFO_LOG  -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=";

}  // namespace

void PostText(uint32_t logId, int32_t level, const std::wstring& text) {
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(logId, level, text));
}

namespace {

void PostGroup(int32_t level, const std::function<void(uint32_t logId)>& postMessage) {
  std::wstring closing;
  for (int i = 0; i < 33; ++i) closing += L"-=";
  for (uint32_t logId : {tablelog::kInfoLog, tablelog::kCautionLog}) {
    PostText(logId, level, kBanner);
    postMessage(logId);
    PostText(logId, level, closing);
  }
}

}  // namespace

void VerifyInfo(int32_t level, const char* function, int line, const std::wstring& message) {
  PostGroup(level, [&](uint32_t logId) { tablelog::Post(logId, level, function, line, message); });
}

void VerifyInfoBare(int32_t level, const std::wstring& message) {
  PostGroup(level, [&](uint32_t logId) { PostText(logId, level, message); });
}

}  // namespace rulelog
