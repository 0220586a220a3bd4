/*
 * Collects text line by line and then puts it into one shared quick-info window. The Add methods
 * must run before Show, which reads the text but doesn't clear it, so one object can be shown
 * again. Show reuses an open window, fits its size to the text and places it beside the item.
 */
#include "client/features/quest/QdQuestQuickInfo.h"

#include "rules/quest/QdQuestInfo.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const std::wstring kQuickInfoId = L"SFRM_QUEST_QUICK_INFO";
constexpr int32_t kPadWidth = 24;
constexpr int32_t kPadHeight = 8;
constexpr uint32_t kShownMs = 4000;

}  // namespace

void QdQuestQuickInfo::AddText(const std::wstring& kText) {
  m_kText += kText;
  ++m_iLines;
}

void QdQuestQuickInfo::AddObjectiveLine(const std::wstring& kText, int32_t iCount, int32_t iTarget) {
  // The break goes before a line and only after existing text, so the window neither starts nor
  // ends with an empty row.
  if (!m_kText.empty()) m_kText += L"\n";
  m_kText += (iCount < iTarget ? L"{C=0xFFFFFFFF/}" : L"{C=0xFF00FF00/}") + kText + L" {C=0xFFFFF200/}" +
             std::to_wstring(iCount) + L"{C=0xFFFFFFFF/}/" + std::to_wstring(iTarget);
  ++m_iLines;
}

bool QdQuestQuickInfo::Show(XUI::CXUI_Wnd* pkItem, const QdQuestInfo* pkQuest) const {
  // Only a call that names a quest is refused for empty text; with a null quest the window is
  // shown even without any.
  if (pkQuest != nullptr && m_kText.empty()) return false;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return false;
  XUI::CXUI_Wnd* pkWnd = pkManager->FindOpen(kQuickInfoId);
  if (pkWnd == nullptr) pkWnd = pkManager->Activate(kQuickInfoId, false, L"");
  if (pkWnd == nullptr) return false;
  pkWnd->VSetText(m_kText);
  const int32_t iQuestNo = pkQuest != nullptr ? pkQuest->GetQuestID() : 0;
  pkWnd->SetCustomData(&iQuestNo, sizeof iQuestNo);
  // The text must be set before it is measured, and the new size applied before Width() is used
  // below for centring and placing.
  const POINT2 kText = pkWnd->StyleTextSize();
  pkWnd->VSetSize(POINT2(kText.x + kPadWidth, kText.y + kPadHeight), true);
  pkWnd->SetFontFlag(pkWnd->FontFlags() | XUI::FONT_CENTER);
  pkWnd->SetTextPos(POINT2(pkWnd->Width() / 2, pkWnd->TextPos().y));
  if (pkItem != nullptr) {
    const POINT3INT kAt = pkItem->Location();
    // With a screen 1024 wide, a window of 200 and an item of 40, the limit is 784: an item at 700
    // gets the window on its right at 740, one at 800 on its left at 600.
    const bool bRight = kAt.x < XUI::Globals().screenSize.x - pkWnd->Width() - pkItem->Width();
    pkWnd->VSetLocation(bRight ? kAt.x + pkItem->Width() : kAt.x - pkWnd->Width(), kAt.y, true);
  }
  pkWnd->RefreshCalledTime();
  pkWnd->SetAliveTime(kShownMs);
  pkWnd->SetInvalidate(true);
  return true;
}
