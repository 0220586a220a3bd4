#pragma once
// What the packet cases tell the player: chat log lines, notices, message
// boxes with a logged line, warning lines and interface sounds. The chat
// manager implements it; until one is installed the lines are dropped.
#include <cstdint>
#include <string>

class SChatLog;

class IDispatchReport {
 public:
  virtual ~IDispatchReport() = default;

  // A chat log line: the line's record, the text, the show flag, the notice
  // kind and three display flags.
  virtual void AddLogMessage(const SChatLog& log, const std::wstring& text, bool show, int32_t kind, bool flag1,
                             bool flag2, bool flag3) = 0;
  // The short form: a text in a chat mode with two flags.
  virtual void AddModeLogMessage(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) = 0;
  // An interface text as a chat log line of the record's mode.
  virtual void AddLogMessageTT(int32_t textNo, const SChatLog& log) = 0;
  virtual void AddNoticeLine(const std::wstring& text, uint8_t mode) = 0;
  // A message box of an interface text, also logged as a line.
  virtual void ShowMsgBoxLogTT(int32_t textNo) = 0;
  virtual void AddWarnData(const std::wstring& text, int32_t level, bool flag) = 0;
  // An interface sound by id, and a sound played on the local player.
  virtual void PlayUISound(const std::wstring& id) = 0;
  virtual void PlayPlayerSound(const std::wstring& id) = 0;
};
