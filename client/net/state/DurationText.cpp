/*
 * Splits a count of seconds by division and remainder into numbers with unit texts.
 */
#include "client/net/state/DurationText.h"

#include "client/script/InterfaceText.h"

namespace {

void AppendDurationPart(std::wstring& text, int64_t value, int32_t unitTextNo) {
  text += std::to_wstring(value) + TTW(unitTextNo) + L" ";
}

}  // namespace

std::wstring FormatDurationText(int32_t seconds) {
  const int64_t total = seconds;
  std::wstring text;
  // 90061 seconds give 1, 1, 1 and 1; 59 seconds give 0, 0 and 59.
  if (total / 86400 > 0) AppendDurationPart(text, total / 86400, 174);
  AppendDurationPart(text, total % 86400 / 3600, 175);
  AppendDurationPart(text, total % 3600 / 60, 176);
  AppendDurationPart(text, total % 60, 177);
  return text;
}
