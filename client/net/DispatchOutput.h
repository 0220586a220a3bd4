#pragma once
// The cases' messages in the words of their conventions: "chat line T in
// mode M", "warning T (L, F)", "message box N", "logged message box N" and
// the interface sounds. Each goes through the installed report port (the
// script box through the script state); without a port the line is dropped.
#include <cstdint>
#include <string>

class SChatLog;

// The five values of a chat line; the defaults are (false, 0, true, false, false).
struct ChatLineFlags {
  bool show = false;
  int32_t kind = 0;
  bool flag1 = true;
  bool flag2 = false;
  bool flag3 = false;
};

void AddChatLine(uint8_t mode, const std::wstring& text, const ChatLineFlags& flags = ChatLineFlags());
// The same for a line made beforehand (its mode, its own-line mark).
void AddChatLine(const SChatLog& log, const std::wstring& text, const ChatLineFlags& flags = ChatLineFlags());
// The short form: text, mode and two flags.
void AddModeChatLine(const std::wstring& text, uint8_t mode, bool flag1, bool flag2);
void AddChatLineTT(int32_t textNo, const SChatLog& log);
void AddNoticeLine(const std::wstring& text, uint8_t mode);
void ShowMsgBoxLogTT(int32_t textNo);

void AddWarnData(const std::wstring& text, int32_t level, bool flag);
// The interface text as a warning of level 1.
void AddWarnDataTT(int32_t textNo, bool flag);
void AddWarnDataByTextNo(int32_t textNo, int32_t level, bool flag);

void PlayUISound(const std::wstring& id);
void PlayPlayerSound(const std::wstring& id);

// "CommonMsgBoxByTextTable" with the text number and true.
void ShowTextMsgBox(int32_t textNo);
