/*
 * Builds date and time texts in two ways: a fixed layout joined with separators, or a text-table
 * entry whose placeholders are replaced one after another. All four functions add to what the
 * caller's text already holds, and fields other than milliseconds go through the same zero-padding
 * helper.
 */
#include "client/features/chat/ChatTimeTexts.h"

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"

namespace {

// The number in decimal, zero-padded to the width.
std::wstring PaddedNumber(uint32_t value, size_t width) {
  std::wstring text = std::to_wstring(value);
  // Pads but never cuts: 7 at width 2 becomes 07, 123 stays 123. The size test also keeps the
  // unsigned subtraction from wrapping.
  if (text.size() < width) text.insert(0, width - text.size(), L'0');
  return text;
}

}  // namespace

void AppendDate(std::wstring& out, const win32::SYSTEMTIME& time) {
  out += PaddedNumber(time.wYear, 4) + L"-" + PaddedNumber(time.wMonth, 2) + L"-" + PaddedNumber(time.wDay, 2);
}

void AppendDateByTextNo(std::wstring& out, const win32::SYSTEMTIME& time, int32_t textNo) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, L"#YEAR#", Kt::vstring(PaddedNumber(time.wYear, 4)));
  ReplaceAll(text, L"#MONTH#", Kt::vstring(PaddedNumber(time.wMonth, 2)));
  ReplaceAll(text, L"#DAY#", Kt::vstring(PaddedNumber(time.wDay, 2)));
  out += text;
}

void AppendTime(std::wstring& out, const win32::SYSTEMTIME& time, bool withMilliseconds) {
  out += PaddedNumber(time.wHour, 2) + L":" + PaddedNumber(time.wMinute, 2) + L":" + PaddedNumber(time.wSecond, 2);
  // Milliseconds are not padded, so 9:05:03 and 7 ms gives 09:05:03 7".
  if (withMilliseconds) out += L" " + std::to_wstring(time.wMilliseconds) + L"\"";
}

void AppendTimeByTextNo(std::wstring& out, const win32::SYSTEMTIME& time, int32_t textNo) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, L"#HOUR#", Kt::vstring(PaddedNumber(time.wHour, 2)));
  ReplaceAll(text, L"#MIN#", Kt::vstring(PaddedNumber(time.wMinute, 2)));
  ReplaceAll(text, L"#SEC#", Kt::vstring(PaddedNumber(time.wSecond, 2)));
  ReplaceAll(text, L"#MS#", Kt::vstring(std::to_wstring(time.wMilliseconds)));
  out += text;
}
