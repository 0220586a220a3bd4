/*
 * Gives the housing windows their common wording and time arithmetic. Result codes from the server
 * end in CheckMyHomeResult, which turns a failure into a message box, a chat warning or silence
 * and returns true only for success. Time spans are measured against the game clock in
 * 100-nanosecond ticks, and FormatTimeText builds its countdown on the same SecondsUntil.
 */
#include "client/features/housing/HomeTexts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/FileTime.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/time/QdGameClock.h"

namespace HomeTexts {

namespace {

constexpr uint32_t kSuccess = 0;
constexpr uint32_t kFailSilently = 0x80004005;
constexpr uint32_t kWarnOnly = 0x80004479;
// Every other code's text lies at a fixed distance, in 32-bit arithmetic.
constexpr uint32_t kCodeToText = 0x7FFD3134;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr uint8_t kHouseChatMode = 14;

void ShowBox(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

// The box of a failure code.
int32_t BoxOf(uint32_t uiCode) {
  switch (uiCode) {
    case 0x80004468: return 405114;
    case 0x80004473: return 201531;
    case 0x80004478: return 201727;
    case 0x8000447A: return 201735;
    case 0x80004485: return 201811;
    default: break;
  }
  // Ten codes in a row map to ten texts in a row: 0x8000447D lies 2 above the first and gives
  // 201785.
  if (uiCode >= 0x8000447B && uiCode <= 0x80004484) return 201783 + static_cast<int32_t>(uiCode - 0x8000447B);
  // For example, 0x80004469 - 0x7FFD3134 is 201525.
  return static_cast<int32_t>(uiCode - kCodeToText);
}

}  // namespace

// Negative for a past time, which is why both values become signed before the subtraction. A time
// that cannot be converted gives 0, the same as now.
int64_t SecondsUntil(const Kt::PackedTime& kTime) {
  uint64_t u64Then = 0;
  if (!Kt::SystemTimeToFileTime(kTime.ToSystemTime(), u64Then)) return 0;
  const uint64_t u64Now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(1);
  return (static_cast<int64_t>(u64Then) - static_cast<int64_t>(u64Now)) / kTicksPerSecond;
}

// Returns the time unchanged when either conversion fails. Negative seconds move it back, because
// the unsigned addition wraps around.
Kt::PackedTime AddSeconds(const Kt::PackedTime& kTime, int64_t i64Seconds) {
  uint64_t u64Ticks = 0;
  win32::SYSTEMTIME kMoved{};
  if (!Kt::SystemTimeToFileTime(kTime.ToSystemTime(), u64Ticks) ||
      !Kt::FileTimeToSystemTime(u64Ticks + static_cast<uint64_t>(i64Seconds * kTicksPerSecond), kMoved)) {
    return kTime;
  }
  return Kt::PackedTime(kMoved);
}

void HouseChatLine(const std::wstring& kText, bool bShowNotice) {
  SChatLog kLine(kHouseChatMode);
  QdChatMgrClient::Instance().AddLogMessage(kLine, kText, bShowNotice, 0, 0, 0, 0);
}

std::wstring WithMarks(int32_t iTextNo, const std::wstring& kMark1, const std::wstring& kMark2) {
  Kt::vstring kText(TTW(iTextNo));
  kText.Replace(L"#MARK1#", kMark1);
  kText.Replace(L"#MARK2#", kMark2);
  return static_cast<std::wstring>(kText);
}

bool CheckResultOf(Kt::Stream& kPacket) {
  // An answer too short for its result names no outcome to show.
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) return false;
  return CheckMyHomeResult(uiResult);
}

bool CheckMyHomeResult(uint32_t uiCode) {
  if (uiCode == kSuccess) return true;
  if (uiCode == kFailSilently) return false;
  if (uiCode == kWarnOnly) {
    QdChatMgrClient::Instance().AddWarnData(TTW(201726), 1, 0);
    return false;
  }
  ShowBox(BoxOf(uiCode));
  return false;
}

// Towns count from 1, so town 4 takes the fourth text, 201696; a number outside 1 to 6 gives an
// empty name.
std::wstring GetTownName(int32_t iTown) {
  static constexpr std::array<int32_t, 6> kTownTexts{201695, 201713, 201714, 201696, 201715, 201697};
  if (iTown < 1 || iTown > static_cast<int32_t>(kTownTexts.size())) return std::wstring();
  return TTW(kTownTexts[static_cast<size_t>(iTown - 1)]);
}

std::wstring FormatTimeText(const Kt::PackedTime& kTime, int32_t iMask, bool bAbsolute) {
  std::array<std::pair<int32_t, int64_t>, 6> kParts{};
  if (bAbsolute) {
    kParts = {{{TP_YEAR, 2000 + kTime.Year()},
               {TP_MONTH, kTime.Month()},
               {TP_DAY, kTime.Day()},
               {TP_HOUR, kTime.Hour()},
               {TP_MINUTE, kTime.Minute()},
               {TP_SECOND, kTime.Second()}}};
  } else {
    // A time already past counts as 0 seconds left, which ends in an empty text.
    const int64_t i64Left = std::max<int64_t>(SecondsUntil(kTime), 0);
    kParts = {{{TP_YEAR, 0},
               {TP_MONTH, 0},
               {TP_DAY, i64Left / 86400},
               {TP_HOUR, i64Left / 3600 % 24},
               {TP_MINUTE, i64Left / 60 % 60},
               {TP_SECOND, i64Left % 60}}};
  }
  std::wstring kText;
  int32_t iPartText = 311;
  for (const auto& [iPart, i64Value] : kParts) {
    // Advanced even for parts that are skipped, so that 311 to 316 stay tied to year through
    // second.
    const int32_t iTextNo = iPartText++;
    // Zeros are dropped only before the first part shown: with all parts in the mask, 90000
    // seconds left give 1 day, 1 hour, 0 minutes and 0 seconds.
    if ((iMask & iPart) == 0 || (kText.empty() && i64Value <= 0)) continue;
    kText += FormatTTW(iTextNo, 0, static_cast<int32_t>(i64Value));
    kText += L' ';
  }
  return kText;
}

}  // namespace HomeTexts
