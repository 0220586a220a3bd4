#pragma once
// The lines of some engine log channels while the capture lives: the
// channels write to the debugger output, which goes to a file of a fresh
// folder; afterwards the channels are off and the debugger output goes back
// to standard error.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

class EngineLogCapture {
 public:
  explicit EngineLogCapture(std::initializer_list<int> channels) : m_kChannels(channels) {
    win32::DebugOutput::SendToFile(m_kDir / "debugger.txt");
    for (int channel : m_kChannels) NiLogger::SetOutputToDebugger(channel, true);
  }
  ~EngineLogCapture() {
    for (int channel : m_kChannels) NiLogger::SetOutputToDebugger(channel, false);
    win32::DebugOutput::SendToStandardError();
  }
  EngineLogCapture(const EngineLogCapture&) = delete;
  EngineLogCapture& operator=(const EngineLogCapture&) = delete;

  std::string Text() const { return vtest::ReadFile(m_kDir / "debugger.txt"); }
  bool Saw(const std::string& text) const { return Text().find(text) != std::string::npos; }

 private:
  vtest::TempDir m_kDir;
  std::vector<int> m_kChannels;
};
