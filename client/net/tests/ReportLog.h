#pragma once
// A report port that keeps, in order, the short chat lines
// ("chat <text>/<mode>" with " ff" when both flags are set), the warnings
// ("warn <text>", their levels aside) and the interface sounds ("sound <id>") it is given.
#include <cstdint>
#include <string>
#include <vector>

#include "client/net/ports/IDispatchReport.h"

namespace nettest {

class ReportLog : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog&, const std::wstring&, bool, int32_t, bool, bool, bool) override {}
  void AddModeLogMessage(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) override {
    log.push_back("chat " + Narrow(text) + "/" + std::to_string(mode) + (flag1 && flag2 ? " ff" : ""));
  }
  void AddLogMessageTT(int32_t, const SChatLog&) override {}
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& text, int32_t level, bool) override {
    log.push_back("warn " + Narrow(text));
    warnLevels.push_back(level);
  }
  void PlayUISound(const std::wstring& id) override { log.push_back("sound " + Narrow(id)); }
  void PlayPlayerSound(const std::wstring&) override {}

  std::vector<std::string> log;
  // The warnings' levels, in order.
  std::vector<int32_t> warnLevels;

 private:
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
};

}  // namespace nettest
