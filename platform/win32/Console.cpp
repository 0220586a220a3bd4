#include "platform/win32/Console.h"

#include <unistd.h>

#include <mutex>

#include "platform/win32/DebugOutput.h"
#include "platform/win32/OutputTarget.h"
#include "platform/win32/Utf8.h"

namespace win32 {
namespace {

// Never destroyed: objects torn down at exit may still write to it.
OutputTarget& ConsoleTarget() {
  static OutputTarget* const target = new OutputTarget(STDOUT_FILENO);
  return *target;
}

struct ConsoleTitleState {
  std::mutex lock;
  std::wstring title;
};

ConsoleTitleState& ConsoleTitle() {
  static ConsoleTitleState* const state = new ConsoleTitleState();
  return *state;
}

// ANSI numbers colours red 1, green 2, blue 4; the console blue 1, red 4.
int AnsiColour(unsigned colour) { return ((colour & 4) >> 2) | (colour & 2) | ((colour & 1) << 2); }

std::string AnsiSequence(uint16_t attribute) {
  const unsigned text = attribute & 0xF;
  const unsigned background = (attribute >> 4) & 0xF;
  const int textCode = ((text & 8) ? 90 : 30) + AnsiColour(text);
  const int backgroundCode = ((background & 8) ? 100 : 40) + AnsiColour(background);
  return "\x1b[0;" + std::to_string(textCode) + ";" + std::to_string(backgroundCode) + "m";
}

}  // namespace

bool Console::HasOutput() { return ConsoleTarget().IsOpen(); }

bool Console::Allocate() {
  DebugOutput::WriteNarrow("Console::Allocate: this system cannot create a console\n");
  return false;
}

bool Console::Release() {
  DebugOutput::WriteNarrow("Console::Release: this system made no console to let go\n");
  return false;
}

void Console::SetTextAttribute(uint16_t attribute) {
  if (ConsoleTarget().IsTerminal()) ConsoleTarget().Write(AnsiSequence(attribute));
}

void Console::SetTitle(std::wstring_view title) {
  {
    std::lock_guard<std::mutex> guard(ConsoleTitle().lock);
    ConsoleTitle().title = title;
  }
  if (ConsoleTarget().IsTerminal()) ConsoleTarget().Write("\x1b]0;" + ToUtf8(title) + "\x07");
}

std::wstring Console::Title() {
  std::lock_guard<std::mutex> guard(ConsoleTitle().lock);
  return ConsoleTitle().title;
}

bool Console::Write(std::wstring_view text) { return ConsoleTarget().Write(ToUtf8(text)); }

bool Console::SendToFile(const std::string& path) { return ConsoleTarget().SendToFile(path); }

void Console::SendToStandardOutput() { ConsoleTarget().SendToStandard(); }

}  // namespace win32
