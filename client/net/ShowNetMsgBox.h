#pragma once
// The message box of a log-in or connection answer: the given text, or the
// text of the result code (error-code table above 100, the lock messages
// for 90 to 100, interface text 18000 + code below).
#include <cstdint>
#include <string>

void ShowNetMsgBox(int32_t code, const std::wstring& text);
