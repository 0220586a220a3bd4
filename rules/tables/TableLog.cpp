/*
 * Shapes function, line and message with Kt::FunctionLine, then posts the result to the one log
 * given or as an assert group.
 */
#include "rules/tables/TableLog.h"

#include "base/log/InfoLogGroups.h"

namespace tablelog {

void Post(uint32_t logId, int32_t level, const char* function, int line, const std::wstring& message) {
  Kt::PostLogText(logId, level, Kt::FunctionLine(function, line, message));
}

void PostAssert(int32_t level, const char* function, int line, const std::wstring& message) {
  Kt::PostAssertGroup(level, Kt::FunctionLine(function, line, message));
}

}  // namespace tablelog
