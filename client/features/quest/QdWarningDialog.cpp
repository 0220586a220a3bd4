#include "client/features/quest/QdWarningDialog.h"

#include "base/text/TextConvert.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "engine/scene/NiAVObject.h"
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
    std::wstring kText = kRecord.kText;
    Quest::lwQuestTextParser(kText, nullptr);
    pkText->VSetText(kText);
  }
  if (pkWnd->GetControl(L"FRM_MODEL") == nullptr) return true;
  QdUIModel* pkModel = QdUIModelContainer::Instance().FindUIModel(kWarningModel);
  if (pkModel == nullptr) return false;
  if (!pkModel->AddActorByID(kWarningActor, MB(kRecord.kFaceID), false)) return true;
  if (kRecord.iFaceAni != 0) pkModel->SetTargetAnimation(kWarningActor, kRecord.iFaceAni);
  // The view keeps no root node of its own to carry the camera position:
  // the speaker stands where the view's models stand.
  if (NiAVObject* pkRoot = pkModel->ActorRoot(kWarningActor)) pkRoot->SetTranslate(NiPoint3(0.0f, 0.0f, -25.0f));
  return true;
}
