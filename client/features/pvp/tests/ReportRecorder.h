#pragma once
// A report port that keeps what the player is told: chat lines as
// "<mode> <text>", interface-text lines as "<mode> #<number>", warnings as
// "warn <text>".
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/SChatLog.h"

class ReportRecorder : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog& log, const std::wstring& text, bool, int32_t, bool, bool, bool) override {
    lines.push_back(std::to_wstring(log.ChatMode()) + L" " + text);
  }
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t textNo, const SChatLog& log) override {
    lines.push_back(std::to_wstring(log.ChatMode()) + L" #" + std::to_wstring(textNo));
  }
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& text, int32_t, bool) override { lines.push_back(L"warn " + text); }
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring&) override {}

  std::vector<std::wstring> lines;
};
