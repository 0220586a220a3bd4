#pragma once
// Date and time texts appended to a wide text: plain forms and forms laid
// out by a text of the text table ("#YEAR#", "#MONTH#", "#DAY#", "#HOUR#",
// "#MIN#", "#SEC#", "#MS#").
#include <cstdint>
#include <string>

#include "base/text/SYSTEMTIME.h"

// "%04u-%02u-%02u".
void AppendDate(std::wstring& out, const win32::SYSTEMTIME& time);
void AppendDateByTextNo(std::wstring& out, const win32::SYSTEMTIME& time, int32_t textNo);
// "%02u:%02u:%02u", with milliseconds "%02u:%02u:%02u %u\"".
void AppendTime(std::wstring& out, const win32::SYSTEMTIME& time, bool withMilliseconds);
void AppendTimeByTextNo(std::wstring& out, const win32::SYSTEMTIME& time, int32_t textNo);
