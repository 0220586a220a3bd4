/*
 * Puts the settings windows' check buttons into a checked, locked or disabled state; a control
 * that is missing or of another type is passed over.
 */
#include "client/features/community/CheckButtonRules.h"

#include "client/features/community/GuildClassGroups.h"
#include "client/features/community/GuildCommand.h"
#include "xui/widgets/CXUI_CheckButton.h"

void SetCheckButtonState(XUI::CXUI_Wnd* pkWnd, bool bChecked, bool bLock) {
  auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(pkWnd);
  if (pkButton == nullptr || !pkButton->IsEnable()) return;
  // The lock comes off before the state is set. It returns only with bLock and a checked button,
  // so bLock on an unchecked one leaves it unlocked.
  pkButton->SetClickLock(false);
  pkButton->SetCheckState(bChecked);
  if (bLock) pkButton->SetClickLock(bChecked);
}

void SetCheckButtonDisable(XUI::CXUI_Wnd* pkWnd, bool bDisable) {
  if (auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(pkWnd)) pkButton->VDisable(bDisable);
}

void EnableJobCheckButtons(XUI::CXUI_Wnd* pkFrame, bool bDisable) {
  if (pkFrame == nullptr || !GuildCommand::PlayerHasGuild()) return;
  for (const SGuildClassGroup& kGroup : kGuildClassGroups)
    SetCheckButtonDisable(pkFrame->GetControl(kGroup.button), bDisable);
}
