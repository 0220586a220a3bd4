/*
 * Builds display texts from plain values and the text table, keeping no state. LastConnectText
 * picks a template and passes it through ReplaceMark once per placeholder.
 */
#include "client/features/login/SelectStageTexts.h"

#include <cwchar>

#include "client/script/InterfaceText.h"

namespace {

constexpr int32_t kNeverConnectedText = 791518;
constexpr int32_t kLastConnect24Text = 791522;
constexpr int32_t kLastConnect12Text = 791506;
constexpr int32_t kBeforeNoonText = 3541;
constexpr int32_t kAfterNoonText = 3542;

}  // namespace

void PlayTimeParts(int64_t llSeconds, int64_t& llHours, int64_t& llMinutes) {
  if (llSeconds <= 0) {
    llHours = 0;
    llMinutes = 0;
    return;
  }
  llHours = llSeconds / 3600;
  llMinutes = (llSeconds / 60) % 60;
}

std::wstring ReplaceMark(std::wstring kText, const std::wstring& kMark, const std::wstring& kValue) {
  // The search goes on behind the inserted value, so a value that contains the mark isn't replaced
  // again without end. The mark must not be empty, as an empty one is found everywhere.
  for (size_t uiAt = kText.find(kMark); uiAt != std::wstring::npos; uiAt = kText.find(kMark, uiAt + kValue.size())) {
    kText.replace(uiAt, kMark.size(), kValue);
  }
  return kText;
}

std::wstring LastConnectText(const Kt::TimeStamp& kLast, bool bTwentyFourHours) {
  if (kLast.IsNull()) return TTW(kNeverConnectedText);
  const int32_t iHour = kLast.hour;
  std::wstring kText = TTW(bTwentyFourHours ? kLastConnect24Text : kLastConnect12Text);
  wchar_t acMinute[8] = {};
  // Only the minute is padded to two digits: 5 becomes 05.
  std::swprintf(acMinute, 8, L"%02u", static_cast<unsigned>(kLast.minute));
  kText = ReplaceMark(kText, L"#YEAR#", std::to_wstring(kLast.year));
  kText = ReplaceMark(kText, L"#MONTH#", std::to_wstring(kLast.month));
  kText = ReplaceMark(kText, L"#DAY#", std::to_wstring(kLast.day));
  // On the 12-hour clock 15 shows as 3, and both midnight and noon show as 0; the noon word tells
  // them apart.
  kText = ReplaceMark(kText, L"#HOUR#", std::to_wstring(bTwentyFourHours ? iHour : iHour % 12));
  kText = ReplaceMark(kText, L"#MIN#", acMinute);
  return ReplaceMark(kText, L"#ISAFTER#", TTW(iHour >= 12 ? kAfterNoonText : kBeforeNoonText));
}
