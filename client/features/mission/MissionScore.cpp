/*
 * Updates one gauge of the open score window at a time, chosen by the kind, and for the total
 * score also turns the value shown into a grade picture. The grade is taken from what SetGauge
 * returns, not from the raw value, so it follows the capped gauge.
 */
#include "client/features/mission/MissionScore.h"

#include <algorithm>
#include <iterator>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr int32_t kGradeThresholds[] = {115, 110, 90, 70, 60, 50, 40, 30, 0};
constexpr int32_t kGaugeMax = 100;
constexpr int32_t kTotalMax = 120;

// The value shown, capped by the maximum; 0 without the gauge.
int32_t SetGauge(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, int32_t iValue, int32_t iMax) {
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(kWindow.GetControl(pcId));
  if (pkBar == nullptr) return 0;
  // Only the upper end is capped; a negative value passes through and later grades as 0.
  const int32_t iShown = std::min(iValue, iMax);
  pkBar->SetMax(iMax);
  pkBar->SetNow(iShown);
  return iShown;
}

}  // namespace

int32_t GetScoreGrade(int32_t iScore) {
  // The thresholds must stay in falling order, since the first one reached wins: 95 misses 115 and
  // 110, reaches 90 at index 2 and gets grade 3.
  for (size_t i = 0; i < std::size(kGradeThresholds); ++i) {
    if (iScore >= kGradeThresholds[i]) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void DisPlayMissionUpdateScore(int32_t iKind, int32_t iValue) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(L"FRM_MISSION_SCORE") : nullptr;
  if (pkWindow == nullptr) return;
  if (iKind == 0) {
    SetGauge(*pkWindow, L"ANI_SENSE", iValue, kGaugeMax);
  } else if (iKind == 1) {
    SetGauge(*pkWindow, L"ANI_ABILITY", iValue, kGaugeMax);
  } else if (iKind == 2) {
    const int32_t iGrade = GetScoreGrade(SetGauge(*pkWindow, L"ANI_TOTALSCORE", iValue, kTotalMax));
    XUI::CXUI_Wnd* pkGrade = pkWindow->GetControl(L"TOTALSCORE_BG");
    // The picture is changed only when the grade differs from the one showing.
    if (pkGrade != nullptr && pkGrade->UVInfo().Index != iGrade) pkGrade->SetUVIndex(iGrade);
  }
}
