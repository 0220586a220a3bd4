/*
 * Lets window scripts read and drive three result screens by translating the script's enum into a
 * QdResultScreen slot. Queries go through the static StateOf, where state 0 means not shown.
 * Commands first fetch the screen object with At and are dropped silently when there is none.
 */
#include "client/app/QdClientUIScriptServices.h"
#include "client/world/render/QdResultScreens.h"

namespace {

QdResultScreen::Slot SlotOfScreen(UIResultScreen eScreen) {
  switch (eScreen) {
    case UIResultScreen::Boss:
      return QdResultScreen::BOSS;
    case UIResultScreen::Expedition:
      return QdResultScreen::EXPEDITION;
    // Mission and any value without its own case land here, so an unexpected number acts on the
    // mission screen instead of failing.
    default:
      return QdResultScreen::MISSION;
  }
}

}  // namespace

// True as soon as one of the three screens has a nonzero state; a new screen kind must be added
// here as well as in SlotOfScreen.
bool QdClientUIScriptServices::ResultScreenShowing() {
  return ResultScreenShown(UIResultScreen::Mission) || ResultScreenShown(UIResultScreen::Boss) ||
         ResultScreenShown(UIResultScreen::Expedition);
}

bool QdClientUIScriptServices::ResultScreenShown(UIResultScreen eScreen) {
  return QdResultScreen::StateOf(SlotOfScreen(eScreen)) != 0;
}

int32_t QdClientUIScriptServices::ResultScreenState(UIResultScreen eScreen) {
  return QdResultScreen::StateOf(SlotOfScreen(eScreen));
}

void QdClientUIScriptServices::SetResultScreenState(UIResultScreen eScreen, int32_t iState) {
  if (QdResultScreen* pkScreen = QdResultScreen::At(SlotOfScreen(eScreen))) pkScreen->SetState(iState);
}

void QdClientUIScriptServices::SetResultScreenStateTime(UIResultScreen eScreen, float fSeconds) {
  if (QdResultScreen* pkScreen = QdResultScreen::At(SlotOfScreen(eScreen))) pkScreen->SetStateTime(fSeconds);
}

void QdClientUIScriptServices::FinishResultScreen(UIResultScreen eScreen) {
  if (QdResultScreen* pkScreen = QdResultScreen::At(SlotOfScreen(eScreen))) pkScreen->Start();
}

// Takes no screen argument: boss and expedition screens are never touched from here.
void QdClientUIScriptServices::StopMissionResult() {
  if (QdResultScreen* pkScreen = QdResultScreen::At(QdResultScreen::MISSION)) pkScreen->Skip();
}

void QdClientUIScriptServices::StopMissionRoulettes() {
  if (QdResultScreen* pkScreen = QdResultScreen::At(QdResultScreen::MISSION)) pkScreen->StopBonuses();
}
