/*
 * Joins two interface texts with a space and then fills their placeholders in that one string; a
 * month, day, hour or minute of 7 goes in as "07", while 12 stays "12".
 */
#include "client/script/DateTimeText.h"

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"

namespace {

Kt::vstring TwoDigits(uint16_t value) { return Kt::vstring(value, L"%02u"); }

}  // namespace

std::wstring DateTimeText(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
  Kt::vstring text(TTW(71056) + L" " + TTW(71057));
  text.Replace(L"#YEAR#", Kt::vstring(static_cast<int32_t>(year)))
      .Replace(L"#MONTH#", TwoDigits(month))
      .Replace(L"#DAY#", TwoDigits(day))
      .Replace(L"#HOUR#", TwoDigits(hour))
      .Replace(L"#MIN#", TwoDigits(minute));
  return text.str();
}
