/*
 * Opens the warning window, fills in the record's parsed text and then has the shared speaker
 * helper show the NPC. The text is set first, so it stays visible even when the model part fails.
 */
#include "client/features/quest/QdWarningDialog.h"

#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr const char* kWarningModel = "QuestWarning";
constexpr const char* kWarningActor = "WarningActor";

}  // namespace

bool QdWarningDialog::CallWarning(const tagQuestFullDialogInfo& kRecord) {
  XUI::CXUI_Wnd* pkWnd = QdQuestMan::OpenQuestCompleteWindow(L"FRM_QUEST_WARNING");
  if (pkWnd == nullptr) return false;
  pkWnd->VVisible(true);
  if (XUI::CXUI_Wnd* pkText = pkWnd->GetControl(L"FRM_TEXT")) {
    // The parser works on this copy, as the record is const.
    std::wstring kText = kRecord.kText;
    Quest::lwQuestTextParser(kText, nullptr);
    pkText->VSetText(kText);
  }
  if (pkWnd->GetControl(L"FRM_MODEL") == nullptr) return true;
  return QdQuestManUtil::ShowModelSpeaker(kWarningModel, kWarningActor, kRecord, false);
}
