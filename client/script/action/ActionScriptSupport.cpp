/*
 * Passes warnings and failed checks to the logs under the function name and line the caller gives.
 */
#include "client/script/action/ActionScriptSupport.h"

#include "base/text/TextConvert.h"
#include "engine/system/NiLogger.h"
#include "rules/units/RuleLog.h"

namespace actionscript {

void WarningLine(const char* function, int line, const char* expression) {
  NiLogger(9, "[WARNING](%s-%d) %s\n", function, line, expression);
}

void CheckGroup(const char* function, int line, const char* message) {
  // The rule log gets the narrow message converted by UNI.
  rulelog::VerifyInfo(1, function, line, UNI(message));
}

}  // namespace actionscript
