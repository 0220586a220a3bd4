/*
 * Picks the entry window for the mission's kind, has it filled and then ties it to the player's
 * position. The filling functions work on a local copy of the entry info, so nothing they write
 * reaches the caller.
 */
#include "client/features/mission/MissionEntryWindow.h"

#include <algorithm>

#include "client/features/mission/DefenceEntryWindow.h"
#include "client/features/mission/EventEntryWindow.h"
#include "client/features/mission/IMissionWorld.h"
#include "client/features/mission/MissionEntryControls.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/ScenarioEntryWindow.h"
#include "client/features/mission/SMissionEntryInfo.h"
#include "client/ui/QdUIScene.h"

namespace MissionEntryWindow {

namespace {

// A scenario mission whose first four levels are cleared shows no level
// lines.
bool FirstLevelsCleared(const SMissionEntryInfo& kInfo) {
  // Only the first four states count; later ones may be uncleared. The array must hold at least
  // four entries.
  return std::all_of(kInfo.abyLevelState.begin(), kInfo.abyLevelState.begin() + 4,
                     [](uint8_t byState) { return byState == SMissionEntryInfo::kCleared; });
}

}  // namespace

void Open(int32_t iKind, const SMissionEntryInfo& kInfo, const std::vector<int32_t>& kNeedItems) {
  const IMissionWorld* pkWorld = QdMissionMgr::World();
  if (pkWorld == nullptr || !pkWorld->HasPlayerActor()) return;
  SMissionEntryInfo kFilled = kInfo;
  // The defence kind keeps this name, as its card lies in the scenario window.
  const wchar_t* pcWindow = MissionEntry::kScenarioWindow;
  if (iKind == kEventKind) {
    FillEventEntry(kFilled);
    pcWindow = MissionEntry::kEventWindow;
  } else if (iKind == kDefenceKind) {
    FillDefenceModeCard(kFilled);
    FillDefenceEntry(kFilled);
  } else {
    FillScenarioEntry(kFilled, kNeedItems);
    FillFieldCards(kFilled);
    OpenMissionPartyList(kFilled);
    // Runs after the fills, because it resets what they have set. Other kinds that reach this
    // branch keep their level lines.
    if (iKind == kScenarioKind && FirstLevelsCleared(kFilled)) ResetScenarioEntry();
  }
  QdUIScene* pkScene = CurrentUIScene();
  // The window is registered by name, with CloseUI as the function to call.
  if (pkScene != nullptr && pkWorld->IsLoaded() && !pkWorld->IsGroundAttr(kKeepsChosenMissionAttr)) {
    pkScene->RegistPositionBoundWnd(pcWindow, L"CloseUI");
  }
}

}  // namespace MissionEntryWindow
