/*
 * Shows a clicked quest on the book's page. The click climbs from the button over row and list to
 * the page, stores the quest number there, then fills the summary, the start NPC's portrait and
 * the right page. ShowStartNpc runs before the right page is set because it returns the label that
 * page displays. The right page gets the quest number too, where a handler of one of its controls
 * can read it from the parent.
 */
#include "client/features/book/QdBookQuestDetails.h"

#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "client/features/book/QdBookMonsters.h"
#include "client/features/book/QdBookNpcs.h"
#include "client/features/book/SBookMonsterEntry.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/Qd2DString.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookQuestDetails {
namespace {

constexpr int32_t kStartNpcText = 3078;

void SetSummary(XUI::CXUI_Wnd& kPage, const QdQuestInfo& kQuest) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kPage.GetControl(L"LST_QUEST_COMMENT"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  // The row is added before the dialog is looked up, so a quest without a summary shows an empty
  // line and not the text of the quest before.
  XUI::tagListItem* pkItem = pkList->AddItem(L"", 0);
  const tagQuestDialog* pkDialog = nullptr;
  if (pkItem != nullptr && pkItem->pWnd != nullptr && kQuest.GetInfoDialog(pkDialog) &&
      !pkDialog->kTextList.empty()) {
    // Of the dialog's texts the first alone is shown.
    std::wstring kText = TTW(pkDialog->kTextList.front().iTextNo);
    // Rewrites the text in place with the quest's data, so it has to run before the line is set
    // and measured.
    Quest::lwQuestTextParser(kText, &kQuest);
    XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
    kLine.VSetText(kText);
    // The width stays and the height follows from the text as wrapped at that width. The
    // measurement uses the line's styled text, so the text must be set first.
    kLine.VSetSize(POINT2(kLine.Width(), Qd2DString::CalcTextSize(kLine.StyleText(), kLine.Width(), true).y), true);
  }
  // Comes last, when the row has its final height.
  pkList->VRefresh();
}

// The first start NPC's portrait, shown when its actor has an icon; the
// label its name carries in brackets, empty without one.
std::wstring ShowStartNpc(XUI::CXUI_Wnd& kPage, const QdQuestInfo& kQuest) {
  XUI::CXUI_Wnd* const pkPortrait = kPage.GetControl(L"ICN_NPC");
  // Hidden first, so that each early way out, and an NPC without an icon, leaves no portrait of an
  // earlier quest.
  if (pkPortrait != nullptr) pkPortrait->VVisible(false);
  Kt::GUID kGuid;
  tagNpcPlacement kNpc;
  if (!kQuest.GetFirstClient(kGuid) || !QdBookNpcs::FindNpc(kGuid, kNpc)) return {};
  SBookMonsterEntry kIcon;
  if (pkPortrait != nullptr && QdBookMonsters::ActorIDIcon(UNI(kNpc.kActorID), kIcon)) {
    QdBookMonsters::SetBookActorIcon(*pkPortrait, kNpc.iNameNo, kIcon);
    pkPortrait->VVisible(true);
  }
  const wchar_t* pwcName = nullptr;
  std::wstring kLabel;
  // The label stays empty when the name number has no string.
  if (GetDefString(kNpc.iNameNo, pwcName) && pwcName != nullptr) ExtractBracketText(pwcName, kLabel);
  return kLabel;
}

void SetRightPage(XUI::CXUI_Wnd& kRight, const XUI::CXUI_Wnd& kButton, const QdQuestInfo& kQuest, int32_t iQuestNo,
                  const std::wstring& kNpcLabel) {
  kRight.SetCustomData(&iQuestNo, sizeof(iQuestNo));
  kRight.VSetText(kButton.Text());
  // Fits the title just set into kTitleWidth, with the dots as the ending for a cut text.
  SetFitTextToWnd(&kRight, kButton.Text(), L"...", kTitleWidth);
  if (XUI::CXUI_Wnd* pkStartNpc = kRight.GetControl(L"FRM_START_NPC")) {
    // Without a label the whole line is emptied, the leading text included, which also removes the
    // line of the quest before.
    pkStartNpc->VSetText(kNpcLabel.empty() ? std::wstring() : TTW(kStartNpcText) + kNpcLabel);
  }
  // Set in both directions: a value of 1 shows the button, any other hides it again.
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
  // If the quest or the page is missing, the page keeps what it shows; the redraw below happens
  // either way.
  if (pkQuest != nullptr && pkPage != nullptr) {
    pkPage->SetCustomData(&iQuestNo, sizeof(iQuestNo));
    SetSummary(*pkPage, *pkQuest);
    const std::wstring kNpcLabel = ShowStartNpc(*pkPage, *pkQuest);
    if (XUI::CXUI_Wnd* pkRight = pkPage->GetControl(L"IMG_RIGHT_PAGE")) {
      SetRightPage(*pkRight, *pkButton, *pkQuest, iQuestNo, kNpcLabel);
    }
  }
  pkButton->SetInvalidate(true);
}

}  // namespace QdBookQuestDetails
