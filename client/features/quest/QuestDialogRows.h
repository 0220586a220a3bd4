#pragma once
// What the quest dialog's sections share: the dialog kinds and stacking a
// control on the running row.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace QuestDialogRows {

constexpr int32_t kGap = 5;
// Dialog kinds the quest dialog tells apart.
constexpr int32_t kDialogNone = 1;
constexpr int32_t kDialogProlog = 2;
constexpr int32_t kDialogComplete = 3;
constexpr int32_t kDialogInfo = 4;
constexpr int32_t kDialogWanted = 100;
constexpr int32_t kDialogBoard = 112;

// PROLOG, COMPLETE and INFO: the kinds that show objectives and rewards.
inline bool IsQuestDialogKind(int32_t iType) {
  return iType == kDialogProlog || iType == kDialogComplete || iType == kDialogInfo;
}

// The control keeps its x and depth, moves to the running y, and the row
// grows by the gap and its height.
void Place(XUI::CXUI_Wnd& kWnd, int32_t& iY, int32_t iGap = kGap);
// Moved to (its x, y) without growing the row.
void MoveTo(XUI::CXUI_Wnd& kWnd, int32_t iY);
void SetVisible(XUI::CXUI_Wnd* pkWnd, bool bShow);

}  // namespace QuestDialogRows
