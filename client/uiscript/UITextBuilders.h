#pragma once
// Native text builders and refreshers that other parts of the client call:
// the skill debug text, weapon names, the job-skill experience notice, names
// fitted into windows, durations, and the character-information and safe
// windows brought up to date.
#include <cstdint>
#include <string>

class CSkillDef;
class CUnit;

namespace XUI {
class CXUI_Wnd;
}

void MakeSkillDebugText(const CSkillDef& definition, std::wstring& text, bool skipZero);
// The name of weapon types 1 to 8, 11 and 12 replaces the text; true when
// the text is then not empty.
bool GetWeaponTypeName(int32_t type, std::wstring& text);
// The notice of the gain of whole ten-thousands and the unlocks reached;
// false for a skill that is no job skill.
bool NotifyJobSkillExp(const CUnit* player, int32_t skillNo, int32_t newExperience);
void RefreshCharInfoUI();
// Actors refresh the character information windows through it.
void InstallCharInfoRefresher();
void RefreshInvSafeUI();
// The text cut by two characters at a time until it fits the window less
// the margin, then "...", and "(number)" when class numbers are shown;
// written into the window. Nothing when it cannot be measured.
void FitNameToWnd(XUI::CXUI_Wnd* window, std::wstring& text, int32_t number, int32_t margin);
// The name of a key number: interface text 420000 + the number; empty,
// without a lookup, for 0 and for a number whose text number would pass
// the 32-bit range (above 2147063647).
std::wstring KeyNameText(int32_t key);
// KeyNameText as narrow text.
std::string GetKeyDisplayName(int32_t key);
// "1<day> 2<hour> 3<minute> 4<second> " with the parts above 0.
void MakeTimeText(int32_t seconds, std::wstring& text);
