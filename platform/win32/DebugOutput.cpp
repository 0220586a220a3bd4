#include "platform/win32/DebugOutput.h"

#include <unistd.h>

#include "platform/win32/OutputTarget.h"
#include "platform/win32/Utf8.h"

namespace win32 {
namespace {

// Never destroyed: objects torn down at exit may still report through it.
OutputTarget& DebugTarget() {
  static OutputTarget* const target = new OutputTarget(STDERR_FILENO);
  return *target;
}

}  // namespace

void DebugOutput::WriteWide(std::wstring_view text) { DebugTarget().Write(ToUtf8(text)); }

void DebugOutput::WriteNarrow(std::string_view text) { DebugTarget().Write(text); }

bool DebugOutput::SendToFile(const std::string& path) { return DebugTarget().SendToFile(path); }

void DebugOutput::SendToStandardError() { DebugTarget().SendToStandard(); }

}  // namespace win32
