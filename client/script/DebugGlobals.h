#pragma once
// Message, debug-output and developer-switch globals.
#include <cstdint>

class lwWString;

namespace DebugGlobals {

void MessageBoxW(lwWString text, lwWString caption);
// Writes a report line; stops only when a debugger is attached.
void SetBreak();
bool CheckNil(bool isNil);
void SetShowTriangle(bool on);
void SetVisibleClassNo(bool on);

}  // namespace DebugGlobals
