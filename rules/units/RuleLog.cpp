/*
 * Passes failure texts on to the base log functions; VerifyInfo first joins function, line and
 * message into one text, VerifyInfoBare posts the message alone.
 */
#include "rules/units/RuleLog.h"

#include "base/log/InfoLogGroups.h"

namespace rulelog {

void PostText(uint32_t logId, int32_t level, const std::wstring& text) { Kt::PostLogText(logId, level, text); }

void VerifyInfo(int32_t level, const char* function, int line, const std::wstring& message) {
  Kt::PostVerifyInfoGroup(level, Kt::FunctionLine(function, line, message));
}

void VerifyInfoBare(int32_t level, const std::wstring& message) { Kt::PostVerifyInfoGroup(level, message); }

}  // namespace rulelog
