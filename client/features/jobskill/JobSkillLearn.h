#pragma once
// The job-skill learn window "SFRM_JOB_SKILL_LEARN" with the icons of the
// eight learnable job skills, the server's answer to a learn request
// (20021), and the new-entry notice "FRM_NFY_SAVEIDX" that shows, one at a
// time, the entries queued as an expertness rise unlocked them.
#include <cstdint>

// 0 when the window or its shadow frame is missing, else 1.
int32_t FillJobSkillLearnWindow();
// The code's text in a box (code 0 also as a warning line), then the
// window refilled.
int32_t OnRecvJobSkillLearnResult(uint32_t uiCode);
// The oldest queued entry in the notice; true when nothing was left to show.
bool ShowNextNotifySaveIdx();
int32_t ShowSaveIdxNotify(int32_t iSaveIdx);
