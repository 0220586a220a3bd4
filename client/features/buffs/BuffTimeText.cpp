/*
 * Splits a count of tenths into four units by remainder and division, then joins the first two
 * present, each followed by its unit text from TTW. A count of 0 gives an empty text and 0 lines.
 */
#include "client/features/buffs/BuffTimeText.h"

#include "client/script/InterfaceText.h"

namespace {

constexpr uint32_t kTenthsPerDay = 864000;
constexpr uint32_t kTenthsPerHour = 36000;
constexpr uint32_t kTenthsPerMinute = 600;
constexpr uint32_t kTenthsPerSecond = 10;
constexpr int32_t kDayUnit = 174;
constexpr int32_t kHourUnit = 90004;
constexpr int32_t kMinuteUnit = 90003;
constexpr int32_t kSecondUnit = 90002;
const wchar_t* const kRed = L"{C=0xFFFF0000/}";

}  // namespace

SBuffTimeText BuffTimeText(uint32_t uiTenths) {
  const uint32_t auiCounts[] = {uiTenths / kTenthsPerDay, uiTenths % kTenthsPerDay / kTenthsPerHour,
                                uiTenths % kTenthsPerHour / kTenthsPerMinute,
                                uiTenths % kTenthsPerMinute / kTenthsPerSecond};
  const int32_t aiUnits[] = {kDayUnit, kHourUnit, kMinuteUnit, kSecondUnit};
  // A part of a second still counts: the seconds show 0 until it ends.
  const bool abPresent[] = {auiCounts[0] != 0, auiCounts[1] != 0, auiCounts[2] != 0,
                            uiTenths % kTenthsPerMinute != 0};
  SBuffTimeText kOut;
  int32_t iFirst = -1;
  for (int32_t i = 0; i < 4 && kOut.iLines < 2; ++i) {
    // An absent unit is skipped without ending the walk: 36050 tenths give 1 hour and 5 seconds,
    // with no minutes line between.
    if (!abPresent[i]) continue;
    if (kOut.iLines == 1) kOut.kText += L"\n";
    if (iFirst < 0) iFirst = i;
    kOut.kText += std::to_wstring(auiCounts[i]) + TTW(aiUnits[i]);
    ++kOut.iLines;
  }
  // Exactly 2 days is also a single line, so the first unit has to be checked as well.
  if (iFirst == 3 && kOut.iLines == 1) kOut.kText = kRed + kOut.kText;
  return kOut;
}
