#pragma once
// Lines of the network core's log: every line goes to the log task under the
// core's log id at a level; error lines start with the operation's name and
// the source line.
#include <cstdint>

#include "base/text/vstring.h"

namespace Tesk {

// The core's log id, 1000.
uint32_t CoreLogId();
void CoreLog(int level, const Kt::vstring& text);
// "[" + operation + "]-[" + line + "] ".
Kt::vstring CoreLogPrefix(const wchar_t* operation, int line);

}  // namespace Tesk
