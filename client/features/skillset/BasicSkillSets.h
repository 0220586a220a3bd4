#pragma once
// The basic skill sets the class scripts define for the player (kept in the
// actor beside the player's own sets, copied into them on request), whether
// the player has learned a set's skills, and the help window
// "FRM_HELP_BASIC_SKILLSET" that announces a basic set once and offers it
// for the quick-slot bar. A basic set shows as its number minus 30.
#include <cstdint>

constexpr int32_t kBasicSkillSetShownOffset = 30;

namespace XUI {
class CXUI_Wnd;
}
class lwPoint2;

void ClearBasicSkillSet();
// Appends count slots of the skill to the set (the delay on the first).
bool SetBasicSkillSet(int32_t iSetNo, int32_t iSkillNo, int32_t iCheckSkillNo, int32_t iDelay, int32_t iCount);
void ApplyBasicSkillSetToSkillSet();
// all: every skill of the player's set learned; else any of them.
bool CheckUseSkillSetNo(int32_t iSetNo, bool bAll);
// As CheckUseSkillSetNo for the set a set icon names, greying the icon.
bool CheckUseSkillSetWnd(XUI::CXUI_Wnd* pkIcon, bool bAll);
bool CallHelpBasicSkillSet(int32_t iSetNo, bool bLearned);
int32_t GetHelpSkillSetNo();
void SetQuickInvBasicSkillSet(int32_t iPosition);
void CallHelpSkillSetToolTip(int32_t iSetNo, const lwPoint2& kPoint);
