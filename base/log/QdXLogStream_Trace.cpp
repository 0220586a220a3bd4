/*
 * Sends each line as two debug-output calls, text then line feed, whatever its level.
 */
#include "base/log/QdXLogStream_Trace.h"

#include "platform/win32/DebugOutput.h"

namespace Kt {

bool QdXLogStream_Trace::Write(const std::wstring& line, int32_t) {
  if (!IsEnabled()) return true;
  win32::DebugOutput::WriteWide(line);
  win32::DebugOutput::WriteWide(L"\n");
  return true;
}

}  // namespace Kt
