/*
 * Keeps the history list the server sends and shows a sliding part of it in the window's slots. A
 * received packet replaces the list and, if the crafting window is open, redraws it from position
 * 0. Scrolling moves the shared offset and redraws from the same list.
 */
#include "client/features/jobskill/JobSkillHistory.h"

#include "base/text/Stream.h"
#include "client/features/jobskill/JobSkillControls.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

std::deque<int32_t> g_kJS3History;
int32_t g_iJS3HistoryOffset = 0;

namespace {

constexpr int32_t kHistoryPositions = 10;

void DisableHistoryButton(XUI::CXUI_Wnd* pkWindow, const wchar_t* pwcID, bool bDisabled) {
  if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(pwcID)) pkButton->SetEnable(!bDisabled);
}

}  // namespace

void OnRecvCreateHistory(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  // A count beyond the body (0x80000000 among them) keeps the history.
  if (!kPacket.Pop(uiCount) || kPacket.RemainSize() / 4 < uiCount) return;
  std::deque<int32_t> kHistory;
  for (uint32_t i = 0; i < uiCount; ++i) {
    int32_t iSaveIdx = 0;
    kPacket.Pop(iSaveIdx);
    kHistory.push_back(iSaveIdx);
  }
  g_kJS3History.swap(kHistory);
  if (XUI::CXUI_Wnd* pkWindow = ActiveJobSkillCreateWindow()) {
    OnHistoryItemChangePage(pkWindow, 0);
  }
}

// Step 0 resets the offset even when the slot builder is missing. With 4 slots the offset runs
// from 0 to 6, and a step that would leave this range changes nothing rather than stopping at the
// end.
void OnHistoryItemChangePage(XUI::CXUI_Wnd* pkWindow, int32_t iStep) {
  if (pkWindow == nullptr) return;
  if (iStep == 0) g_iJS3HistoryOffset = 0;
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkWindow->GetControl(L"BLD_HISTORY_SLOT"));
  if (pkBuilder == nullptr) return;
  const int32_t iSlots = pkBuilder->CopiesAcross();
  const int64_t i64New = int64_t{g_iJS3HistoryOffset} + iStep;
  if (i64New < 0 || i64New > kHistoryPositions - iSlots) return;
  g_iJS3HistoryOffset = static_cast<int32_t>(i64New);
  auto it = g_kJS3History.begin();
  for (int32_t i = 0; i < g_iJS3HistoryOffset && it != g_kJS3History.end(); ++i) ++it;
  for (int32_t i = 0; i < iSlots; ++i) {
    // Positions past the end of the list get save index 0, which overwrites what the slot held
    // before.
    const int32_t iSaveIdx = it != g_kJS3History.end() ? *it++ : 0;
    const tagTblDefJobSkillSaveIdx* pkEntry = JobSkill_FindSaveIdx(iSaveIdx);
    XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_HISTORY" + std::to_wstring(i));
    if (pkIcon == nullptr) continue;
    lwUIWnd(pkIcon).SetCustomDataAsInt(pkEntry != nullptr ? pkEntry->bookItemNo : 0);
    lwUIWnd(pkIcon->GetControl(L"DMY_SAVEIDX")).SetCustomDataAsInt(iSaveIdx);
  }
  DisableHistoryButton(pkWindow, L"BTN_PAGE_L", g_iJS3HistoryOffset <= 0);
  DisableHistoryButton(pkWindow, L"BTN_PAGE_R", g_iJS3HistoryOffset >= kHistoryPositions - iSlots);
}
