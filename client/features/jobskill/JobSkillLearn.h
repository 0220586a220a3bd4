#pragma once
// The job-skill learn window "SFRM_JOB_SKILL_LEARN" with the icons of the
// eight learnable job skills, the server's answer to a learn request
// (20021), and the new-entry notice "FRM_NFY_SAVEIDX" that shows, one at a
// time, the entries queued as an expertness rise unlocked them.
#include <cstdint>
#include <vector>

struct UIJobSkillUnlock;

// 0 when the window or its shadow frame is missing, else 1.
int32_t FillJobSkillLearnWindow();
// The code's text in a box (code 0 also as a warning line), then the
// window refilled.
int32_t OnRecvJobSkillLearnResult(uint32_t uiCode);
// The oldest queued entry in the notice; true when nothing was left to show.
bool ShowNextNotifySaveIdx();
int32_t ShowSaveIdxNotify(int32_t iSaveIdx);
// The listed or unlisted entries whose first job skill is the skill, with
// the expertness that reaches each, in save-index order; an entry asking no
// expertness is never new. Empty without the player's unit.
std::vector<UIJobSkillUnlock> JobSkillUnlocks(int32_t iSkillNo);
void ClearNotifySaveIdx();
// The queue refilled with the entries an expertness change reached, then
// the first of them shown: ShowNextNotifySaveIdx's answer; false, the queue
// emptied, when it reached none.
bool ShowJobSkillUnlockNotice(const std::vector<UIJobSkillUnlock>& kReached);
