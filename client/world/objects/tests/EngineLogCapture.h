#pragma once
// The lines an engine log channel writes while a capture lives, read back
// from the debugger output it sends them to.
#include <string>

#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

class EngineLogCapture {
 public:
  explicit EngineLogCapture(int channel) : m_iChannel(channel) {
    win32::DebugOutput::SendToFile(m_kDir / "debugger.txt");
    NiLogger::SetOutputToDebugger(m_iChannel, true);
  }
  ~EngineLogCapture() {
    NiLogger::SetOutputToDebugger(m_iChannel, false);
    win32::DebugOutput::SendToStandardError();
  }
  EngineLogCapture(const EngineLogCapture&) = delete;
  EngineLogCapture& operator=(const EngineLogCapture&) = delete;

  std::string Text() const { return vtest::ReadFile(m_kDir / "debugger.txt"); }
  bool Saw(const std::string& line) const { return Text().find(line) != std::string::npos; }

 private:
  int m_iChannel;
  vtest::TempDir m_kDir;
};
