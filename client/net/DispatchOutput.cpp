/*
 * Passes chat lines, notices, warnings and sounds from the packet cases to the installed report
 * port. The functions look the port up through one helper and do nothing when it is null. The
 * variants taking a text number for a warning resolve it with TTW first and end in AddWarnData.
 * ShowTextMsgBox alone bypasses the port and calls the script.
 */
#include "client/net/DispatchOutput.h"

#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"

namespace {

// Read anew for each message rather than kept, so a port installed or removed later takes effect
// at once.
IDispatchReport* Report() { return Ports().report; }

}  // namespace

void AddChatLine(uint8_t mode, const std::wstring& text, const ChatLineFlags& flags) {
  // Wrapping the mode in an SChatLog selects the other overload, which does the port check for
  // both.
  AddChatLine(SChatLog(mode), text, flags);
}

void AddChatLine(const SChatLog& log, const std::wstring& text, const ChatLineFlags& flags) {
  if (IDispatchReport* report = Report()) {
    report->AddLogMessage(log, text, flags.show, flags.kind, flags.flag1, flags.flag2, flags.flag3);
  }
}

void AddModeChatLine(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) {
  if (IDispatchReport* report = Report()) report->AddModeLogMessage(text, mode, flag1, flag2);
}

void AddChatLineTT(int32_t textNo, const SChatLog& log) {
  if (IDispatchReport* report = Report()) report->AddLogMessageTT(textNo, log);
}

void AddNoticeLine(const std::wstring& text, uint8_t mode) {
  if (IDispatchReport* report = Report()) report->AddNoticeLine(text, mode);
}

void ShowMsgBoxLogTT(int32_t textNo) {
  if (IDispatchReport* report = Report()) report->ShowMsgBoxLogTT(textNo);
}

void AddWarnData(const std::wstring& text, int32_t level, bool flag) {
  if (IDispatchReport* report = Report()) report->AddWarnData(text, level, flag);
}

void AddWarnDataTT(int32_t textNo, bool flag) { AddWarnData(TTW(textNo), 1, flag); }

void AddWarnDataByTextNo(int32_t textNo, int32_t level, bool flag) { AddWarnData(TTW(textNo), level, flag); }

void PlayUISound(const std::wstring& id) {
  if (IDispatchReport* report = Report()) report->PlayUISound(id);
}

void PlayPlayerSound(const std::wstring& id) {
  if (IDispatchReport* report = Report()) report->PlayPlayerSound(id);
}

void ShowTextMsgBox(int32_t textNo) { CallScript("CommonMsgBoxByTextTable", textNo, true); }
