/*
 * Serves the text dialogs: a speaker's name is looked up among the pilots, and a request is copied
 * into a full-screen record that the quest manager shows.
 */
#include "client/features/quest/QuestTextDialogHost.h"

#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"

bool QuestTextDialogHost::FindPilotName(const Kt::GUID& kGuid, std::wstring& kName) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->FindPilot(kGuid) : nullptr;
  // A missing registry ends the same way as an unknown GUID: false, with kName left as the caller
  // had it.
  if (pkPilot == nullptr) return false;
  kName = pkPilot->GetName();
  return true;
}

void QuestTextDialogHost::ShowFullScreenDialog(const QdTextDialogRequest& kRequest, const QdTextDialog& kDialog) {
  // The dialog type is given when the record is made; the other fields are filled in from the
  // request afterwards.
  tagQuestFullDialogInfo kInfo(kRequest.iType);
  kInfo.kGuid = kRequest.kCharacter;
  kInfo.kName = kRequest.kName;
  kInfo.iMovieNo = kRequest.iMovieNo;
  kInfo.kTitle = kRequest.kTitle;
  kInfo.kText = kRequest.kBody;
  kInfo.kFaceID = kRequest.kFace;
  kInfo.iFaceAni = kRequest.iFaceAni;
  kInfo.kDependActors = kRequest.kCenterModel;
  kInfo.kStitchImageID = kRequest.kStitchImageID;
  QdQuestMan::Instance().ShowDialog(kInfo, &kDialog);
}
