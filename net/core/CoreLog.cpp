#include "net/core/CoreLog.h"

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/tagDebugLogMessage.h"
#include "base/memory/TSingleton.h"

namespace Tesk {
namespace {

// The process-wide holder of the core's log id.
struct CCoreLogId {
  uint32_t LogId = 1000;
};

}  // namespace

uint32_t CoreLogId() { return Kt::TSingleton<CCoreLogId>::Instance().LogId; }

void CoreLog(int level, const Kt::vstring& text) {
  // A refused line is dropped: logging never stops the core.
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(CoreLogId(), level, text));
}

Kt::vstring CoreLogPrefix(const wchar_t* operation, int line) {
  return Kt::vstring(L"[") << operation << L"]-[" << line << L"] ";
}

}  // namespace Tesk
