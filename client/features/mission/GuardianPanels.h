#pragma once
// The defence windows' panels of what the player's team can buy: the
// guardian choices, the upgrade window of an installed guardian with its
// two choices and two skills, and the point texts. The icons carry what the
// purchase requests read back: a choice {guardian key, class number}, a
// skill {guardian key, skill number, guardian GUID}.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/mission/SGuardianDefRow.h"

namespace XUI {
class CXUI_Wnd;
}

namespace GuardianPanels {

#pragma pack(push, 1)
struct SChoiceData {
  int32_t iGuardianKey = 0;
  int32_t iClassNo = 0;
};
struct SSkillData {
  int32_t iGuardianKey = 0;
  int32_t iSkillNo = 0;
  Kt::GUID kGuid;
};
#pragma pack(pop)
static_assert(sizeof(SChoiceData) == 8);
static_assert(sizeof(SSkillData) == 24);

// The window's "FRM_POINT" shows the team's defence points; nothing
// without a window.
void RefreshPointText(XUI::CXUI_Wnd* pkWindow);
// The point text of each open defence window that shows one.
void RefreshOpenPointTexts();

void FillGuardianSlot(XUI::CXUI_Wnd* pkSlot, int32_t iGuardianKey, int32_t iClassNo, const std::wstring& kText,
                      bool bGray);
// The builder's slots with the row's two next guardians, the rest empty.
void FillGuardianChoices(XUI::CXUI_Wnd* pkWindow, const SGuardianDefRow& kRow);
void FillGuardianSkillSlot(XUI::CXUI_Wnd* pkFrame, int32_t iGuardianKey, int32_t iSkillNo, int32_t iCost);
// The upgrade window of the guardian: itself, its two choices, its skills.
void RefreshUpgradePanel(XUI::CXUI_Wnd* pkWindow, int32_t iGuardianKey, const SGuardianDefRow& kRow);
// The active upgrade window, for the guardian key it holds.
void RefreshOpenUpgradePanel();
// The install window's guardians of the current mission's strategy-defence
// mode, each grayed while the team cannot pay for it, and its points.
void UpdateDefenceMissionGuardian(XUI::CXUI_Wnd* pkWindow);
// The skill icons of a panel's first row emptied.
void UpdateDefenceMissionSkill(XUI::CXUI_Wnd* pkWindow);

// The learning window's slots: the next skill of each of the mission's
// skill lines that the team has not learned, with its cost.
void RefreshSkillPanel(XUI::CXUI_Wnd* pkWindow);

}  // namespace GuardianPanels
