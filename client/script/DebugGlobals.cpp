#include "client/script/DebugGlobals.h"

#include <strings.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/ScriptSwitches.h"
#include "client/script/lwWString.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/MessageBox.h"
#include "rules/tables/DecoratedTexts.h"

namespace DebugGlobals {
namespace {

constexpr uint32_t MB_OKCANCEL = 0x00000001;

bool DebuggerAttached() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

// A developer trap: the report is written always, the break only under a debugger.
void Trap(const char* function, int line) {
  NiLogger(16, "[ASSERT](%s-%d) break\n", function, line);
  if (DebuggerAttached()) std::raise(SIGTRAP);
}

}  // namespace


void MessageBox(const char* text, const char* caption) {
  if (text == nullptr) return;
  ODS(text, false, 0);
  NiLogger(8, "[MessageBox] %s", text);
  ScriptSwitches& s = Switches();
  if (s.showMessageBox != 1) return;
  std::wstring body = UNI(text) + L"\n Save Dump File? It takes 1~2 minutes to save dump file.";
  int answer = win32::MessageBox::Show(body, caption != nullptr ? UNI(caption) : std::wstring(), MB_OKCANCEL);
  // The report is written directly; no exception is raised to get there.
  if (answer == win32::IDOK && s.writeDump != nullptr) s.writeDump();
}

void MessageBoxW(lwWString text, lwWString caption) {
  if (text.GetWString().empty()) return;
  std::string narrow = MB(text.GetWString());
  NiOutputDebugString(narrow.c_str());
  NiLogger(8, "[MessageBox] %s", narrow.c_str());
  win32::MessageBox::Show(text.GetWString(), caption.GetWString(), win32::MB_OK);
}

void ODS(const char* text, bool assert, int32_t level) {
  if (text == nullptr) return;
  if (strncasecmp(text, "nil", 3) == 0) assert = true;
  ScriptSwitches& s = Switches();
  if (level == s.debugLevel) NiOutputDebugString(text);
  if (s.consoleState == 2) std::printf("[ODS]%s", text);
  NiLogger(12, "[ODS] %s", text);
  if (assert) NiLogger(16, "[ASSERT](%s-%d) 0\n", "lwODS", __LINE__);
}

void InfoLog(int32_t level, const char* text) {
  std::string line = "InfoLog[" + std::to_string(level) + "] " + (text != nullptr ? text : "") + "\n";
  NiOutputDebugString(line.c_str());
  NiLogger(12, "[QdOutputDebugString] %s", line.c_str());
}

void WriteToConsole(const char* text) {
  if (text != nullptr && Switches().consoleState != 0) std::fputs(text, stdout);
}

void UseDebugConsole(bool on) {
  ScriptSwitches& s = Switches();
  if (on && s.consoleState == 0) s.consoleState = 2;
  if (!on && s.consoleState != 0) s.consoleState = 0;
}

void SetDebugLevel(int32_t level) { Switches().debugLevel = level; }
int32_t GetCurrentDebugLevel() { return Switches().debugLevel; }

void SetBreak() { Trap("lwSetBreak", __LINE__); }

bool CheckNil(bool isNil) {
  if (!isNil) return false;
  NiLogger(16, "[ASSERT](%s-%d) !bIsNil\n", "lwCheckNil", __LINE__);
  if (DebuggerAttached()) std::raise(SIGTRAP);
  return true;
}

void SetShowTriangle(bool on) { Switches().showTriangle = on; }
void SetVisibleClassNo(bool on) { TextNumberDisplay().SetVisibleClassNo(on); }

void SetTextDebug(bool text, bool questText) {
  DecoratedTexts& display = TextNumberDisplay();
  const bool changed = display.TextDebug() != text || display.QuestTextDebug() != questText;
  display.SetTextDebug(text);
  display.SetQuestTextDebug(questText);
  if (changed && Switches().resetUI != nullptr) Switches().resetUI();
}

void SetSingleMode(bool on) {
  if (Switches().appExists) Switches().singleMode = on;
}

bool IsSingleMode() { return !Switches().appExists || Switches().singleMode; }

void ActivateMemStatusMan(bool on) { Switches().memStatusActive = on; }
void ClearMemStatus() {}

void SetEreaseBackGroundMessage(bool on) {
  if (Switches().appExists) Switches().eraseBackground = on;
}

void FPSMethod(int32_t value) { Switches().fpsMethod = value; }
void UPS(int32_t value) { Switches().updatesPerSecond = value; }

}  // namespace DebugGlobals

ScriptSwitches& Switches() {
  static ScriptSwitches switches;
  return switches;
}
