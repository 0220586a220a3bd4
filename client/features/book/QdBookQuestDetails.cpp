#include "client/features/book/QdBookQuestDetails.h"

#include <cstdint>
#include <string>

#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/Qd2DString.h"
#include "rules/quest/QdQuestInfo.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookQuestDetails {
namespace {

void SetSummary(XUI::CXUI_Wnd& kPage, const QdQuestInfo& kQuest) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kPage.GetControl(L"LST_QUEST_COMMENT"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  XUI::tagListItem* pkItem = pkList->AddItem(L"", 0);
  const tagQuestDialog* pkDialog = nullptr;
  if (pkItem != nullptr && pkItem->pWnd != nullptr && kQuest.GetInfoDialog(pkDialog) &&
      !pkDialog->kTextList.empty()) {
    std::wstring kText = TTW(pkDialog->kTextList.front().iTextNo);
    Quest::lwQuestTextParser(kText, &kQuest);
    XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
    kLine.VSetText(kText);
    kLine.VSetSize(POINT2(kLine.Width(), Qd2DString::CalcTextSize(kLine.StyleText(), kLine.Width(), true).y), true);
  }
  pkList->VRefresh();
}

// The world map keeps no NPC records to name or portray the start NPC, so
// its portrait stays hidden and its line empty.
void SetRightPage(XUI::CXUI_Wnd& kRight, const XUI::CXUI_Wnd& kButton, const QdQuestInfo& kQuest, int32_t iQuestNo) {
  kRight.SetCustomData(&iQuestNo, sizeof(iQuestNo));
  kRight.VSetText(kButton.Text());
  SetFitTextToWnd(&kRight, kButton.Text(), L"...", kTitleWidth);
  if (XUI::CXUI_Wnd* pkStartNpc = kRight.GetControl(L"FRM_START_NPC")) pkStartNpc->VSetText(L"");
  if (XUI::CXUI_Wnd* pkAccept = kRight.GetControl(L"BTN_REMOTE_ACCEPT")) pkAccept->VVisible(kQuest.m_bRemoteAccept == 1);
}

}  // namespace

void OnClickBookQuest(XUI::CXUI_Wnd* pkButton) {
  if (pkButton == nullptr) return;
  const int32_t iQuestNo = QdQuestManUtil::CustomNumber(pkButton);
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  XUI::CXUI_Wnd* pkRow = pkButton->Parent();
  XUI::CXUI_Wnd* pkList = pkRow != nullptr ? pkRow->Parent() : nullptr;
  XUI::CXUI_Wnd* pkPage = pkList != nullptr ? pkList->Parent() : nullptr;
  if (pkQuest != nullptr && pkPage != nullptr) {
    pkPage->SetCustomData(&iQuestNo, sizeof(iQuestNo));
    SetSummary(*pkPage, *pkQuest);
    if (XUI::CXUI_Wnd* pkNpc = pkPage->GetControl(L"ICN_NPC")) pkNpc->VVisible(false);
    if (XUI::CXUI_Wnd* pkRight = pkPage->GetControl(L"IMG_RIGHT_PAGE")) SetRightPage(*pkRight, *pkButton, *pkQuest, iQuestNo);
  }
  pkButton->SetInvalidate(true);
}

}  // namespace QdBookQuestDetails
