/*
 * Stacks a dialog's controls by giving each the running y and moving that on past it.
 */
#include "client/features/quest/QuestDialogRows.h"

#include "xui/base/CXUI_Wnd.h"

namespace QuestDialogRows {

void MoveTo(XUI::CXUI_Wnd& kWnd, int32_t iY) {
  const POINT3INT kAt = kWnd.Location();
  kWnd.VSetLocation3(kAt.x, iY, kAt.z, true);
}

void Place(XUI::CXUI_Wnd& kWnd, int32_t& iY, int32_t iGap) {
  MoveTo(kWnd, iY);
  // At y 100 with a height of 20 and a gap of 5, the next control starts at 125.
  iY += iGap + kWnd.Height();
}

void SetVisible(XUI::CXUI_Wnd* pkWnd, bool bShow) {
  if (pkWnd != nullptr) pkWnd->VVisible(bShow);
}

}  // namespace QuestDialogRows
