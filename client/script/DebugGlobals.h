#pragma once
// Message, debug-output and developer-switch globals.
#include <cstdint>

class lwWString;

namespace DebugGlobals {

void MessageBox(const char* text, const char* caption);
void MessageBoxW(lwWString text, lwWString caption);
void ODS(const char* text, bool assert, int32_t level);
void InfoLog(int32_t level, const char* text);
void WriteToConsole(const char* text);
void UseDebugConsole(bool on);
void SetDebugLevel(int32_t level);
int32_t GetCurrentDebugLevel();
// Writes a report line; stops only when a debugger is attached.
void SetBreak();
bool CheckNil(bool isNil);
void SetShowTriangle(bool on);
void SetVisibleClassNo(bool on);
void SetTextDebug(bool text, bool questText);
void SetSingleMode(bool on);
bool IsSingleMode();
void ActivateMemStatusMan(bool on);
void ClearMemStatus();
void SetEreaseBackGroundMessage(bool on);
void FPSMethod(int32_t value);
void UPS(int32_t value);

}  // namespace DebugGlobals
