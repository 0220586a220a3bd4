#pragma once
// Names and messages for the messenger library's codes: locales, regions,
// data types, friend answers, results and Korean texts for log-in and
// connection results. A value a table does not list gives its default text.
#include <cstdint>
#include <string>

std::u16string GetBoolName(int32_t value);
std::u16string GetResultName(int32_t value);
std::u16string GetGenderName(int32_t value);
std::u16string GetConfirmName(int32_t value);
std::u16string GetLocaleIDName(int32_t value);
// An unlisted region gives the locale table's unknown text.
std::u16string GetRegionCodeName(int32_t value);
std::u16string GetDataTypeName(int32_t value);
// Five of the publisher's products, and all 45; each has its own unknown text.
std::u16string GetGameCodeName(int32_t value);
std::u16string GetGameCodeNameAll(int32_t value);
std::u16string GetLoginErrorText(int32_t value);
std::u16string GetConnectionErrorText(int32_t value);
std::u16string GetMessengerResultText(int32_t value);
std::u16string GetDisconnectText(int32_t value);
