#pragma once
// The packet cases' reports, told through the chat manager: log lines,
// notices, message boxes with a logged line, warnings, and the interface
// sounds (both through the window library's sound back-end).
#include "client/net/ports/IDispatchReport.h"

class ChatReport : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog& log, const std::wstring& text, bool show, int32_t kind, bool flag1, bool flag2,
                     bool flag3) override;
  void AddModeLogMessage(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) override;
  void AddLogMessageTT(int32_t textNo, const SChatLog& log) override;
  void AddNoticeLine(const std::wstring& text, uint8_t mode) override;
  void ShowMsgBoxLogTT(int32_t textNo) override;
  void AddWarnData(const std::wstring& text, int32_t level, bool flag) override;
  void PlayUISound(const std::wstring& id) override;
  void PlayPlayerSound(const std::wstring& id) override;
};
