#pragma once
// The job-skill view window "SFRM_JOB_SKILL_VIEW": the major job skill's
// icon, a frame for each of eight job skills (icon, name, expertness and
// the icon of its sub-tool) and the gauge of the exhaustion left. When the
// player has no job skill, or a frame cannot be filled, the frame
// "FRM_NOT_HAVE_SKILL" shows instead.
#include <cstdint>

class CUnit;
class lwPoint2;
class lwUIWnd;
namespace XUI {
class CXUI_Wnd;
}

void RefreshJobSkillView();
bool IsJobSkillViewOpen();
// False at the first step that cannot be filled; what was filled stays.
bool FillJobSkillView();
bool SetJobSkillViewIcon(int32_t iSkillNo, XUI::CXUI_Wnd* pkFrame);
bool SetJobSkillViewText(int32_t iSkillNo, XUI::CXUI_Wnd* pkFrame);
void SetJobSkillSubToolImage(int32_t iSkillNo, XUI::CXUI_Wnd* pkFrame);
void SetJobSkillTiredGauge(const CUnit& kPlayer);
void SetNotHaveSkillVisible(bool bVisible);
// The tooltip of the sub-tool a view image names.
void ShowSubToolToolTip(const lwUIWnd& kWnd, const lwPoint2& kPoint);
