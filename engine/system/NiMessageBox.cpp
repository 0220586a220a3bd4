#include "engine/system/NiMessageBox.h"

#include <atomic>
#include <string>

#include "platform/win32/DebugOutput.h"

namespace {

std::atomic<NiMessageBoxFunction> g_hook{&NiDefaultMessageBox};

}  // namespace

void NiSetMessageBoxHook(NiMessageBoxFunction hook) { g_hook.store(hook); }

NiMessageBoxFunction NiGetMessageBoxHook() { return g_hook.load(); }

int NiMessageBox(const char* text, const char* caption, unsigned int flags) {
  NiMessageBoxFunction hook = g_hook.load();
  return hook ? hook(text, caption, flags) : 0;
}

// The program runs without a display: the box is shown as a line on the
// debugger output.
int NiDefaultMessageBox(const char* text, const char* caption, unsigned int) {
  std::string line = "[MessageBox] ";
  line += caption ? caption : "";
  line += ": ";
  line += text ? text : "";
  line += "\n";
  win32::DebugOutput::WriteNarrow(line);
  return 0;
}
