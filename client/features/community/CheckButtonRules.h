#pragma once
// The check-button rules of the settings windows: an enabled check button
// takes its checked state (and, asked to, a click lock that follows it);
// any check button can be disabled and enabled again, the class buttons of
// a guild frame only while the player has a guild.
namespace XUI {
class CXUI_Wnd;
}

void SetCheckButtonState(XUI::CXUI_Wnd* pkWnd, bool bChecked, bool bLock);
void SetCheckButtonDisable(XUI::CXUI_Wnd* pkWnd, bool bDisable);
void EnableJobCheckButtons(XUI::CXUI_Wnd* pkFrame, bool bDisable);
