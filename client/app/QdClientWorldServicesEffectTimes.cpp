// The effect-time list window "LST_EFFECT_TIME": one item per timed effect,
// in end order, each item's "BAR_TIME" bar showing the effect's text, its
// duration and the time left; the item's custom data is the owner's GUID.
#include "client/app/QdClientWorldServices.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr const wchar_t* kListID = L"LST_EFFECT_TIME";

// As many items as rows: the last ones go, new ones come at the end.
void FitItemCount(XUI::CXUI_List& kList, size_t uiRows) {
  while (static_cast<size_t>(kList.VGetItemCount()) > uiRows) {
    kList.DeleteItem(kList.VGetItemAt(kList.VGetItemCount() - 1));
  }
  while (static_cast<size_t>(kList.VGetItemCount()) < uiRows) {
    if (kList.AddItem(L"", 0) == nullptr) return;
  }
}

void ShowRow(XUI::CXUI_Wnd& kItem, const QdWorldServices::SEffectTimeRow& kRow) {
  kItem.SetCustomData(&kRow.kOwner, sizeof(kRow.kOwner));
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(kItem.GetControl(L"BAR_TIME"));
  if (pkBar == nullptr) return;
  pkBar->VSetText(kRow.kText);
  pkBar->SetMax(kRow.iDuration);
  pkBar->SetNow(static_cast<int32_t>(kRow.iRemaining));
}

}  // namespace

void QdClientWorldServices::ShowEffectTimeList(const std::vector<SEffectTimeRow>& kRows) {
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  if (kRows.empty()) {
    kWindows.Close(kListID);
    return;
  }
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindows.Call(kListID, false, L""));
  if (pkList == nullptr) return;
  FitItemCount(*pkList, kRows.size());
  size_t uiRow = 0;
  int32_t iItemHeight = 0;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr && uiRow < kRows.size();
       pkItem = pkList->NextItem(pkItem), ++uiRow) {
    if (pkItem->pWnd == nullptr) continue;
    ShowRow(*pkItem->pWnd, kRows[uiRow]);
    iItemHeight = pkItem->pWnd->Height();
  }
  const POINT2 kSize(pkList->Width(), iItemHeight * pkList->VGetItemCount());
  pkList->VSetSize(kSize, true);
}
