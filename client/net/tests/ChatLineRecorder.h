#pragma once
// A report port that keeps the chat lines ("<mode> <text>") and warnings
// ("warn <text> <level>[ flag]") it is given, in order.
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/SChatLog.h"

namespace nettest {

class ChatLineRecorder : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog& log, const std::wstring& text, bool, int32_t, bool, bool, bool) override {
    lines.push_back(std::to_wstring(log.ChatMode()) + L" " + text);
    alternates.push_back(log.alternate);
  }
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t, const SChatLog&) override {}
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& text, int32_t level, bool flag) override {
    lines.push_back(L"warn " + text + L" " + std::to_wstring(level) + (flag ? L" flag" : L""));
  }
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring&) override {}

  std::vector<std::wstring> lines;
  // Each chat line's alternate mark, in the same order.
  std::vector<bool> alternates;
};

}  // namespace nettest
