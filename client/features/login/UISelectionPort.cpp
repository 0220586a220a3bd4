/*
 * Passes the window layer's questions and choices straight on, the character selection to the
 * login road and the jumping classes to the pilot manager, and keeps no state of its own.
 */
#include "client/features/login/UISelectionPort.h"

#include "client/actor/QdPilotMan.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/actor/lwPilotManMethods.h"

bool UISelectionPort::IsIntroMovieRegion() { return QdLoginRoad::IsIntroMovieRegion(); }

// The window layer's number becomes a flag here: 0 is false, and 1, 2 or -1 are all true.
void UISelectionPort::SendSelectCharacter(const Kt::GUID& kCharacter, int32_t iSkipMovie) {
  QdLoginRoad::Instance().SendSelectCharacterPacket(kCharacter, iSkipMovie != 0);
}

int32_t UISelectionPort::JumpingClassCount() {
  return lwPilotManMethods::GetJumpingCreateCharCount(lwPilotManMethods::GetPilotMan());
}

// The index is passed on as given, so its range is for the pilot manager's methods to judge.
int32_t UISelectionPort::JumpingClass(int32_t iIndex) {
  return lwPilotManMethods::GetCreateJumpingCharClass(lwPilotManMethods::GetPilotMan(), iIndex);
}

int32_t UISelectionPort::JumpingLevel(int32_t iIndex) {
  return lwPilotManMethods::GetCreateJumpingCharLevel(lwPilotManMethods::GetPilotMan(), iIndex);
}

void UISelectionPort::SetJumpingMode(bool bOn) { QdPilotMan::Get().NotUseJumpingEvent(bOn); }

void UISelectionPort::SelectJumpingClass(int32_t iIndex) {
  lwPilotManMethods::SetJumpingSelectIdx(lwPilotManMethods::GetPilotMan(), iIndex);
}
