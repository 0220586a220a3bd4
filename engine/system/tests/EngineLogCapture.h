#pragma once
// The lines some engine log channels write while a capture lives, read back
// from the debugger output they send them to; afterwards the channels are
// off and the debugger output goes back to standard error.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

class EngineLogCapture {
 public:
  explicit EngineLogCapture(int channel) : EngineLogCapture({channel}) {}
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
  bool Saw(const std::string& line) const { return Text().find(line) != std::string::npos; }

 private:
  std::vector<int> m_kChannels;
  vtest::TempDir m_kDir;
};
