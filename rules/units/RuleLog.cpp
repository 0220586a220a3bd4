#include "rules/units/RuleLog.h"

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

void VerifyInfo(int32_t level, const char* function, int line, const std::wstring& message) {
  std::wstring closing;
  for (int i = 0; i < 33; ++i) closing += L"-=";
  for (uint32_t logId : {tablelog::kInfoLog, tablelog::kCautionLog}) {
    PostText(logId, level, kBanner);
    tablelog::Post(logId, level, function, line, message);
    PostText(logId, level, closing);
  }
}

}  // namespace rulelog
