/*
 * Carries out the how-to action of a step row from three numbers stored in the row's window. A
 * kind of 1 opens a help page, a kind of 0 leads to the quest, and other kinds do nothing. For a
 * quest the player's log is asked first, then the row's own text, then the quest's definition.
 */
#include "client/features/tooltips/legend_help/LegendHowToStep.h"

#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/help/HelpWindows.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kMakingHelpObject = 11;
constexpr int32_t kQuestGiverText = 799197;
constexpr const wchar_t* kQuestName = L"$QUEST_NAME$";

void ReplaceAll(std::wstring& kText, const std::wstring& kFrom, const std::wstring& kTo) {
  // The search resumes behind the inserted text, so a replacement that contains kFrom is not
  // replaced again. kFrom must not be empty.
  for (size_t uiAt = kText.find(kFrom); uiAt != std::wstring::npos; uiAt = kText.find(kFrom, uiAt + kTo.size())) {
    kText.replace(uiAt, kFrom.size(), kTo);
  }
}

void ShowQuestHowTo(const CUnit& kPlayer, int32_t iQuestNo, int32_t iTextNo) {
  const QdMyQuest* pkMine = kPlayer.GetMyQuest();
  if (pkMine != nullptr && pkMine->IsIngQuest(iQuestNo)) {
    QuestListGlobals::Show_IngQuestInterface(iQuestNo);
    return;
  }
  // A text number above 0 takes the place of the general quest giver message.
  if (iTextNo > 0) {
    QdChatMgrClient::Instance().ShowMsgBoxLogTT(iTextNo);
    return;
  }
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  if (pkQuest == nullptr) return;
  std::wstring kText = TTW(kQuestGiverText);
  ReplaceAll(kText, kQuestName, TTW(pkQuest->GetTitleTextNo()));
  QdChatMgrClient::Instance().ShowMsgBoxLog(kText);
}

}  // namespace

namespace legendstep {

void ShowHowTo(XUI::CXUI_Wnd* pkRow) {
  if (pkRow == nullptr) return;
  Kt::Stream kData;
  pkRow->GetCustomDataAsPacket(kData);
  int32_t iKind = 0;
  int32_t iQuestNo = 0;
  int32_t iTextNo = 0;
  // The order has to match the pushes in legendstep::SetHowToData.
  kData.Pop(iKind);
  kData.Pop(iQuestNo);
  kData.Pop(iTextNo);
  if (iKind != 0) {
    if (iKind == 1) HelpWindows::OnClickDetailHelpViewMainByID(kMakingHelpObject, true);
    return;
  }
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  if (iQuestNo > 0 && pkPlayer != nullptr) ShowQuestHowTo(*pkPlayer, iQuestNo, iTextNo);
}

}  // namespace legendstep
