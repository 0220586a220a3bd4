// The sale state of a limited sale and the dates its cell shows.
#include <cstdio>
#include <string>

#include "base/text/PackedTime.h"
#include "base/util/FileTime.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Works out a limited sale's state from the time and the counts, shows the frame for it and
// formats the sale dates. SaleStateAt uses nothing but its arguments, and its tests run in order
// of priority with the first match deciding. UpdateLimitedSaleState passes its result on to
// ShowSaleState.
constexpr uint64_t kHourTicks = 36000000000ull;
constexpr int32_t kDateSeparatorText = 403262;
constexpr int32_t kStateTitleText = 3520;
// The frame of states 1 to 7.
const wchar_t* const kStateFrames[] = {L"FRM_STATE_FINISH", L"FRM_STATE_WAIT", L"FRM_STATE_SOLDOUT", L"FRM_STATE_TIME",
                                       L"FRM_STATE_IMPEND", L"FRM_STATE_HOT",  L"FRM_STATE_SALE"};

// False for a time that names no calendar date.
bool Ticks(const Kt::PackedTime& kTime, uint64_t& uiTicks) {
  return Kt::SystemTimeToFileTime(kTime.ToSystemTime(), uiTicks);
}

// The hour before the end has begun; false when either time names no date.
bool InLastHour(const Kt::PackedTime& kNow, const Kt::PackedTime& kEnd) {
  uint64_t uiNow = 0;
  uint64_t uiEnd = 0;
  // A tick is 100 nanoseconds, so kHourTicks is 3600 seconds. For an end at 18:00 this is false at
  // exactly 17:00 and true after it. The test against kHourTicks keeps the unsigned subtraction
  // from wrapping.
  return Ticks(kNow, uiNow) && Ticks(kEnd, uiEnd) && uiEnd >= kHourTicks && uiEnd - kHourTicks < uiNow;
}

std::wstring TwoDigits(uint32_t uiValue) {
  wchar_t acText[16];
  std::swprintf(acText, sizeof acText / sizeof acText[0], L"%02u", uiValue);
  return acText;
}

}  // namespace

int32_t lwCashShop::SaleStateAt(const Kt::PackedTime& kNow, const Kt::PackedTime& kStart, const Kt::PackedTime& kEnd,
                                int32_t iTotal, int32_t iRemaining) {
  // A sale is not yet finished at the very moment of its end. A null date switches its own test
  // off.
  if (!kEnd.IsNull() && kEnd < kNow) return kSaleFinished;
  if (!kStart.IsNull() && kNow < kStart) return kSaleWaiting;
  // Only a sale with a positive total can sell out; a total of 0 means no limit and reaches
  // kSaleOn below.
  if (iTotal > 0 && iRemaining <= 0) return kSaleSoldOut;
  if (!kStart.IsNull() && !kEnd.IsNull() && kStart < kNow && kNow < kEnd && InLastHour(kNow, kEnd)) {
    return kSaleLastHour;
  }
  if (iTotal <= 0 || iRemaining <= 0) return kSaleOn;
  // Multiplied in 64 bits to avoid overflow, then rounded down: 21 left of 200 gives 10 and is
  // nearly sold out, 22 gives 11 and is selling fast.
  const int64_t i64Percent = int64_t{iRemaining} * 100 / iTotal;
  if (i64Percent <= 10) return kSaleNearlySoldOut;
  if (i64Percent <= 70) return kSaleSellingFast;
  return kSaleOn;
}

void lwCashShop::ShowSaleState(XUI::CXUI_Wnd* pkCell, int32_t iState) {
  if (pkCell == nullptr) return;
  if (XUI::CXUI_Wnd* pkState = FindChild(pkCell, L"FRM_STATE")) {
    pkState->ClearCustomData();
    pkState->SetCustomData(&iState, sizeof iState);
  }
  // States start at 1 and the array at 0. kSaleOn serves as the number of frames, so it must not
  // exceed the entries of kStateFrames.
  for (int32_t i = 0; i < kSaleOn; ++i) ShowChild(pkCell, kStateFrames[i], iState == i + 1);
  if (XUI::CXUI_Wnd* pkTitle = FindChild(pkCell, L"FRM_STATETITLE")) {
    pkTitle->VSetText(iState >= kSaleLastHour && iState <= kSaleOn ? TTW(kStateTitleText) : std::wstring());
    // Shown even when its text is empty; ClearLimitedElement hides it afterwards.
    pkTitle->VVisible(true);
  }
}

std::wstring lwCashShop::FormatSaleDate(const Kt::PackedTime& kTime) {
  if (kTime.IsNull()) return {};
  const std::wstring& kSeparator = TTW(kDateSeparatorText);
  const uint32_t uiHour = kTime.Hour();
  // The year is stored as two digits. 13:05 shows text 3542 and 01:05, noon stays 12 with the same
  // text, and midnight shows 00 with text 3541.
  return L"20" + TwoDigits(kTime.Year()) + kSeparator + TwoDigits(kTime.Month()) + kSeparator + TwoDigits(kTime.Day()) +
         L" " + TTW(uiHour > 11 ? 3542 : 3541) + L" " + TwoDigits(uiHour > 12 ? uiHour - 12 : uiHour) + L":" +
         TwoDigits(kTime.Minute());
}
